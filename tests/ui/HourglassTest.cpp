// The hourglass over the whole application while a file is loaded or saved,
// seen from inside the operation: from the money box and a character box as
// the operation fills them in, and from the warning a failure brings up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <optional>
#include <vector>

#include "EditorDriver.h"
#include "PartyFile.h"
#include "QtPath.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::AnswerModal;
using test::EditorDriver;
using test::QPath;
using test::ScratchDir;

// The application-wide pointer: a shape while one is set over the whole
// application, nothing while each window shows its own.
std::optional<Qt::CursorShape> AppPointer() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor != nullptr ? std::optional(cursor->shape()) : std::nullopt;
}

// Notes the application's pointer each time one of the given boxes' text
// changes, for as long as it lives.
class PointerWatch {
public:
    PointerWatch(const EditorDriver& editor, std::initializer_list<const char*> boxes) {
        for (const char* box : boxes) {
            QObject::connect(editor.Find<QLineEdit>(box), &QLineEdit::textChanged, &context_,
                             [this] { seen.push_back(AppPointer()); });
        }
    }

    std::vector<std::optional<Qt::CursorShape>> seen;

private:
    QObject context_;
};

class Hourglass : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(AppPointer(), std::nullopt) << "a pointer was left set before the test"; }

    // Runs `step`, which must bring up a warning; returns the application's
    // pointer while the warning is shown.
    std::optional<Qt::CursorShape> PointerUnderWarning(const std::function<void()>& step) {
        std::optional<Qt::CursorShape> pointer = Qt::BlankCursor;
        const bool warned = AnswerModal<QMessageBox>(step, [&pointer](QMessageBox* box) {
            pointer = AppPointer();
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_TRUE(warned) << "a warning was shown";
        return pointer;
    }

    ScratchDir dir;
    fs::path path = dir.File("party.st0", test::MakePartyFile());
    EditorDriver editor;
};

TEST_F(Hourglass, IsShownWhileALoadRunsAndGoneAfter) {
    PointerWatch watch(editor, {"txtMoney", "txtHPL"});
    editor.LoadThroughDialog(QPath(path));
    ASSERT_EQ(editor.Text("txtMoney"), "123456") << "the file loaded";
    ASSERT_FALSE(watch.seen.empty());
    for (const auto& pointer : watch.seen) EXPECT_EQ(pointer, Qt::WaitCursor) << "while the window takes in the file";
    EXPECT_EQ(AppPointer(), std::nullopt) << "after the load";
}

TEST_F(Hourglass, IsShownWhileASaveRunsAndGoneAfter) {
    editor.LoadThroughDialog(QPath(path));
    editor.Type("txtMoney", "0012");
    PointerWatch watch(editor, {"txtMoney"});
    editor.Save();
    ASSERT_EQ(editor.Text("txtMoney"), "12") << "the save stored the money and showed it";
    ASSERT_FALSE(watch.seen.empty());
    for (const auto& pointer : watch.seen) EXPECT_EQ(pointer, Qt::WaitCursor) << "while the window shows what was stored";
    EXPECT_EQ(AppPointer(), std::nullopt) << "after the save";
}

TEST_F(Hourglass, IsGoneAfterARefusedLoad) {
    const fs::path shortFile = dir.File("short.st1", test::Bytes(100, 1));
    EXPECT_EQ(PointerUnderWarning([&] { editor.LoadThroughDialog(QPath(shortFile)); }), std::nullopt)
        << "the warning comes up under the ordinary pointer";
    EXPECT_EQ(AppPointer(), std::nullopt) << "after the refused load";

    editor.LoadThroughDialog(QPath(path));
    EXPECT_EQ(AppPointer(), std::nullopt) << "after the next load";
}

TEST_F(Hourglass, IsGoneAfterAFailedSave) {
    editor.LoadThroughDialog(QPath(path));
    fs::remove(path);
    EXPECT_EQ(PointerUnderWarning([&] { editor.Save(); }), std::nullopt)
        << "the warning comes up under the ordinary pointer";
    EXPECT_EQ(AppPointer(), std::nullopt) << "after the failed save";
}

}  // namespace
}  // namespace quiltmere
