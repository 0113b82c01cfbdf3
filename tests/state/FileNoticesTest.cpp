// The platform's notices of a file followed: a writer's close, told for the
// file watched once a program that had it open for writing closes it and
// for nothing else (a reader's close, another file, a file no longer
// watched); and the file's folder renamed or removed. On Windows the
// platform tells of neither, and the watch says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "FileAccess.h"
#include "StateFixture.h"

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

struct CloseCase {
    const char* name;
    // What happens to the file watched, and to another file beside it, after
    // the watch was set on `watched`.
    std::function<void(FileNotices& notices, const fs::path& watched, const fs::path& other)> step;
    bool closed;
    bool folderMoved;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

const CloseCase kCloses[] = {
    {"written_and_closed", [](FileNotices&, const fs::path& f, const fs::path&) { WriteOneByte(f); }, true, false},
    {"read_and_closed", [](FileNotices&, const fs::path& f, const fs::path&) { (void)test::ReadBytes(f); }, false, false},
    {"nothing", [](FileNotices&, const fs::path&, const fs::path&) {}, false, false},
    {"another_file_written", [](FileNotices&, const fs::path&, const fs::path& o) { WriteOneByte(o); }, false, false},
    {"written_after_stop", [](FileNotices& c, const fs::path& f, const fs::path&) {
         c.Stop();
         WriteOneByte(f);
     }, false, false},
    // The watch follows the file, not its name: a file renamed over it is
    // watched once the watch is set again.
    {"renamed_over_and_written", [](FileNotices& c, const fs::path& f, const fs::path&) {
         test::ReplaceByRename(f, test::MakeStateBytes(600, 3));
         (void)c.Take();  // the new file's own writing, before its rename
         WriteOneByte(f);
     }, false, false},
    {"renamed_over_watched_again_and_written", [](FileNotices& c, const fs::path& f, const fs::path&) {
         test::ReplaceByRename(f, test::MakeStateBytes(600, 3));
         ASSERT_TRUE(c.Watch(f));
         (void)c.Take();
         WriteOneByte(f);
     }, true, false},
    {"watched_twice_and_written", [](FileNotices& c, const fs::path& f, const fs::path&) {
         ASSERT_TRUE(c.Watch(f));
         WriteOneByte(f);
     }, true, false},
    {"folder_renamed", [](FileNotices&, const fs::path& f, const fs::path&) {
         fs::rename(f.parent_path(), f.parent_path().parent_path() / "away");
     }, false, true},
    {"folder_removed", [](FileNotices&, const fs::path& f, const fs::path& o) {
         fs::remove(f);
         fs::remove(o);
         fs::remove(f.parent_path());
     }, false, true},
    {"folder_renamed_after_stop", [](FileNotices& c, const fs::path& f, const fs::path&) {
         c.Stop();
         fs::rename(f.parent_path(), f.parent_path().parent_path() / "away");
     }, false, false},
};

class Notices : public testing::TestWithParam<CloseCase> {};

TEST_P(Notices, AreToldForTheWatchedFileAndFolderOnly) {
    std::unique_ptr<FileNotices> notices = SystemFileNotices();
    ASSERT_NE(notices, nullptr);
    test::ScratchDir dir;
    const fs::path folder = dir.path() / "states";
    fs::create_directory(folder);
    const fs::path file = folder / "slot.st0";
    const fs::path other = folder / "slot.st1";
    test::WriteBytes(file, test::MakeStateBytes(600, 1));
    test::WriteBytes(other, test::MakeStateBytes(600, 2));
#ifdef __linux__
    ASSERT_GE(notices->Descriptor(), 0);
    ASSERT_TRUE(notices->Watch(file));
    FileNotices::Told told = notices->Take();
    EXPECT_FALSE(told.closed || told.folderMoved) << "nothing told before anything happened";
    // The system queues its notice within the call itself.
    ASSERT_NO_FATAL_FAILURE(GetParam().step(*notices, file, other));
    told = notices->Take();
    EXPECT_EQ(told.closed, GetParam().closed);
    EXPECT_EQ(told.folderMoved, GetParam().folderMoved);
    told = notices->Take();
    EXPECT_FALSE(told.closed || told.folderMoved) << "each notice is taken once";
#else
    EXPECT_EQ(notices->Descriptor(), -1);
    EXPECT_FALSE(notices->Watch(file)) << "this platform tells of nothing";
    WriteOneByte(file);
    const FileNotices::Told told = notices->Take();
    EXPECT_FALSE(told.closed || told.folderMoved);
#endif
}

INSTANTIATE_TEST_SUITE_P(Told, Notices, testing::ValuesIn(kCloses),
                         [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST(FileNotices, AFileThatIsNotThereIsNotWatched) {
    test::ScratchDir dir;
    std::unique_ptr<FileNotices> notices = SystemFileNotices();
    EXPECT_FALSE(notices->Watch(dir.path() / "missing.st0"));
    const FileNotices::Told told = notices->Take();
    EXPECT_FALSE(told.closed || told.folderMoved);
}

}  // namespace
}  // namespace quiltmere
