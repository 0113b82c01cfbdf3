// The platform's notices of a file followed: a writer's close and a write,
// told for the file watched and for nothing else (a reader's close, another
// file, a file no longer watched); a name on the way to it renamed in, made,
// removed or renamed away, and its folder renamed or removed. Another file
// in the folder made, renamed, removed or touched is told of not at all:
// while the file stands nothing of it even reaches the program, and while
// the name is empty the folder's events are matched by name. A symbolic
// link on the way that is re-pointed tells so itself, and the folder it led
// to is let go of once the watches are set anew. On Windows the file's name
// is matched in its folder's notices while the file stands, and nothing is
// watched while it does not.
#include <gtest/gtest.h>

#ifdef __linux__
#include <poll.h>
#endif
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "FileAccess.h"
#include "FileNotices.h"
#include "StateFixture.h"
#include "SystemCallWatch.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

void WriteOneByte(const fs::path& file) {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(300);
    out.put('\x5A');
    ASSERT_TRUE(out.flush()) << file;
}

#ifdef __linux__
// Whether the system has queued anything, read or not.
bool Queued(const QueuedNotices& notices) {
    pollfd waiting{notices.WaitOn().descriptor, POLLIN, 0};
    return ::poll(&waiting, 1, 0) > 0;
}
#endif

// What is told, as a short text for the tables: "closed written replaced
// renamed", each word there when it is told.
std::string Words(const FileNotices::Told& t) {
    std::string words;
    for (auto [told, word] : {std::pair{t.closed, "closed"}, {t.written, "written"}, {t.replaced, "replaced"},
                              {t.renamed, "renamed"}}) {
        if (told) words += words.empty() ? word : std::string(" ") + word;
    }
    return words;
}

// The folder of a case: the file watched and another file beside it.
struct Scene {
    QueuedNotices& notices;
    fs::path file;
    fs::path other;
    std::fstream held;  // a writer that keeps the file open until the case ends
};

struct NoticeCase {
    const char* name;
    std::function<void(Scene&)> step;  // after the watch was set on the file
    const char* told;                  // Words() of what is told then
    // Nothing reaches the program at all: the system is asked for nothing
    // that happened.
    bool silent = false;
};
void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }

fs::path Beside(const fs::path& file, const std::string& name) { return file.parent_path() / name; }

// The steps both platforms' tables take.
void WriteTheFile(Scene& s) { WriteOneByte(s.file); }
void WriteStillOpen(Scene& s) {
    s.held.open(s.file, std::ios::in | std::ios::out | std::ios::binary);
    s.held.seekp(300);
    s.held.put('\x5A');
    ASSERT_TRUE(s.held.flush());
}
void ReadTheFile(Scene& s) { (void)test::ReadBytes(s.file); }
void WriteTheOther(Scene& s) { WriteOneByte(s.other); }
void RenameOver(Scene& s) { test::ReplaceByRename(s.file, test::MakeStateBytes(600, 3)); }
void RenameAway(Scene& s) { fs::rename(s.file, Beside(s.file, "away.st0")); }
void Remove(Scene& s) { fs::remove(s.file); }

void ChurnOthers(Scene& s) {
    test::WriteBytes(Beside(s.file, "slot.st5"), test::MakeStateBytes(600, 4));
    test::ReplaceByRename(s.other, test::MakeStateBytes(600, 5));
    fs::rename(Beside(s.file, "slot.st5"), Beside(s.file, "slot.st6"));
    fs::remove(Beside(s.file, "slot.st6"));
    fs::last_write_time(s.other, fs::file_time_type::clock::now() - std::chrono::hours(1));
    fs::permissions(s.other, fs::perms::owner_read, fs::perm_options::remove);
    fs::create_directory(Beside(s.file, "shots"));
}

// The folder that holds the file's folder.
fs::path Above(const Scene& s) { return s.file.parent_path().parent_path(); }
void AboveRenamed(Scene& s) { fs::rename(Above(s), Above(s).parent_path() / "moved"); }
// Another folder, with a state at the same place in it, put under the name.
void AboveReplaced(Scene& s) {
    const fs::path made = Above(s).parent_path() / "made";
    fs::create_directories(made / s.file.parent_path().filename());
    test::WriteBytes(made / s.file.parent_path().filename() / s.file.filename(), test::MakeStateBytes(600, 9));
    fs::rename(Above(s), Above(s).parent_path() / "moved");
    fs::rename(made, Above(s));
}
// Other files and folders beside the file's folder.
void ChurnAbove(Scene& s) {
    const fs::path above = Above(s);
    test::WriteBytes(above / "notes.txt", test::MakeStateBytes(600, 4));
    test::ReplaceByRename(above / "notes.txt", test::MakeStateBytes(600, 5));
    fs::rename(above / "notes.txt", above / "notes.old");
    fs::last_write_time(above / "notes.old", fs::file_time_type::clock::now() - std::chrono::hours(1));
    fs::remove(above / "notes.old");
    fs::create_directory(above / "shots");
    fs::rename(above / "shots", above / "pictures");
    fs::remove(above / "pictures");
}

#ifdef __linux__
const NoticeCase kCases[] = {
    {"nothing", [](Scene&) {}, "", true},
    {"written_and_closed", WriteTheFile, "closed written"},
    {"written_still_open", WriteStillOpen, "written"},
    {"read_and_closed", ReadTheFile, "", true},
    {"another_file_written", WriteTheOther, "", true},
    // What an emulator does to its other slots and pictures, and what the
    // system does to their times.
    {"other_files_made_renamed_removed_and_touched", ChurnOthers, "", true},
    // While the name is empty its folder is watched for it, by name.
    {"other_files_churned_while_the_name_is_empty", [](Scene& s) {
         fs::remove(s.file);
         ASSERT_TRUE(s.notices.Watch(s.file));
         (void)s.notices.Take();
         ChurnOthers(s);
         // Names that begin or end as the file's does are other names.
         const std::string name = s.file.filename().string();
         for (const std::string& like : {name + ".new", name.substr(0, name.size() - 1), "x" + name}) {
             test::WriteBytes(Beside(s.file, like), test::MakeStateBytes(600, 6));
             fs::rename(Beside(s.file, like), Beside(s.file, like + "2"));
             fs::remove(Beside(s.file, like + "2"));
         }
     }, ""},
    {"written_after_stop", [](Scene& s) {
         s.notices.Stop();
         WriteOneByte(s.file);
     }, ""},
    // The file tells that it lost its name.
    {"renamed_over", RenameOver, "renamed"},
    // The old file is not gone while a program holds it open, only its name.
    {"renamed_over_while_another_holds_it", [](Scene& s) {
         s.held.open(s.file, std::ios::in | std::ios::binary);
         test::ReplaceByRename(s.file, test::MakeStateBytes(600, 3));
     }, "renamed"},
    {"removed_while_another_holds_it", [](Scene& s) {
         s.held.open(s.file, std::ios::in | std::ios::binary);
         fs::remove(s.file);
     }, "renamed"},
    // The watch follows the file, not its name: a file renamed over it is
    // watched once the watch is set again.
    {"renamed_over_and_written", [](Scene& s) {
         test::ReplaceByRename(s.file, test::MakeStateBytes(600, 3));
         (void)s.notices.Take();
         WriteOneByte(s.file);
     }, ""},
    {"renamed_over_watched_again_and_written", [](Scene& s) {
         test::ReplaceByRename(s.file, test::MakeStateBytes(600, 3));
         ASSERT_TRUE(s.notices.Watch(s.file));
         (void)s.notices.Take();
         WriteOneByte(s.file);
     }, "closed written"},
    {"watched_twice_and_written", [](Scene& s) {
         ASSERT_TRUE(s.notices.Watch(s.file));
         WriteOneByte(s.file);
     }, "closed written"},
    {"renamed_away", RenameAway, "renamed"},
    {"removed", Remove, "renamed"},
    // While the name is empty its folder is watched for it.
    {"made_anew_after_its_removal", [](Scene& s) {
         fs::remove(s.file);
         ASSERT_TRUE(s.notices.Watch(s.file));
         (void)s.notices.Take();
         test::WriteBytes(s.file, test::MakeStateBytes(600, 7));
     }, "renamed"},
    {"renamed_in_after_its_removal", [](Scene& s) {
         fs::remove(s.file);
         ASSERT_TRUE(s.notices.Watch(s.file));
         (void)s.notices.Take();
         fs::rename(s.other, s.file);
     }, "replaced"},
    {"folder_renamed", [](Scene& s) {
         fs::rename(s.file.parent_path(), s.file.parent_path().parent_path() / "away");
     }, "replaced"},
    {"folder_removed", [](Scene& s) {
         fs::remove(s.file);
         fs::remove(s.other);
         fs::remove(s.file.parent_path());
     }, "replaced renamed"},
    // Every folder on the way tells that it went.
    {"folder_above_renamed", AboveRenamed, "replaced"},
    {"folder_above_removed", [](Scene& s) { fs::remove_all(Above(s)); }, "replaced renamed"},
    {"folder_above_replaced", AboveReplaced, "replaced"},
    {"other_files_and_folders_beside_the_folder", ChurnAbove, "", true},
    // While it is gone, the folder above it is watched for its name.
    {"folder_above_renamed_back", [](Scene& s) {
         AboveRenamed(s);
         ASSERT_TRUE(s.notices.Watch(s.file));
         (void)s.notices.Take();
         fs::rename(Above(s).parent_path() / "moved", Above(s));
     }, "replaced"},
    {"folder_renamed_after_stop", [](Scene& s) {
         s.notices.Stop();
         fs::rename(s.file.parent_path(), s.file.parent_path().parent_path() / "away");
     }, ""},
    // While the folder is gone, the nearest folder above is watched for its
    // name.
    {"folder_made_anew_after_its_removal", [](Scene& s) {
         const fs::path folder = s.file.parent_path();
         fs::remove_all(folder);
         ASSERT_TRUE(s.notices.Watch(s.file));
         (void)s.notices.Take();
         test::WriteBytes(folder.parent_path() / "unrelated.st0", test::MakeStateBytes(600, 8));
         fs::create_directory(folder);
     }, "renamed"},
};
#endif


// A folder with the file watched and another file beside it, in a folder
// of its own.
struct Folder {
    Folder() {
        fs::create_directories(folder);
        test::WriteBytes(file, test::MakeStateBytes(600, 1));
        test::WriteBytes(other, test::MakeStateBytes(600, 2));
    }
    test::ScratchDir dir;
    fs::path above = dir.path() / "games";
    fs::path folder = above / "states";
    fs::path file = folder / "slot.st0";
    fs::path other = folder / "slot.st1";
};

#ifdef __linux__

class Notices : public testing::TestWithParam<NoticeCase> {};

TEST_P(Notices, AreToldForTheNamesOnTheWayAndTheFileOnly) {
    std::unique_ptr<QueuedNotices> notices = SystemQueuedNotices();
    ASSERT_NE(notices, nullptr);
    Folder folder;
    Scene scene{*notices, folder.file, folder.other, {}};
    ASSERT_GE(notices->WaitOn().descriptor, 0);
    ASSERT_TRUE(notices->Watch(scene.file));
    EXPECT_EQ(Words(notices->Take()), "") << "nothing told before anything happened";
    // The system queues its notice within the call itself.
    ASSERT_NO_FATAL_FAILURE(GetParam().step(scene));
    if (GetParam().silent) {
        EXPECT_FALSE(Queued(*notices)) << "the system queued a notice";
    }
    EXPECT_EQ(Words(notices->Take()), GetParam().told);
    EXPECT_EQ(Words(notices->Take()), "") << "each notice is taken once";
}

INSTANTIATE_TEST_SUITE_P(Told, Notices, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

#endif

#ifdef _WIN32

// Windows tells of the file's name in its folder while the file stands, and
// ends each request for notices on its own time (under Wine, the server's):
// what is told is gathered until `until` holds or a few seconds have gone.
std::string Gathered(QueuedNotices& notices, const std::function<bool(const std::string&)>& until) {
    FileNotices::Told all;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!until(Words(all)) && std::chrono::steady_clock::now() < deadline) {
        all |= notices.Take();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return Words(all);
}

// The cases as the folder's names tell them: no close is told, and a watch
// follows the name, not the file. Where nothing of the file is told, a write
// of the file after the case's step is the only notice: the system keeps
// the folder's changes in their order, so any notice of the step would come
// before it.
const NoticeCase kFolderCases[] = {
    {"nothing", [](Scene&) {}, "", true},
    {"written_and_closed", WriteTheFile, "written"},
    {"written_still_open", WriteStillOpen, "written"},
    {"read_and_closed", ReadTheFile, "", true},
    {"another_file_written", WriteTheOther, "", true},
    {"other_files_made_renamed_removed_and_touched", ChurnOthers, "", true},
    {"renamed_over", RenameOver, "replaced"},
    {"renamed_over_and_written", [](Scene& s) {
         test::ReplaceByRename(s.file, test::MakeStateBytes(600, 3));
         ASSERT_EQ(Gathered(s.notices, [](const std::string& w) { return !w.empty(); }), "replaced");
         WriteOneByte(s.file);
     }, "written"},
    {"renamed_away", RenameAway, "renamed"},
    {"removed", Remove, "renamed"},
    // The folder, removed, is gone from its folder's names once the watch
    // has let go of it, which the file's removal makes the caller do.
    {"folder_removed", [](Scene& s) {
         fs::remove(s.file);
         fs::remove(s.other);
         fs::remove(s.file.parent_path());
     }, "renamed"},
    // Each folder above is watched for the next one's name.
    {"folder_renamed", [](Scene& s) {
         fs::rename(s.file.parent_path(), s.file.parent_path().parent_path() / "away");
     }, "replaced"},
    {"folder_above_renamed", AboveRenamed, "replaced"},
    {"folder_above_replaced", AboveReplaced, "replaced"},
    {"other_files_and_folders_beside_the_folder", ChurnAbove, "", true},
};

class FolderNames : public testing::TestWithParam<NoticeCase> {};

TEST_P(FolderNames, AreToldForTheFilesNameOnly) {
    // The watch ends before the folders go: a folder watched that is
    // removed keeps its name until the watch lets go of it.
    Folder folder;
    std::unique_ptr<QueuedNotices> notices = SystemQueuedNotices();
    ASSERT_NE(notices, nullptr);
    Scene scene{*notices, folder.file, folder.other, {}};
    ASSERT_TRUE(notices->Watch(scene.file));
    ASSERT_FALSE(notices->WaitOn().events.empty());
    ASSERT_NO_FATAL_FAILURE(GetParam().step(scene));
    const std::string told = GetParam().told;
    if (GetParam().silent) {
        WriteOneByte(scene.file);
        EXPECT_EQ(Gathered(*notices, [](const std::string& w) { return !w.empty(); }), "written")
            << "something of the step was told";
    } else {
        EXPECT_EQ(Gathered(*notices, [&told](const std::string& w) { return w == told; }), told);
    }
    EXPECT_EQ(Words(notices->Take()), "") << "each notice is taken once";
}

INSTANTIATE_TEST_SUITE_P(Told, FolderNames, testing::ValuesIn(kFolderCases),
                         [](const testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

// Every handle the notices and the file layer open leaves the folders and
// the file to the player and other programs: read, written, renamed, moved
// and removed while the editor follows it. (Wine does not refuse another
// program what a handle's sharing forbids, so the sharing itself is checked.)
TEST(FileNotices, EveryHandleSharesReadingWritingAndRemoval) {
    Folder folder;  // the watch ends before the folders go
    std::unique_ptr<QueuedNotices> notices = SystemQueuedNotices();
    ASSERT_NE(notices, nullptr);
    std::vector<test::HandleOpenings::Opening> made;
    {
        const test::HandleOpenings openings;
        ASSERT_TRUE(notices->Watch(folder.file));
        SystemFiles files;
        for (const Access access : {Access::Read, Access::ReadWrite}) {
            Opened opened = files.Open(folder.file, access);
            ASSERT_NE(opened.file, nullptr) << opened.error;
            EXPECT_TRUE(opened.file->Close());
        }
        made = openings.Openings();
    }
    notices->Stop();
    std::vector<fs::path> opened;
    for (const auto& opening : made) {
        if (!opening.opened) continue;
        opened.push_back(fs::weakly_canonical(opening.path));
        EXPECT_EQ(opening.sharing, static_cast<unsigned long>(FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE))
            << opening.path;
    }
    for (const fs::path& watched : {folder.folder, folder.above, folder.dir.path()}) {
        EXPECT_NE(std::find(opened.begin(), opened.end(), fs::weakly_canonical(watched)), opened.end())
            << watched << ": every folder on the way is watched";
    }
    EXPECT_NE(std::find(opened.begin(), opened.end(), fs::weakly_canonical(folder.file)), opened.end());
}

TEST(FileNotices, StopEndsTheWatchAndTheFolderCanGo) {
    std::unique_ptr<QueuedNotices> notices = SystemQueuedNotices();
    Folder folder;
    ASSERT_TRUE(notices->Watch(folder.file));
    notices->Stop();
    WriteOneByte(folder.file);
    fs::remove_all(folder.folder);
    fs::create_directory(folder.folder);  // the name is free again at once
    EXPECT_EQ(Words(notices->Take()), "");
}

#endif

#ifdef __linux__

// A symbolic link on the way, re-pointed as `ln -sfn` does it: a new link
// made beside it and renamed over it.
void Repoint(const fs::path& link, const fs::path& to) {
    fs::path made = link;
    made += ".new";
    fs::create_symlink(to, made);
    fs::rename(made, link);
}

struct LinkCase {
    const char* name;
    // Makes the two places the link leads to, each with a file `slot.st0` in
    // a folder; returns the path followed and the link on it, pointed at the
    // first.
    std::function<std::pair<fs::path, fs::path>(const fs::path& root, const fs::path& first, const fs::path& second)> make;
    fs::path (*target)(const fs::path& folder);  // what the link is re-pointed at, for a place's folder
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

const LinkCase kLinks[] = {
    {"folder_link_relative", [](const fs::path& root, const fs::path& first, const fs::path&) {
         fs::create_directory_symlink(first.filename(), root / "states");
         return std::pair{root / "states" / "slot.st0", root / "states"};
     }, [](const fs::path& folder) { return folder.filename(); }},
    {"file_link_absolute", [](const fs::path& root, const fs::path& first, const fs::path&) {
         fs::create_directory(root / "emu");
         fs::create_symlink(first / "slot.st0", root / "emu" / "slot.st0");
         return std::pair{root / "emu" / "slot.st0", root / "emu" / "slot.st0"};
     }, [](const fs::path& folder) { return folder / "slot.st0"; }},
    {"link_to_a_link", [](const fs::path& root, const fs::path& first, const fs::path&) {
         fs::create_directory(root / "emu");
         fs::create_directory_symlink(first, root / "current");
         fs::create_directory_symlink("../current", root / "emu" / "states");
         return std::pair{root / "emu" / "states" / "slot.st0", root / "current"};
     }, [](const fs::path& folder) { return folder; }},
};

class RepointedLink : public testing::TestWithParam<LinkCase> {};

TEST_P(RepointedLink, IsToldByTheLinkAndTheOldFolderLetGo) {
    test::ScratchDir dir;
    const fs::path first = dir.path() / "first";
    const fs::path second = dir.path() / "second";
    for (const fs::path& place : {first, second}) {
        fs::create_directory(place);
        test::WriteBytes(place / "slot.st0", test::MakeStateBytes(600, 1));
    }
    const auto [file, link] = GetParam().make(dir.path(), first, second);
    std::unique_ptr<QueuedNotices> notices = SystemQueuedNotices();
    ASSERT_TRUE(notices->Watch(file));
    WriteOneByte(first / "slot.st0");
    EXPECT_EQ(Words(notices->Take()), "closed written") << "the file the link leads to is watched";

    Repoint(link, GetParam().target(second));
    EXPECT_EQ(Words(notices->Take()), "renamed") << "the link tells that it lost its name";
    ASSERT_TRUE(notices->Watch(file));
    (void)notices->Take();

    // The first place is followed no more, by name or by file.
    WriteOneByte(first / "slot.st0");
    test::ReplaceByRename(first / "slot.st0", test::MakeStateBytes(600, 2));
    fs::remove(first / "slot.st0");
    EXPECT_FALSE(Queued(*notices)) << "the old folder was let go of";
    WriteOneByte(second / "slot.st0");
    EXPECT_EQ(Words(notices->Take()), "closed written") << "the file the link leads to now";
    test::ReplaceByRename(second / "slot.st0", test::MakeStateBytes(600, 3));
    EXPECT_EQ(Words(notices->Take()), "renamed");
}

INSTANTIATE_TEST_SUITE_P(Links, RepointedLink, testing::ValuesIn(kLinks),
                         [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

#endif

TEST(FileNotices, AFileThatIsNotThereTellsOfNothingUntilItComes) {
    test::ScratchDir dir;
    std::unique_ptr<QueuedNotices> notices = SystemQueuedNotices();
    const fs::path missing = dir.path() / "missing.st0";
#ifdef __linux__
    EXPECT_TRUE(notices->Watch(missing)) << "its folder is watched for its name";
#else
    EXPECT_FALSE(notices->Watch(missing)) << "a watch would hold its folder";
#endif
    EXPECT_EQ(Words(notices->Take()), "");
}

}  // namespace
}  // namespace quiltmere
