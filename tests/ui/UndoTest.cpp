// Edit > Undo and Redo, driven through the real window: the step of each kind
// of control undone and redone, checked by the bytes that Save writes and by
// the control's mark; where one step ends and the next begins; what makes no
// step; the menu itself.
// Offsets are written out from the file format, not taken from the program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "AboutWindow.h"
#include "EditorDriver.h"
#include "PartyFile.h"
#include "QtPath.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::Differences;
using test::EditorDriver;
using test::ReadBytes;
using test::ScratchDir;

using test::RecordAt;
using test::SlotAt;

// The members are built in the order they are declared: the scratch folder, the bytes, the file
// made from them, then the window. The file is therefore there when SetUp loads it, and the window
// goes before the folder when a test ends.
class Undo : public testing::Test {
protected:
    void SetUp() override { editor.LoadThroughDialog(test::QPath(path)); }

    QAction* Action(const char* name) { return editor.Find<QAction>(name); }
    QString UndoText() { return Action("mnuEditUndo")->text(); }
    QString RedoText() { return Action("mnuEditRedo")->text(); }
    // CanUndo and CanRedo read the menu entries, not the stack, so they also check that the
    // entries are enabled and disabled as the history changes.
    bool CanUndo() { return Action("mnuEditUndo")->isEnabled(); }
    bool CanRedo() { return Action("mnuEditRedo")->isEnabled(); }

    // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, pressed where the focus is.
    void PressUndo() { editor.Shortcut(Qt::Key_Z); }
    void PressRedo() { editor.Shortcut(Qt::Key_Y); }
    // The key goes to the window's focus widget itself, so some control must have had the focus
    // before this is called.
    void PressShiftRedo() {
        editor.Activate();
        QTest::keyClick(editor.window().focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // Ctrl+S, and what the file then holds.
    Bytes Saved() {
        // Saving is an event of the test and not only a way to read the data: it makes the present
        // values the file's, which clears the marks and ends a run of typing.
        editor.Save();
        return ReadBytes(path);
    }

    QLineEdit* Box(const char* name) { return editor.Find<QLineEdit>(name); }

    // Keep these four in this order, since `path` is initialised from `dir` and `original`.
    ScratchDir dir;
    Bytes original = test::MakePartyFile();
    fs::path path = dir.File("undo.st0", original);
    EditorDriver editor;
};

// --- One step of each kind of control, undone and redone.

struct StepCase {
    // The row's name in the test output, and through the suite's name generator part of the test's
    // name, so it has to be unique and made of letters and digits.
    const char* control;
    std::function<void(EditorDriver&)> edit;     // the user's edit
    // Leaves the tab or slot of the edit, so that finding it shown again afterwards proves that
    // Undo or Redo went back there.
    std::function<void(EditorDriver&)> away;     // then elsewhere, before Undo and before Redo
    // Numbers are stored low byte first: 468 is 0x01D4 and goes in as D4 01. The money takes three
    // bytes, and its third must be written even for 999 (E7 03 00), because the fixture's 123456
    // is 0x01E240 and has 01 there.
    std::function<void(Bytes&)> inFile;          // the edit, as Save writes it
    // Without the verb: the test puts "&Undo " or "&Redo " before it.
    const char* step;                            // the step's name in the Edit menu
    int tab;                                     // the tab, 1 to 4, that Undo and Redo select; 0: any
    int slot;                                    // the inventory slot they show; 0: any
    std::function<QString(EditorDriver&)> shown;  // what the control shows
    const char* before;
    // Also expected after "In the file: " once the edit is saved and undone, so it has to be
    // worded as the control's mark words it, "checked" for the check box.
    const char* after;
    const char* widget;  // the control, whose mark tells what the file holds
};

// GoogleTest finds this overload by the argument's type and prints the control's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.control; }

QString ListText(EditorDriver& editor, const char* list) { return editor.Find<QComboBox>(list)->currentText(); }

// The fixture (MakePartyFile): member m has HP right 1000+m, Atk 10m+14,
// ailment bytes 0, 4, 1, 0x80, second held item 20+m; slot n holds 40+n; the
// money is 123456.
const StepCase kStepCases[] = {
    {"WordBox", [](EditorDriver& e) { e.ClickTab(2), e.Type("txtHPR", "468"); },
     [](EditorDriver& e) { e.ClickTab(1); },
     [](Bytes& b) { b[RecordAt(2) + 12] = 0xD4, b[RecordAt(2) + 13] = 0x01; },
     "HP (right) of Chr #2", 2, 0, [](EditorDriver& e) { return e.Text("txtHPR"); }, "1002", "468", "txtHPR"},
    {"ByteBox", [](EditorDriver& e) { e.ClickTab(3), e.Type("txtAtk", "77"); },
     [](EditorDriver& e) { e.ClickTab(4); },
     [](Bytes& b) { b[RecordAt(3) + 26] = 77; },
     "Atk of Chr #3", 3, 0, [](EditorDriver& e) { return e.Text("txtAtk"); }, "44", "77", "txtAtk"},
    {"NoAilments", [](EditorDriver& e) { e.ClickTab(2), QTest::mouseClick(e.Find("chkAilments"), Qt::LeftButton); },
     [](EditorDriver& e) { e.ClickTab(3); },
     [](Bytes& b) { b[RecordAt(2)] = 0; },  // the byte was 4: undone, 4 again
     "No Ailments of Chr #2", 2, 0,
     [](EditorDriver& e) { return QString(e.Find<QCheckBox>("chkAilments")->isChecked() ? "checked" : "clear"); },
     "clear", "checked", "chkAilments"},
    {"HeldItemList", [](EditorDriver& e) { e.ClickTab(4), e.Choose("cboHItem(1)", "99-"); },
     [](EditorDriver& e) { e.ClickTab(1); },
     [](Bytes& b) { b[RecordAt(4) + 34] = 99; },
     "Held Item #2 of Chr #4", 4, 0, [](EditorDriver& e) { return ListText(e, "cboHItem(1)"); }, "24-Elixer",
     "99-Mithril", "cboHItem(1)"},
    {"InventoryList", [](EditorDriver& e) { e.ScrollToSlot(7), e.Choose("cboItem", "24-"); },
     [](EditorDriver& e) { e.ScrollToSlot(2); },
     [](Bytes& b) { b[SlotAt(7)] = 24; },
     "Item #7", 0, 7, [](EditorDriver& e) { return ListText(e, "cboItem"); }, "47-Phin", "24-Elixer", "cboItem"},
    {"MoneyBox", [](EditorDriver& e) { e.Type("txtMoney", "999"); },
     [](EditorDriver& e) { e.ClickTab(3); },
     [](Bytes& b) { b[28] = 0xE7, b[29] = 0x03, b[30] = 0x00; },
     "Money", 0, 0, [](EditorDriver& e) { return e.Text("txtMoney"); }, "123456", "999", "txtMoney"},
};

class UndoEachControl : public Undo, public testing::WithParamInterface<StepCase> {
protected:
    // Where the window stands after Undo or Redo: the step's tab or slot,
    // and the control showing `value`.
    void ExpectShown(const char* value, const char* after) {
        // The value alone would not show which member or slot is on view, so the tab and the
        // scroll bar are checked as well. The tab index counts from 0 and the members from 1,
        // hence the + 1; a 0 in the case skips the check, as for the money, which belongs to no
        // member or slot.
        const StepCase& c = GetParam();
        EXPECT_EQ(c.shown(editor).toStdString(), value) << after;
        if (c.tab != 0) {
            EXPECT_EQ(editor.Find<QTabWidget>("tbsOptions")->currentIndex() + 1, c.tab) << after;
        }
        if (c.slot != 0) {
            EXPECT_EQ(editor.Find<QScrollBar>("vsItem")->value(), c.slot) << after;
        }
    }
};

// The file goes from the original bytes to the edited ones, back again and to the edited ones once
// more. The history has to outlive each save, since every Undo and Redo here comes after one.
TEST_P(UndoEachControl, UndoAndRedoStoreShowAndSaveTheValue) {
    const StepCase& c = GetParam();
    Bytes edited = original;
    c.inFile(edited);
    // Guards the case itself: if `inFile` changed nothing, the comparisons of saved bytes could
    // not tell an edit from none.
    ASSERT_NE(edited, original);

    c.edit(editor);
    EXPECT_EQ(UndoText().toStdString(), std::string("&Undo ") + c.step);
    EXPECT_EQ(Differences(Saved(), edited), "") << "the edit";

    QWidget* control = editor.Find(c.widget);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->accessibleDescription().toStdString(), "") << "saved";

    // For the WordBox case this goes from tab 2 to tab 1. Undo must then select tab 2 again and
    // show 1002, while the mark says "In the file: 468", the value saved just before.
    c.away(editor);
    PressUndo();
    ExpectShown(c.before, "Undo");
    EXPECT_EQ(control->accessibleDescription().toStdString(), std::string("In the file: ") + c.after)
        << "the value undone differs from the file as saved";
    // False only if the edit, the save and the change of tab or slot left a single step between
    // them.
    EXPECT_FALSE(CanUndo()) << "the edit was one step";
    EXPECT_EQ(RedoText().toStdString(), std::string("&Redo ") + c.step);
    EXPECT_EQ(Differences(Saved(), original), "") << "Undo after a save, then Save, writes the earlier value";
    EXPECT_EQ(control->accessibleDescription().toStdString(), "") << "saved again";

    c.away(editor);
    PressRedo();
    ExpectShown(c.after, "Redo");
    // Checked only for being there, because the mark does not always repeat `before`: for the
    // check box it names the ailment byte as well, where `before` is just "clear".
    EXPECT_NE(control->accessibleDescription().toStdString(), "") << "the value redone differs from the file";
    EXPECT_FALSE(CanRedo());
    EXPECT_EQ(Differences(Saved(), edited), "") << "Redo, then Save";
}

INSTANTIATE_TEST_SUITE_P(Steps, UndoEachControl, testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.control); });

// --- Where a step begins and ends.

TEST_F(Undo, TypingIntoOneBoxIsOneStepUntilTheFocusLeaves) {
    // Member 1's Atk is 24.
    editor.Type("txtAtk", "5");
    // Sent straight to the box, which still has the focus, so the 7 is added to the 5. Type would
    // have replaced the text instead.
    QTest::keyClicks(Box("txtAtk"), "7");
    ASSERT_EQ(editor.Text("txtAtk"), "57");
    PressUndo();
    EXPECT_EQ(editor.Text("txtAtk"), "24");
    EXPECT_FALSE(CanUndo()) << "the keys typed without leaving the box were one step";

    editor.Type("txtAtk", "5");
    // Tab takes the focus out of the box and so ends the step. The 6 typed next replaces the 5 as
    // a second step, and the two Undos go from 6 to 5 and from 5 to 24.
    QTest::keyClick(Box("txtAtk"), Qt::Key_Tab);
    ASSERT_NE(editor.window().focusWidget(), Box("txtAtk"));
    editor.Type("txtAtk", "6");
    PressUndo();
    EXPECT_EQ(editor.Text("txtAtk"), "5") << "the typing after the focus came back is a step of its own";
    PressUndo();
    EXPECT_EQ(editor.Text("txtAtk"), "24");
    EXPECT_FALSE(CanUndo());
}

// Undo and Redo have to close the step they act on. Otherwise the 1 typed next would join the
// redone step, and a single Undo would go straight back to 24, past the 5.
TEST_F(Undo, TypingAfterAnUndoOrRedoIsANewStep) {
    editor.Type("txtAtk", "5");
    PressUndo();
    PressRedo();
    ASSERT_EQ(editor.Text("txtAtk"), "5");
    QTest::keyClicks(Box("txtAtk"), "1");  // the focus never left the box
    PressUndo();
    EXPECT_EQ(editor.Text("txtAtk"), "5");
    PressUndo();
    EXPECT_EQ(editor.Text("txtAtk"), "24");
    EXPECT_FALSE(CanUndo());
}

TEST_F(Undo, SaveEndsTheTypingRun) {
    // Member 1's Atk is 24.
    editor.Type("txtAtk", "5");
    // The save falls in the middle of typing, between the 5 and the 7. Were both keys one step,
    // Undo would jump from 57 to 24 and the saved 5 could not be reached again.
    editor.Save();
    ASSERT_EQ(editor.window().focusWidget(), Box("txtAtk")) << "Ctrl+S leaves the focus in the box";
    QTest::keyClicks(Box("txtAtk"), "7");
    ASSERT_EQ(editor.Text("txtAtk"), "57");
    PressUndo();
    EXPECT_EQ(editor.Text("txtAtk"), "5") << "one Undo never takes back the saved value";
    // The stack's clean state is the one that was saved, so being clean after one Undo means that
    // the history stands exactly at the save.
    EXPECT_TRUE(editor.window().UndoStack().isClean()) << "the window shows what the file holds";
    PressUndo();
    EXPECT_EQ(editor.Text("txtAtk"), "24");
}

// Atk is one byte, so 300 is cut to 255 while it is typed. The correction must neither add a step
// nor be lost: Undo goes to 24 and Redo to 255, in the box and in the record alike.
TEST_F(Undo, TheClampBelongsToTheStep) {
    editor.Type("txtAtk", "300");
    ASSERT_EQ(editor.Text("txtAtk"), "255");
    EXPECT_EQ(UndoText(), "&Undo Atk of Chr #1");
    PressUndo();
    EXPECT_EQ(editor.Text("txtAtk"), "24");
    EXPECT_EQ(editor.window().Data().Chars(1).Atk, 24);
    EXPECT_FALSE(CanUndo()) << "typing and the correction were one step";
    PressRedo();
    EXPECT_EQ(editor.Text("txtAtk"), "255");
    EXPECT_EQ(editor.window().Data().Chars(1).Atk, 255);
}

// Each case passes through another value and comes back: 24 by way of 2, 100 by way of 1009,
// 123456 by way of 23456. A step begun on the way has to be dropped once the value is again what
// it was.
TEST_F(Undo, AStepThatEndsWhereItBeganLeavesNothing) {
    struct Case {
        const char* box;
        std::function<void(QLineEdit*)> keys;
    };
    const Case cases[] = {
        {"txtAtk", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Backspace), QTest::keyClicks(b, "4"); }},  // 24
        {"txtHPL", [](QLineEdit* b) { QTest::keyClicks(b, "9"), QTest::keyClick(b, Qt::Key_Backspace); }},  // 100
        {"txtMoney", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Home), QTest::keyClick(b, Qt::Key_Delete),
                                        QTest::keyClicks(b, "1"); }},  // 123456
    };
    for (const Case& c : cases) {
        QLineEdit* box = Box(c.box);
        const QString was = box->text();
        // Taking the focus also leaves the box of the case before. End then puts the cursor behind
        // the last digit, where the Backspace and the added digits of the first two cases rely on
        // it being.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        c.keys(box);
        EXPECT_EQ(box->text(), was) << c.box;
        EXPECT_FALSE(CanUndo()) << c.box;
        EXPECT_EQ(UndoText(), "&Undo") << c.box;
    }
    EXPECT_EQ(Differences(Saved(), original), "");
}

TEST_F(Undo, WhatTheProgramDoesMakesNoStep) {
    for (int member : {2, 3, 4, 1}) editor.ClickTab(member);
    editor.ScrollToSlot(12);
    editor.ScrollToSlot(1);
    // The first function opens the box and the second closes it; the result tells whether an About
    // box came up at all.
    const bool about = test::AnswerModal<AboutWindow>(
        [this] {
            editor.Activate();
            QTest::keyClick(editor.window().windowHandle(), Qt::Key_A, Qt::AltModifier);
        },
        [](AboutWindow* box) { box->windowHandle()->close(); });
    EXPECT_TRUE(about) << "Alt+A opens the About box";
    editor.Save();
    editor.LoadThroughDialog(test::QPath(path));
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    EXPECT_EQ(UndoText(), "&Undo");
}

// --- The keys and the menu.

TEST_F(Undo, TheKeysActOnTheWindowsHistoryWhileABoxHasTheFocus) {
    // Member 1: Atk 24, Def 25.
    editor.Type("txtAtk", "77");
    // Typing into a second box moves the focus and so ends the step of the first. The history now
    // holds Atk, then Def, and the focus stays in Def for the rest of the test.
    editor.Type("txtDef", "5");
    ASSERT_EQ(editor.window().focusWidget(), Box("txtDef"));
    PressUndo();
    EXPECT_EQ(editor.Text("txtDef"), "25");
    PressUndo();
    EXPECT_EQ(editor.Text("txtAtk"), "24") << "Ctrl+Z in one box undoes the step of another";
    // Undoing another box's step on the same page must not move the focus, or the next key would
    // go elsewhere.
    EXPECT_EQ(editor.window().focusWidget(), Box("txtDef"));
    PressRedo();
    EXPECT_EQ(editor.Text("txtAtk"), "77") << "Ctrl+Y";
    PressShiftRedo();
    EXPECT_EQ(editor.Text("txtDef"), "5") << "Ctrl+Shift+Z";

    // With nothing left to undo or redo, the keys do nothing in the box:
    // its own undo would bring back the characters typed before.
    PressUndo(), PressUndo();
    ASSERT_FALSE(CanUndo());
    // Pressed more often than there are steps, with the focus in a box that has been typed into:
    // the box must not fall back on a history of its own.
    for (int i = 0; i < 3; ++i) PressUndo();
    EXPECT_EQ(editor.Text("txtDef"), "25");
    EXPECT_EQ(editor.Text("txtAtk"), "24");
    PressRedo(), PressRedo();
    ASSERT_FALSE(CanRedo());
    PressShiftRedo();
    EXPECT_EQ(editor.Text("txtDef"), "5");
    // The record is checked beside the box, since text changed by the box's own undo or redo could
    // differ from the data.
    EXPECT_EQ(editor.window().Data().Chars(1).Def, 5);
}

TEST_F(Undo, TheMoneyBoxLeavesTheKeysToTheMenuToo) {
    editor.Type("txtMoney", "42");
    // The second text replaces the first, and 42 never comes back: Undo goes from 4200 to 123456
    // and Redo from 123456 to 4200.
    editor.Type("txtMoney", "4200");  // one step: the focus stayed
    PressUndo();
    EXPECT_EQ(editor.Text("txtMoney"), "123456");
    PressUndo();
    EXPECT_EQ(editor.Text("txtMoney"), "123456") << "nothing left to undo";
    PressRedo();
    EXPECT_EQ(editor.Text("txtMoney"), "4200");
}

// Does without the Undo fixture because it first looks at the window before any file is loaded,
// when both entries must be bare and disabled.
TEST(UndoMenu, SitsBetweenFileAndAboutAndNamesItsStep) {
    ScratchDir dir;
    EditorDriver editor;
    QStringList menus;
    for (const QAction* a : editor.window().menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&About"}));

    auto* undo = editor.Find<QAction>("mnuEditUndo");
    auto* redo = editor.Find<QAction>("mnuEditRedo");
    ASSERT_TRUE(undo != nullptr && redo != nullptr);
    // The Edit menu's copy and paste entries follow them (CarryTest).
    EXPECT_EQ(editor.Find<QMenu>("mnuEdit")->actions().mid(0, 2), QList<QAction*>({undo, redo}));
    // The sequences are written out instead of taken from Qt's standard keys, which differ between
    // platforms.
    EXPECT_EQ(undo->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Z")}));
    EXPECT_EQ(redo->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    EXPECT_EQ(undo->text(), "&Undo");
    EXPECT_EQ(redo->text(), "&Redo");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    editor.LoadThroughDialog(test::QPath(dir.File("menu.st0", test::MakePartyFile())));
    EXPECT_FALSE(undo->isEnabled()) << "a load is no step";
    editor.ClickTab(2);
    editor.Type("txtAtk", "9");
    EXPECT_EQ(undo->text(), "&Undo Atk of Chr #2");
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    // Edit > Undo by its access keys.
    editor.Activate();
    QTest::keyClick(editor.window().windowHandle(), Qt::Key_E, Qt::AltModifier);
    auto* menu = editor.Find<QMenu>("mnuEdit");
    ASSERT_TRUE(menu->isVisible()) << "Alt+E opens the Edit menu";
    // U is the access key that "&Undo" marks, and the open menu takes it without Alt. Member 2's
    // Atk then goes from 9 back to 10 * 2 + 14 = 34.
    QTest::keyClick(menu, Qt::Key_U);
    EXPECT_EQ(editor.Text("txtAtk"), "34");
    EXPECT_EQ(undo->text(), "&Undo");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(redo->text(), "&Redo Atk of Chr #2");
    EXPECT_TRUE(redo->isEnabled());
}

TEST_F(Undo, ALoadStartsANewHistory) {
    editor.Type("txtAtk", "9");
    editor.Type("txtDef", "9");
    PressUndo();
    // One step on either side of the history, so that the load has both an Undo and a Redo to
    // drop.
    ASSERT_TRUE(CanUndo() && CanRedo());
    editor.LoadThroughDialog(test::QPath(path));
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    PressUndo();
    // Nothing was saved, so the file still holds 24 although the box showed 9 before the load.
    EXPECT_EQ(editor.Text("txtAtk"), "24") << "the file's value, which no undo changes";
}

}  // namespace
}  // namespace quiltmere
