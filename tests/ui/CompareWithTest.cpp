// File > Compare With… through the real window: another state file's
// values that differ from the window's are listed, unchecked, in the
// window's reading order; the keys of the list find, check and apply them;
// what is applied is one step of Undo and what Save writes; a whole member
// or the inventory is checked at once; the other file is never changed, and
// a file a load refuses is refused alike.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ChoiceWindow.h"
#include "EditorDriver.h"
#include "MenuClick.h"
#include "MoneyCodec.h"
#include "NoticeBar.h"
#include "OtherProgram.h"
#include "PartyFile.h"
#include "QtPath.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::AnswerModal;
using test::Bytes;
using test::EditorDriver;
using test::ReadBytes;
using test::RecordAt;
using test::SlotAt;

// Where the tests change the other file: the record's bytes of Def (44),
// HP left (10), Atk (26), MDef left (47; stored after Def, shown above Atk)
// and an unshown byte (1).
constexpr std::size_t kDef = 44, kHPL = 10, kAtk = 26, kMDefL = 47, kUnshown = 1;

// The cells of each row, joined by "|".
// A byte as the window writes it: two upper-case hexadecimal digits.
std::string Hex(std::uint8_t byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[byte >> 4], kDigits[byte & 0xF]};
}

std::vector<std::string> Rows(const QTableWidget* table) {
    std::vector<std::string> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        std::string row;
        for (int c = 0; c < table->columnCount(); ++c) {
            if (c > 0) row += '|';
            row += table->item(r, c)->text().toStdString();
        }
        rows.push_back(row);
    }
    return rows;
}

// Types into the list as a user does; the next word typed starts a search
// of its own once the keyboard's interval has passed.
void TypeInto(QTableWidget* table, const QString& text) {
    QTest::keyClicks(table, text);
    QTest::qWait(QApplication::keyboardInputInterval() + 10);
}

class CompareWith : public testing::Test {
protected:
    void SetUp() override {
        original = test::MakePartyFile();
        path = dir.File("slot0.st0", original);
        theirs = original;
        theirs[RecordAt(1) + kDef] = 99;
        theirs[RecordAt(1) + kMDefL] = 200;
        theirs[RecordAt(1) + kUnshown] ^= 0x5A;
        theirs[RecordAt(2) + kHPL] = 0x39;  // 2105 = 0x0839: only the low byte differs
        theirs[RecordAt(2) + kHPL + 1] = 0x08;
        theirs[RecordAt(2) + kDef] = 98;
        theirs[SlotAt(5)] = 24;
        const auto money = MoneyToBytes(654'321);
        std::copy(money.begin(), money.end(), theirs.begin() + 28);
        theirs[600] ^= 0xFF;  // outside the regions: no difference
        other = dir.File("before the boss.st1", theirs);
        // A modification time in the past, which a write would move.
        fs::last_write_time(other, fs::last_write_time(other) - std::chrono::hours(48));
        otherTime = fs::last_write_time(other);
        editor.LoadThroughDialog(test::QPath(path));
        ASSERT_EQ(editor.window().CurrentFile(), test::QPath(path));
    }

    void TearDown() override {
        EXPECT_EQ(ReadBytes(other), theirs) << "the other file is never written";
        EXPECT_EQ(fs::last_write_time(other), otherTime) << "nor its modification time changed";
        EXPECT_EQ(editor.window().CurrentFile(), test::QPath(path)) << "Save still writes the loaded file";
    }

    // Alt+F, C, the file typed into the open dialog; `answer` gets the
    // window of choices and closes it.
    bool Compare(const fs::path& file, const std::function<void(ChoiceWindow*)>& answer) {
        return AnswerModal<ChoiceWindow>([&] { ChooseInDialog(file); },
                                         [&](ChoiceWindow* window) {
                                             // The window the user looks at takes their keys.
                                             window->activateWindow();
                                             EXPECT_TRUE(QTest::qWaitForWindowActive(window));
                                             answer(window);
                                             if (window->isVisible()) window->reject();  // a check failed
                                         });
    }

    void ChooseInDialog(const fs::path& file) {
        editor.Activate();
        const bool shown = AnswerModal<QFileDialog>(
            [&] {
                QTest::keyClick(editor.window().windowHandle(), Qt::Key_F, Qt::AltModifier);
                auto* menu = editor.Find<QMenu>("mnuFile");
                ASSERT_TRUE(menu->isVisible()) << "Alt+F opens the File menu";
                QTest::keyClick(menu, Qt::Key_C);
            },
            [&](QFileDialog* dialog) {
                EXPECT_EQ(dialog->nameFilters(), QStringList{"Nesticle States (*.st*)"}) << "Load's filter";
                EXPECT_EQ(fs::path(dialog->directory().absolutePath().toStdU16String()), fs::path(path).parent_path())
                    << "Load's folder";
                test::TypeFileName(dialog->findChild<QLineEdit*>("fileNameEdit"), test::QPath(file));
            });
        EXPECT_TRUE(shown) << "Compare With… shows the open dialog";
    }

    test::ScratchDir dir;
    Bytes original, theirs;
    fs::path path, other;
    fs::file_time_type otherTime;
    EditorDriver editor;
};

TEST_F(CompareWith, ListsTheValuesThatDifferUncheckedInTheWindowsReadingOrder) {
    editor.Type("txtAtk", "77");  // the window's value, not the file's, is compared
    std::vector<std::string> rows;
    std::vector<bool> checks;
    QString title, note;
    QStringList headers;
    ASSERT_TRUE(Compare(other, [&](ChoiceWindow* window) {
        title = window->windowTitle();
        note = window->findChild<QLabel*>("lblNote")->text();
        QTableWidget* table = window->Table();
        for (int c = 0; c < table->columnCount(); ++c) headers << table->horizontalHeaderItem(c)->text();
        rows = Rows(table);
        checks = window->Checks();
        QTest::keyClick(table, Qt::Key_Escape);
    }));
    EXPECT_EQ(title, "Compare With before the boss.st1");
    EXPECT_EQ(headers, (QStringList{"Value", "In before the boss.st1", "In the Window"}));
    EXPECT_TRUE(note.contains("before the boss.st1") && note.contains("slot0.st0")) << note.toStdString();
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "MDef (left) of Chr #1|200|28",
                        "Atk of Chr #1|24|77",
                        "Def of Chr #1|99|25",
                        // How many bytes differ, where in the record, and each side's.
                        "Bytes of Chr #1 the window does not show|1 byte at 1: " + Hex(theirs[RecordAt(1) + kUnshown]) +
                            "|1 byte at 1: " + Hex(original[RecordAt(1) + kUnshown]),
                        "HP (left) of Chr #2|2105|200",
                        "Def of Chr #2|98|35",
                        "Item #5|24-Elixer|45-Mirror",
                        "Money|654321|123456",
                    }));
    EXPECT_EQ(checks, std::vector<bool>(8, false)) << "all unchecked";
    EXPECT_EQ(editor.Text("txtAtk"), "77") << "closing the window changes nothing";
    EXPECT_EQ(editor.window().UndoStack().count(), 1);
}

TEST_F(CompareWith, DefAndTheMoneyCheckedAndAppliedAreWhatSaveWritesAndOneUndoTakesThemBack) {
    std::vector<bool> checks;
    ASSERT_TRUE(Compare(other, [&](ChoiceWindow* window) {
        QTableWidget* table = window->Table();
        TypeInto(table, "Def");  // member 1's comes first
        QTest::keyClick(table, Qt::Key_Space);
        TypeInto(table, "Money");
        QTest::keyClick(table, Qt::Key_Space);
        checks = window->Checks();
        QTest::keyClick(table, Qt::Key_A, Qt::AltModifier);
        // The button shows its press a moment before it acts.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); })) << "Alt+A applies and closes the window";
    }));
    EXPECT_EQ(checks, (std::vector<bool>{false, true, false, false, false, false, true}));
    EXPECT_EQ(editor.Text("txtDef"), "99");
    EXPECT_EQ(editor.Text("txtMoney"), "654321");
    EXPECT_EQ(editor.Find("txtDef")->accessibleDescription(), "In the file: 25") << "marked: Save changes it";
    EXPECT_EQ(editor.Find("txtMoney")->accessibleDescription(), "In the file: 123456");
    EXPECT_EQ(editor.Find("txtAtk")->accessibleDescription(), "");
    EXPECT_EQ(test::TabIcons(editor), (std::vector<bool>{true, false, false, false, true}));
    EXPECT_EQ(editor.window().UndoStack().undoText(), "Take from before the boss.st1");

    editor.Shortcut(Qt::Key_Z);
    EXPECT_EQ(editor.Text("txtDef"), "25") << "one Ctrl+Z takes them back";
    EXPECT_EQ(editor.Text("txtMoney"), "123456");
    EXPECT_EQ(test::TabIcons(editor), test::kNoTabMarked);
    EXPECT_FALSE(editor.window().UndoStack().canUndo());
    editor.Save();
    EXPECT_EQ(ReadBytes(path), original) << "undone, nothing is saved";

    editor.Shortcut(Qt::Key_Y);
    editor.Save();
    Bytes want = original;
    want[RecordAt(1) + kDef] = 99;
    std::copy(theirs.begin() + 28, theirs.begin() + 31, want.begin() + 28);
    EXPECT_EQ(test::Differences(ReadBytes(path), want), "") << "Save writes Def and the money, nothing else";
}

TEST_F(CompareWith, AWholeMemberAndTheInventoryAreCheckedAtOnce) {
    Bytes more = theirs;
    more[SlotAt(9)] = 7;
    more[RecordAt(2) + kAtk] = 1;
    test::WriteBytes(other, more);
    fs::last_write_time(other, otherTime);
    theirs = more;

    std::vector<bool> member, inventory, undone;
    QString memberEntry, inventoryEntry, againEntry;
    ASSERT_TRUE(Compare(other, [&](ChoiceWindow* window) {
        QTableWidget* table = window->Table();
        // Shift+Space on a row of member 2: all of member 2's rows.
        TypeInto(table, "HP");
        QTest::keyClick(table, Qt::Key_Space, Qt::ShiftModifier);
        member = window->Checks();
        // The context menu of an inventory row, by a right click on it.
        const QRect slot = table->visualItemRect(table->item(7, 2));
        QContextMenuEvent click(QContextMenuEvent::Mouse, slot.center(), table->viewport()->mapToGlobal(slot.center()));
        QApplication::sendEvent(table->viewport(), &click);
        auto* menu = window->findChild<QMenu*>("mnuChoice");
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        inventoryEntry = menu->actions().constFirst()->text();
        QTest::keyClick(menu, Qt::Key_I);  // its access key
        EXPECT_FALSE(menu->isVisible());
        inventory = window->Checks();
        // The keyboard's menu key on member 2's last row: all are checked,
        // so its entry unchecks them.
        QTest::keyClick(table, Qt::Key_Up);
        QTest::keyClick(table, Qt::Key_Up);
        ASSERT_EQ(table->currentRow(), 5);
        // As the window system delivers the key: at the focus's cursor.
        const QPoint cursor = table->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent key(QContextMenuEvent::Keyboard, cursor, table->mapToGlobal(cursor));
        QApplication::sendEvent(table, &key);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        againEntry = menu->actions().constFirst()->text();
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(table, Qt::Key_Space, Qt::ShiftModifier);
        undone = window->Checks();
        QTest::keyClick(table, Qt::Key_Space, Qt::ShiftModifier);
        QTest::keyClick(table, Qt::Key_A, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }));
    }));
    // Member 1: MDef left, Def, unshown bytes; member 2: HP left, Atk, Def;
    // slots 5 and 9; the money.
    EXPECT_EQ(member, (std::vector<bool>{false, false, false, true, true, true, false, false, false}));
    EXPECT_EQ(inventoryEntry, "Check the Whole &Inventory");
    EXPECT_EQ(inventory, (std::vector<bool>{false, false, false, true, true, true, true, true, false}));
    EXPECT_EQ(againEntry, "Un&check Every Value of Chr #2");
    EXPECT_EQ(undone, (std::vector<bool>{false, false, false, false, false, false, true, true, false}));

    editor.Save();
    const Bytes saved = ReadBytes(path);
    EXPECT_EQ(test::RecordIn(saved, 2), test::RecordIn(theirs, 2)) << "member 2 is carried whole";
    EXPECT_EQ(test::RecordIn(saved, 1), test::RecordIn(original, 1));
    for (int slot = 1; slot <= 32; ++slot) EXPECT_EQ(saved[SlotAt(slot)], theirs[SlotAt(slot)]) << "slot " << slot;
    EXPECT_EQ(saved[28], original[28]) << "the money stays";
}

TEST_F(CompareWith, AMemberCarriedWholeMergesWholeWhenTheFileChangesItToo) {
    ASSERT_TRUE(Compare(other, [&](ChoiceWindow* window) {
        QTableWidget* table = window->Table();
        TypeInto(table, "HP");  // member 2's first row
        QTest::keyClick(table, Qt::Key_Space, Qt::ShiftModifier);
        QTest::keyClick(table, Qt::Key_A, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }));
    }));
    // The emulator writes member 2's MP, which the carried member holds as
    // the file did: merged value by value, the member would be one that
    // neither file holds.
    Bytes written = original;
    written[RecordAt(2) + 14] = 0x77;
    test::WriteBytes(path, written);
    ASSERT_TRUE(test::Eventually([&] { return editor.ShownBar() != nullptr; })) << "the bar comes up";
    QTest::mouseClick(editor.ShownBar()->findChild<QPushButton*>("cmdMerge"), Qt::LeftButton);
    ASSERT_TRUE(test::Eventually([&] { return editor.ShownBar() == nullptr; }));
    editor.Save();
    EXPECT_EQ(test::RecordIn(ReadBytes(path), 2), test::RecordIn(theirs, 2)) << "the carried member stays whole";
}

TEST_F(CompareWith, AFileThatALoadRefusesIsRefusedWithLoadsWordsAndNothingChanges) {
    editor.ClickTab(2);
    editor.Type("txtAtk", "66");
    const PartyData before = editor.window().Data();
    const int steps = editor.window().UndoStack().count();
    const fs::path shortFile = dir.File("cut.st2", Bytes(100, 7));
    const QString refused = editor.ExpectWarning([&] { ChooseInDialog(shortFile); });
    EXPECT_TRUE(refused.contains("cut.st2")) << refused.toStdString();
    EXPECT_EQ(editor.window().Data(), before);
    EXPECT_EQ(editor.Text("txtAtk"), "66");
    EXPECT_EQ(editor.window().UndoStack().count(), steps);
    EXPECT_EQ(ReadBytes(shortFile), Bytes(100, 7));

    // The reason is the one a load of that file gives.
    const QString loadRefused = editor.ExpectWarning([&] { editor.LoadThroughDialog(test::QPath(shortFile)); });
    const auto reason = [](const QString& text) { return text.section(QLatin1Char('\n'), 1, 1).toStdString(); };
    EXPECT_EQ(reason(refused), "the file is too short to be a state file (100 bytes; at least 529 are needed).");
    EXPECT_EQ(reason(refused), reason(loadRefused));
    EXPECT_EQ(editor.window().Data(), before);
}

TEST_F(CompareWith, AFileHoldingTheWindowsValuesSaysSoAndChangesNothing) {
    Bytes same = original;
    same[1000] ^= 1;  // outside the regions
    const fs::path twin = dir.File("twin.st3", same);
    QString said;
    const bool told = AnswerModal<QMessageBox>([&] { ChooseInDialog(twin); },
                                               [&](QMessageBox* box) {
                                                   EXPECT_EQ(box->icon(), QMessageBox::Information);
                                                   said = box->text();
                                                   QTest::keyClick(box, Qt::Key_Return);
                                               });
    ASSERT_TRUE(told);
    EXPECT_TRUE(said.contains("twin.st3")) << said.toStdString();
    EXPECT_FALSE(editor.window().UndoStack().canUndo());
}

TEST_F(CompareWith, IsOnTheFileMenuOnceAFileHasLoaded) {
    EditorDriver fresh;
    auto* compare = fresh.Find<QAction>("mnuFileCompare");
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->text(), "&Compare With…");
    EXPECT_FALSE(compare->isEnabled()) << "nothing to compare before a load";
    EXPECT_TRUE(editor.Find<QAction>("mnuFileCompare")->isEnabled());
}

}  // namespace
}  // namespace quiltmere
