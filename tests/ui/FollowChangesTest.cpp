// The editor keeps up with the file as another program goes on writing it:
// a writer that never pauses is still shown while it writes, and a folder
// that another takes the place of, or a link on the way that is re-pointed
// at another folder, is followed into the new one, without the user coming
// back to the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <fstream>
#include <functional>

#include "EditorDriver.h"
#include "FileFollower.h"
#include "NoticeSourceNames.h"
#include "OtherProgram.h"
#include "PartyFile.h"
#include "PlacedFile.h"
#include "QtPath.h"
#include "StateLayout.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

constexpr std::size_t kAtk = kPartyOffset + 26;  // Chr #1's, 24 in the fixture

// Each case runs against every source of notices the platform has.
class FollowABurst : public testing::TestWithParam<NamedSource> {};

TEST_P(FollowABurst, AWriterThatNeverPausesIsShownWhileItWrites) {
    test::ScratchDir dir;
    const fs::path file = dir.File("burst.st0", test::MakePartyFile());
    test::EditorDriver editor(GetParam().make);
    editor.LoadThroughDialog(test::QPath(file));
    ASSERT_EQ(editor.window().CurrentFile(), test::QPath(file));

    // The writer holds the file open and writes Atk every 20 ms, so that no
    // pause after a write is ever quiet and no close ever comes.
    std::fstream writer(file, std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(writer.is_open());
    QElapsedTimer writing;
    writing.start();
    int value = 100;
    bool shown = false;
    while (!shown && writing.elapsed() < test::kNoticeWait) {
        writer.seekp(static_cast<std::streamoff>(kAtk));
        writer.put(static_cast<char>(++value));
        ASSERT_TRUE(writer.flush());
        QTest::qWait(20);
        shown = editor.Text("txtAtk") != "24";
    }
    ASSERT_TRUE(shown) << "nothing shown in " << writing.elapsed() << " ms of writes";
    const int atk = editor.Text("txtAtk").toInt();
    EXPECT_GT(atk, 100) << "a value the writer wrote";
    EXPECT_LE(atk, value);
}

INSTANTIATE_TEST_SUITE_P(Sources, FollowABurst, testing::ValuesIn(NoticeSources()), test::SourceName);

// How a new folder comes to stand under the name of the one renamed away.
struct FolderSwap {
    const char* name;
    void (*bring)(const fs::path& folder, const fs::path& scratch, const Bytes& state);
};
void PrintTo(const FolderSwap& s, std::ostream* os) { *os << s.name; }

const FolderSwap kSwaps[] = {
    {"made_anew", [](const fs::path& folder, const fs::path&, const Bytes& state) {
         fs::create_directory(folder);
         test::WriteBytes(folder / "slot.st2", state);
     }},
    {"renamed_in", [](const fs::path& folder, const fs::path& scratch, const Bytes& state) {
         const fs::path made = scratch / "elsewhere";
         fs::create_directory(made);
         test::WriteBytes(made / "slot.st2", state);
         fs::rename(made, folder);
     }},
};

class FollowFolderSwap : public testing::TestWithParam<std::tuple<NamedSource, FolderSwap>> {};

TEST_P(FollowFolderSwap, TheFileInTheNewFolderIsFollowedAtOnce) {
    const auto& [source, swap] = GetParam();
    if (!source.foldersOnTheWay) {
        GTEST_SKIP() << "this source tells of no folder renamed away; the look when the window is next activated finds it";
    }
    test::ScratchDir dir;
    const fs::path file = test::PlaceFile(dir, {"states", u8"states", u8"slot.st2"}, test::MakePartyFile());
    const fs::path folder = file.parent_path();
    test::EditorDriver editor(source.make);
    editor.LoadThroughDialog(test::QPath(file));
    ASSERT_EQ(editor.window().CurrentFile(), test::QPath(file));
    editor.Activate();
    auto* follower = editor.window().findChild<FileFollower*>();
    ASSERT_NE(follower, nullptr);

    // The window stays active throughout: no look when the user comes back
    // helps here. The new folder comes after the editor has seen the old
    // one go, so that only a watch above it can tell.
    const fs::path away = dir.path() / "states.old";
    QSignalSpy looked(follower, &FileFollower::MayHaveChanged);
    fs::rename(folder, away);
    ASSERT_TRUE(looked.wait(test::kNoticeWait)) << "the editor was told of the folder renamed away";
    Bytes state = test::MakePartyFile();
    state[kAtk] = 99;
    // Where nothing is watched while the name is empty, a look once a second
    // finds the new file.
    swap.bring(folder, dir.path(), state);
    EXPECT_TRUE(test::Eventually([&] { return editor.Text("txtAtk") == "99"; }))
        << "shows " << editor.Text("txtAtk").toStdString();
    EXPECT_EQ(QApplication::activeWindow(), &editor.window());

    // Followed from now on: a write into the new file shows too.
    test::WriteInPlace(file, kAtk, 98);
    EXPECT_TRUE(test::Eventually([&] { return editor.Text("txtAtk") == "98"; }))
        << "shows " << editor.Text("txtAtk").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Swaps, FollowFolderSwap,
                         testing::Combine(testing::ValuesIn(NoticeSources()), testing::ValuesIn(kSwaps)),
                         test::SourceAndCase<FolderSwap>);

// The emulator's folder reached through a link that is then re-pointed, as
// `ln -sfn` does it (a new link renamed over the old one).
class FollowALink : public testing::TestWithParam<NamedSource> {};

TEST_P(FollowALink, RepointedAtAnotherFolderIsFollowedThereAtOnce) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows tells of no link re-pointed; the look when the window is next activated finds it";
#endif
    if (!GetParam().foldersOnTheWay) {
        GTEST_SKIP() << "this source tells of no link on the way re-pointed; the look when the window is next activated finds it";
    }
    test::ScratchDir dir;
    Bytes state = test::MakePartyFile();
    for (const char* place : {"first", "second"}) {
        fs::create_directory(dir.path() / place);
        state[kAtk] = place == std::string("first") ? 24 : 99;
        test::WriteBytes(dir.path() / place / "slot.st2", state);
    }
    const fs::path link = dir.path() / "states";
    fs::create_directory_symlink("first", link);
    const fs::path file = link / "slot.st2";
    test::EditorDriver editor(GetParam().make);
    editor.LoadThroughDialog(test::QPath(file));
    ASSERT_EQ(editor.Text("txtAtk"), "24");
    editor.Activate();

    fs::create_directory_symlink("second", dir.path() / "states.new");
    fs::rename(dir.path() / "states.new", link);
    EXPECT_TRUE(test::Eventually([&] { return editor.Text("txtAtk") == "99"; }))
        << "shows " << editor.Text("txtAtk").toStdString();
    EXPECT_EQ(QApplication::activeWindow(), &editor.window());

    // Followed there from now on.
    test::WriteInPlace(dir.path() / "second" / "slot.st2", kAtk, 98);
    EXPECT_TRUE(test::Eventually([&] { return editor.Text("txtAtk") == "98"; }))
        << "shows " << editor.Text("txtAtk").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sources, FollowALink, testing::ValuesIn(NoticeSources()), test::SourceName);

}  // namespace
}  // namespace quiltmere
