// A mark means exactly what Save will change, through the real window while
// another program writes the file: Keep My Edits marks every value Save then
// writes and Save writes only those; undo back to nothing takes the file in;
// the program's own reloads are one step of the history; a pasted member
// survives a merge whole; the Differences window and Edit > Show Changes do
// what their checks say, as one step; and the bar, its words unchanged,
// leaves the window's layout alone.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include "DifferencesWindow.h"
#include "EditorDriver.h"
#include "LayoutRequests.h"
#include "FileFollower.h"
#include "NoticeBar.h"
#include "OtherProgram.h"
#include "PartyFile.h"
#include "QtPath.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::Eventually;
using test::ReadBytes;
using test::RecordAt;
using test::SlotAt;

// Within a member's record.
constexpr std::size_t kAtk = 26;
constexpr std::size_t kDef = 44;
constexpr std::size_t kVitL = 21;
constexpr std::size_t kTail = 49;  // 19 bytes no control shows
constexpr std::size_t kMoney = 28;

// The fixture's member 1 has Atk 24 and Def 25, slot 3 holds item 43 and the
// money is 123456.
class SaveMarks : public testing::Test {
protected:
    void SetUp() override {
        path = dir.File("marks.st1", test::MakePartyFile());
        editor.LoadThroughDialog(test::QPath(path));
        ASSERT_EQ(editor.window().CurrentFile(), test::QPath(path));
    }

    NoticeBar* Bar() { return editor.ShownBar(); }
    QPushButton* Button(const char* name) { return Bar() != nullptr ? Bar()->findChild<QPushButton*>(name) : nullptr; }
    QString Mark(const char* control) { return editor.Find(control)->accessibleDescription(); }
    QString UndoText() { return editor.Find<QAction>("mnuEditUndo")->text(); }
    QUndoStack& History() { return editor.window().UndoStack(); }

    // The emulator writes Def 5 and slot 3's item 99 while Atk is edited to
    // 77 (the focus left in its box), and the bar comes up.
    void EditAndLetThemWrite() {
        editor.Type("txtAtk", "77");
        Bytes theirs = ReadBytes(path);
        theirs[RecordAt(1) + kDef] = 5;
        theirs[SlotAt(3)] = 99;
        test::WriteBytes(path, theirs);
        ASSERT_TRUE(Eventually([&] { return Bar() != nullptr; })) << "the bar comes up";
    }

    // Writes `bytes` and waits until the editor has looked at the file.
    void WriteAndWaitForALook(const Bytes& bytes) {
        auto* follower = editor.window().findChild<FileFollower*>();
        ASSERT_NE(follower, nullptr);
        QSignalSpy looked(follower, &FileFollower::MayHaveChanged);
        test::WriteBytes(path, bytes);
        ASSERT_TRUE(looked.wait(test::kNoticeWait)) << "the editor was told of the write";
    }

    // The Differences window that `open` brings up, answered by `answer`,
    // and closed. (A button's access key shows its press a moment before
    // it acts.)
    void InDifferences(const std::function<void()>& open, const std::function<void(DifferencesWindow*)>& answer) {
        bool closed = false;
        ASSERT_TRUE(test::AnswerModal<DifferencesWindow>(
            [&] {
                open();
                ASSERT_TRUE(Eventually([&] { return closed; }));
            },
            [&](DifferencesWindow* window) {
                QObject::connect(window, &QDialog::finished, window, [&closed] { closed = true; });
                // Its keys work once it is the active window, as the user
                // sees it. (The window system may still hold the editor's
                // own activation, asked for by an earlier step.)
                window->activateWindow();
                EXPECT_TRUE(Eventually([window] { return QApplication::activeWindow() == window; }))
                    << "the Differences window becomes the active window";
                answer(window);
                // An answer that failed to close it fails the test, rather
                // than leave it open for good.
                QTimer::singleShot(test::kNoticeWait, window, [window] {
                    ADD_FAILURE() << "the Differences window stayed open";
                    window->reject();
                });
            }))
            << "the Differences window opens";
    }

    static std::vector<std::string> Rows(QTableWidget* table) {
        std::vector<std::string> rows;
        for (int r = 0; r < table->rowCount(); ++r) {
            std::string row = table->item(r, 0)->checkState() == Qt::Checked ? "[x] " : "[ ] ";
            for (int c = 0; c < table->columnCount(); ++c) row += table->item(r, c)->text().toStdString() + "|";
            rows.push_back(row);
        }
        return rows;
    }

    // Types `name` into the table, as a user finds a row, and returns the
    // current row's name.
    static QString Find(QTableWidget* table, const QString& name) {
        QTest::keyClicks(table, name);
        return table->currentItem() != nullptr ? table->item(table->currentRow(), 0)->text() : QString();
    }

    test::ScratchDir dir;
    fs::path path;
    test::EditorDriver editor;
};

TEST_F(SaveMarks, KeepThenSaveChangesOnlyTheMarkedValues) {
    ASSERT_NO_FATAL_FAILURE(EditAndLetThemWrite());
    const Bytes theirs = ReadBytes(path);
    EXPECT_NE(Bar()->Text().indexOf("saving would overwrite 3 values in the file"), -1) << Bar()->Text().toStdString();
    QTest::keyClick(editor.Find("txtAtk"), Qt::Key_K, Qt::AltModifier);
    ASSERT_TRUE(Eventually([&] { return Bar() == nullptr; }));

    // Every value Save would write over the file's is marked: the edit and
    // the older values the window keeps.
    EXPECT_EQ(Mark("txtAtk"), "In the file: 24");
    EXPECT_EQ(Mark("txtDef"), "In the file: 5");
    editor.ScrollToSlot(3);
    EXPECT_EQ(Mark("cboItem"), "In the file: 99-Mithril");
    EXPECT_EQ(Mark("txtMDefL"), "") << "a value both sides hold";

    ASSERT_FALSE(test::AnswerModal<QMessageBox>([this] { editor.Save(); }, [](QMessageBox* box) { box->reject(); }))
        << "Save asks nothing about the contents kept";
    Bytes want = theirs;
    want[RecordAt(1) + kAtk] = 77;
    want[RecordAt(1) + kDef] = 25;
    want[SlotAt(3)] = 43;
    EXPECT_EQ(test::Differences(ReadBytes(path), want), "") << "exactly the three marked values changed";
    EXPECT_EQ(Mark("txtAtk"), "");
    EXPECT_EQ(Mark("txtDef"), "");
}

TEST_F(SaveMarks, UndoBackToNothingAfterKeepTakesTheFileIn) {
    ASSERT_NO_FATAL_FAILURE(EditAndLetThemWrite());
    const Bytes theirs = ReadBytes(path);
    QTest::mouseClick(Button("cmdKeep"), Qt::LeftButton);
    ASSERT_EQ(Bar(), nullptr);

    editor.Shortcut(Qt::Key_Z);  // the edit of Atk undone: nothing of the player's is left
    EXPECT_EQ(editor.Text("txtAtk"), "24");
    EXPECT_EQ(editor.Text("txtDef"), "5") << "the file's values, not the stale ones";
    EXPECT_EQ(editor.window().Data().Items(3), 99);
    EXPECT_EQ(Mark("txtDef"), "");
    EXPECT_EQ(Bar(), nullptr);
    editor.Save();
    EXPECT_EQ(test::Differences(ReadBytes(path), theirs), "") << "Save writes nothing stale over the file";
}

// Kept over contents X, the file goes back to the bytes loaded and then to X
// again: the choice was about X once, and X again is news.
TEST_F(SaveMarks, AChoiceHoldsOnlyForTheContentsItWasMadeAbout) {
    const Bytes loaded = ReadBytes(path);
    ASSERT_NO_FATAL_FAILURE(EditAndLetThemWrite());
    const Bytes theirs = ReadBytes(path);
    QTest::mouseClick(Button("cmdKeep"), Qt::LeftButton);
    ASSERT_EQ(Mark("txtDef"), "In the file: 5");

    ASSERT_NO_FATAL_FAILURE(WriteAndWaitForALook(loaded));
    EXPECT_EQ(Bar(), nullptr) << "the file holds what the window last read";
    EXPECT_EQ(Mark("txtDef"), "") << "the marks compare with it again";
    EXPECT_EQ(Mark("txtAtk"), "In the file: 24");

    test::WriteBytes(path, theirs);
    ASSERT_TRUE(Eventually([&] { return Bar() != nullptr; })) << "the same contents as before are news again";
    EXPECT_TRUE(test::AnswerModal<QMessageBox>([this] { editor.Save(); }, [](QMessageBox* box) { box->reject(); }))
        << "Save asks before writing over them";
    EXPECT_EQ(ReadBytes(path), theirs);
}

TEST_F(SaveMarks, ThirtyReloadsOfTheProgramsOwnAreOneStep) {
    editor.Type("txtMoney", "999");
    editor.Save();  // the player's edit, saved: nothing unsaved when the writes come
    ASSERT_EQ(History().count(), 1);
    for (int i = 1; i <= 30; ++i) {
        Bytes theirs = ReadBytes(path);
        theirs[RecordAt(1) + kDef] = static_cast<std::uint8_t>(100 + i);
        test::WriteBytes(path, theirs);
        ASSERT_TRUE(Eventually([&] { return editor.Text("txtDef") == QString::number(100 + i); })) << i;
    }
    EXPECT_EQ(History().count(), 2) << "the player's edit, and one step for all 30 reloads";
    EXPECT_EQ(UndoText(), "&Undo Reload");
    EXPECT_EQ(Bar(), nullptr);

    editor.Shortcut(Qt::Key_Z);
    EXPECT_EQ(editor.Text("txtDef"), "25") << "one undo: the window as before the first reload";
    EXPECT_EQ(UndoText(), "&Undo Money") << "the player's own edit is the next step back";
    EXPECT_EQ(Mark("txtDef"), "In the file: 130");
}

TEST_F(SaveMarks, AMergeThatChangesNothingShownIsNoStep) {
    editor.Type("txtMoney", "999");
    Bytes theirs = ReadBytes(path);
    theirs[kMoney] = 0xF4, theirs[kMoney + 1] = 0x01, theirs[kMoney + 2] = 0;  // 500: the only change there
    test::WriteBytes(path, theirs);
    ASSERT_TRUE(Eventually([&] { return Bar() != nullptr; }));
    QTest::mouseClick(Button("cmdMerge"), Qt::LeftButton);
    ASSERT_EQ(Bar(), nullptr);
    EXPECT_EQ(editor.Text("txtMoney"), "999") << "the edit stays";
    EXPECT_EQ(Mark("txtMoney"), "In the file: 500");
    EXPECT_EQ(UndoText(), "&Undo Money") << "no Merge step that would undo nothing visible";
}

// The fault's own numbers: a 16-bit value among the unshown bytes, 0x0100
// in member 1 and 0x0101 in the member pasted over it; the file makes it
// 0x0200, and changes member 1's Vit (left), which the pasted record holds
// as member 1 did.
TEST_F(SaveMarks, APastedMemberSurvivesMergeWhole) {
    Bytes bytes = ReadBytes(path);
    bytes[RecordAt(1) + kTail] = 0x00, bytes[RecordAt(1) + kTail + 1] = 0x01;
    bytes[RecordAt(2) + kTail] = 0x01, bytes[RecordAt(2) + kTail + 1] = 0x01;
    bytes[RecordAt(2) + kVitL] = bytes[RecordAt(1) + kVitL];
    test::WriteBytes(path, bytes);
    ASSERT_TRUE(Eventually([&] { return editor.window().Data().Chars(1).Tail[1] == 0x01; })) << "reloaded";

    editor.ClickTab(2);
    editor.Activate();
    QTest::keyClick(editor.window().focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    editor.ClickTab(1);
    editor.Activate();
    QTest::keyClick(editor.window().focusWidget(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    const CharRecord pasted = editor.window().Data().Chars(2);
    ASSERT_TRUE(editor.window().Data().Chars(1) == pasted) << "member 2 pasted over member 1";

    Bytes theirs = ReadBytes(path);
    theirs[RecordAt(1) + kTail] = 0x00, theirs[RecordAt(1) + kTail + 1] = 0x02;
    theirs[RecordAt(1) + kVitL] = 99;
    theirs[SlotAt(5)] = 99;  // elsewhere, which comes in
    test::WriteBytes(path, theirs);
    ASSERT_TRUE(Eventually([&] { return Bar() != nullptr; }));
    EXPECT_NE(Bar()->Text().indexOf("were changed there too"), -1) << "a conflict: " << Bar()->Text().toStdString();
    QTest::mouseClick(Button("cmdMerge"), Qt::LeftButton);
    ASSERT_EQ(Bar(), nullptr);
    EXPECT_TRUE(editor.window().Data().Chars(1) == pasted) << "the pasted record, whole";
    EXPECT_EQ(editor.window().Data().Chars(1).Tail[1], 0x01) << "0x0101, not a mix of both sides";
    EXPECT_EQ(editor.window().Data().Items(5), 99);

    editor.Save();
    const Bytes saved = ReadBytes(path);
    EXPECT_TRUE(test::RecordIn(saved, 1) == pasted);
}

TEST_F(SaveMarks, ApplyInTheDifferencesWindowTakesWhatTheChecksSayAsOneStep) {
    ASSERT_NO_FATAL_FAILURE(EditAndLetThemWrite());
    std::vector<std::string> shown;
    InDifferences([&] { QTest::keyClick(editor.Find("txtAtk"), Qt::Key_D, Qt::AltModifier); },
                  [&](DifferencesWindow* window) {
                      QTableWidget* table = window->Table();
                      shown = Rows(table);
                      // A screen reader hears each row's check.
                      // (No ASSERT in here: the window must close whatever
                      // is found.)
                      QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(table);
                      QAccessibleTableInterface* cells = spoken != nullptr ? spoken->tableInterface() : nullptr;
                      EXPECT_NE(cells, nullptr);
                      if (cells != nullptr) {
                          EXPECT_TRUE(cells->cellAt(0, 0)->state().checkable);
                          EXPECT_FALSE(cells->cellAt(0, 0)->state().checked);
                          EXPECT_TRUE(cells->cellAt(1, 0)->state().checked);
                      }
                      // Def found by its name: its check off, keeping the
                      // window's 25; then up to Atk, checked: the file's 24.
                      EXPECT_EQ(Find(table, "Def"), "Def of Chr #1");
                      QTest::keyClick(table, Qt::Key_Space);
                      QTest::keyClick(table, Qt::Key_Up);
                      QTest::keyClick(table, Qt::Key_Space);
                      QTest::keyClick(table, Qt::Key_A, Qt::AltModifier);
                  });
    EXPECT_EQ(shown, (std::vector<std::string>{"[ ] Atk of Chr #1|24|77||", "[x] Def of Chr #1|5|25||",
                                               "[x] Item #3|99-Mithril|43-IceScyth||"}))
        << "as Merge would take them: the file's changes checked, the edit not";
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_EQ(editor.Text("txtAtk"), "24");
    EXPECT_EQ(editor.Text("txtDef"), "25");
    EXPECT_EQ(editor.window().Data().Items(3), 99);
    EXPECT_EQ(Mark("txtAtk"), "");
    EXPECT_EQ(Mark("txtDef"), "In the file: 5") << "marked against the file as it is now";
    EXPECT_EQ(UndoText(), "&Undo Differences");

    editor.Shortcut(Qt::Key_Z);
    EXPECT_EQ(editor.Text("txtAtk"), "77") << "one step back: the window as before Apply";
    EXPECT_EQ(editor.Text("txtDef"), "25");
    EXPECT_EQ(editor.window().Data().Items(3), 43);
    editor.Shortcut(Qt::Key_Y);
    EXPECT_EQ(editor.Text("txtAtk"), "24");

    const Bytes theirs = ReadBytes(path);
    ASSERT_FALSE(test::AnswerModal<QMessageBox>([this] { editor.Save(); }, [](QMessageBox* box) { box->reject(); }));
    Bytes want = theirs;
    want[RecordAt(1) + kDef] = 25;
    EXPECT_EQ(test::Differences(ReadBytes(path), want), "") << "only the marked Def changed";
}

TEST_F(SaveMarks, TypingANameFindsItsFirstRowTheFirstRowIncluded) {
    editor.Type("txtDef", "5");
    editor.ClickTab(2);
    editor.Type("txtDef", "6");
    QString found;
    InDifferences([&] { QTest::keyClick(editor.Find("txtDef"), Qt::Key_D, Qt::ControlModifier); },
                  [&](DifferencesWindow* window) {
                      // Qt's search begins after the current row: the first
                      // row is found only when no row is current yet.
                      found = Find(window->Table(), "Def");
                      window->reject();
                  });
    EXPECT_EQ(found, "Def of Chr #1");
}

TEST_F(SaveMarks, ShowChangesTakesTheCheckedValuesBackAsOneStep) {
    editor.Type("txtAtk", "77");
    editor.Type("txtMoney", "999");
    editor.Type("txtDef", "5");  // the focus stays in this box
    QLineEdit* box = editor.Find<QLineEdit>("txtDef");
    box->setCursorPosition(0);
    std::vector<std::string> shown;
    InDifferences([&] { QTest::keyClick(box, Qt::Key_D, Qt::ControlModifier); },
                  [&](DifferencesWindow* window) {
                      shown = Rows(window->Table());
                      EXPECT_EQ(Find(window->Table(), "Money"), "Money");
                      QTest::keyClick(window->Table(), Qt::Key_Space);
                      QTest::keyClick(window->Table(), Qt::Key_Home, Qt::ControlModifier);
                      QTest::keyClick(window->Table(), Qt::Key_Space);
                      QTest::keyClick(window->Table(), Qt::Key_A, Qt::AltModifier);
                  });
    EXPECT_EQ(shown, (std::vector<std::string>{"[ ] Atk of Chr #1|24|77|", "[ ] Def of Chr #1|25|5|", "[ ] Money|123456|999|"}))
        << "every value Save would change, none checked";
    EXPECT_EQ(editor.Text("txtDef"), "5") << "Ctrl+D deleted nothing in the box";
    EXPECT_EQ(editor.Text("txtAtk"), "24") << "checked: the file's value back";
    EXPECT_EQ(editor.Text("txtMoney"), "123456");
    EXPECT_EQ(Mark("txtDef"), "In the file: 25") << "unchecked: the edit stays";
    EXPECT_EQ(UndoText(), "&Undo Take Back");
    editor.Shortcut(Qt::Key_Z);
    EXPECT_EQ(editor.Text("txtAtk"), "77") << "one step";
    EXPECT_EQ(editor.Text("txtMoney"), "999");

    // Closed without Apply: nothing changes.
    InDifferences([&] { editor.Shortcut(Qt::Key_D); },
                  [&](DifferencesWindow* window) {
                      QTest::keyClick(window->Table(), Qt::Key_Space);
                      QTest::keyClick(window->Table(), Qt::Key_Escape);
                  });
    EXPECT_EQ(editor.Text("txtAtk"), "77");
}

TEST_F(SaveMarks, ShowChangesWithNothingToChangeSaysSo) {
    const Bytes before = ReadBytes(path);
    QString said;
    ASSERT_TRUE(test::AnswerModal<QMessageBox>([this] { editor.Shortcut(Qt::Key_D); }, [&](QMessageBox* box) {
        said = box->text();
        box->accept();
    }));
    EXPECT_TRUE(said.startsWith("Save would change nothing")) << said.toStdString();
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_FALSE(editor.Find<QAction>("mnuEditUndo")->isEnabled());
}

// While the bar's words stay the same, typing lays nothing out again and
// moves nothing: the window and the bar keep their places and sizes.
TEST_F(SaveMarks, TheBarStaysPutWhileItsWordsStay) {
    ASSERT_NO_FATAL_FAILURE(EditAndLetThemWrite());
    // Layouts asked for anywhere in the window.
    test::LayoutRequests layouts(&editor.window());
    // The bar's coming up lays the window out, a layout at a time: that is
    // over first.
    layouts.Settle();
    const QString words = Bar()->Text();
    const QRect where = editor.window().geometry();
    const QRect bar = Bar()->geometry();
    for (const char* atk : {"78", "79", "80"}) {
        QLineEdit* box = editor.Find<QLineEdit>("txtAtk");
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QString(QLatin1Char(atk[1])));
        EXPECT_EQ(Bar()->Text(), words) << atk;
    }
    QApplication::processEvents();
    EXPECT_EQ(layouts.Count(), 0);
    EXPECT_EQ(editor.window().geometry(), where);
    EXPECT_EQ(Bar()->geometry(), bar);
}

}  // namespace
}  // namespace quiltmere
