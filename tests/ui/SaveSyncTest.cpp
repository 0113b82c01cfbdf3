// File > Save puts the edits on the disk before the window says they are
// saved: the save's sync (fdatasync on Linux, FlushFileBuffers on Windows)
// is made on the file, after its writes and before its read-back and close,
// and only once it has succeeded do the marks on the saved values go; when
// the sync fails, the window says so in the system's words and the edits
// stay marked.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <algorithm>
#include <vector>

#include "EditorDriver.h"
#include "PartyFile.h"
#include "QtPath.h"
#include "SystemCallWatch.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <cerrno>
#endif

namespace quiltmere {
namespace {

using test::SystemCall;

#if defined(_WIN32)
constexpr int kDeviceError = ERROR_IO_DEVICE;
#else
constexpr int kDeviceError = EIO;
#endif

class SaveSync : public testing::Test {
protected:
    void SetUp() override {
        path = dir.File("synced.st1", test::MakePartyFile());
        editor.LoadThroughDialog(test::QPath(path));
        ASSERT_EQ(editor.window().CurrentFile(), test::QPath(path));
        editor.Type("txtHPL", "4321");
        ASSERT_TRUE(Marked()) << "the edit is marked before the save";
    }

    bool Marked() { return !editor.Find<QLineEdit>("txtHPL")->accessibleDescription().isEmpty(); }

    test::ScratchDir dir;
    std::filesystem::path path;
    test::EditorDriver editor;
};

TEST_F(SaveSync, ComesBeforeTheWindowSaysTheSaveIsDone) {
    const test::SystemCallWatch calls(path);
    editor.Save();
    const std::vector<SystemCall> made = calls.Calls();
    const auto sync = std::find(made.begin(), made.end(), SystemCall::Sync);
    ASSERT_NE(sync, made.end()) << "the save synced the file";
    EXPECT_EQ(std::count(made.begin(), sync, SystemCall::Write), 3) << "after the three regions' writes";
    EXPECT_EQ(std::find(made.begin(), sync, SystemCall::Close), sync) << "on the handle that wrote";
    EXPECT_FALSE(Marked()) << "saved";
}

TEST_F(SaveSync, ThatFailsIsToldAndTheEditsStayMarked) {
    test::SystemCallWatch calls(path);
    calls.Fail(SystemCall::Sync, 1, kDeviceError);
    const QString warning = editor.ExpectWarning([&] { editor.Save(); });
    const QString reason = QString::fromStdString(test::SystemWordsFor(kDeviceError));
    ASSERT_FALSE(reason.isEmpty());
    EXPECT_TRUE(warning.contains(reason, Qt::CaseInsensitive)) << warning.toStdString() << " for " << reason.toStdString();
    EXPECT_TRUE(Marked()) << "not saved";
    EXPECT_EQ(editor.Text("txtHPL"), "4321");
}

}  // namespace
}  // namespace quiltmere
