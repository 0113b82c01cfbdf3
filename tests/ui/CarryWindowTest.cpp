// A party member or the inventory carried from one state file to another
// through the real windows and the clipboard: from a second editor by the
// program's own clipboard type, or as the text a chat gave back with its
// whitespace changed and words around it; byte for byte, in one step of
// Undo, with the marks. Words beside the bytes that give other values are
// named in one line. Any other clipboard changes nothing and says why. The keys work from
// inside a box, which keeps Ctrl+C and Ctrl+V.
// Offsets are written out from the file format, not taken from the program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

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
constexpr std::size_t kInventoryAt = SlotAt(1);

QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

// Ctrl+Shift+key where the editor's focus is.
void PressCtrlShift(EditorDriver& editor, Qt::Key key) {
    editor.Activate();
    QWidget* target = editor.window().focusWidget() != nullptr ? editor.window().focusWidget() : &editor.window();
    QTest::keyClick(target, key, Qt::ControlModifier | Qt::ShiftModifier);
}

// Edit > the entry of access key `key`, by the keyboard.
void ChooseInEditMenu(EditorDriver& editor, Qt::Key key) {
    editor.Activate();
    QTest::keyClick(editor.window().windowHandle(), Qt::Key_E, Qt::AltModifier);
    auto* menu = editor.Find<QMenu>("mnuEdit");
    ASSERT_TRUE(menu->isVisible()) << "Alt+E opens the Edit menu";
    QTest::keyClick(menu, key);
}

void CopyMember(EditorDriver& e) { PressCtrlShift(e, Qt::Key_C); }
void PasteMember(EditorDriver& e) { PressCtrlShift(e, Qt::Key_V); }
void CopyInventory(EditorDriver& e) { ChooseInEditMenu(e, Qt::Key_I); }
void PasteInventory(EditorDriver& e) { ChooseInEditMenu(e, Qt::Key_N); }

using test::kNoTabMarked;
using test::TabIcons;

// The text a chat gives back: lines joined, spaces doubled here and there,
// line breaks and zero-width spaces of its own, a byte-order mark, the
// author and time above it and a reply below.
QString ThroughAChat(QString text) {
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QStringLiteral(" 0"), QStringLiteral("  0"));
    for (qsizetype at = 70; at < text.size(); at += 71) text.insert(at, QLatin1Char('\n'));
    text.replace(QStringLiteral(" 1"), QStringLiteral(" \u200B1"));
    return QStringLiteral("\uFEFF[12:03] Ann:\n") + text + QStringLiteral(" \nthanks!\n");
}

// Two state files: `from`, the party fixture, and `into`, other bytes, each
// in an editor of its own.
class CarryWindows : public testing::Test {
protected:
    void SetUp() override {
        fromEditor.LoadThroughDialog(test::QPath(fromPath));
        intoEditor.LoadThroughDialog(test::QPath(intoPath));
        ASSERT_EQ(intoEditor.window().CurrentFile(), test::QPath(intoPath));
    }

    QAction* Undo() { return intoEditor.Find<QAction>("mnuEditUndo"); }

    // Ctrl+S in the editor of `into`, and what the file then holds.
    Bytes Saved() {
        intoEditor.Save();
        return ReadBytes(intoPath);
    }

    ScratchDir dir;
    Bytes from = test::MakePartyFile();
    Bytes into = test::MakeStateBytes(1024, 77);
    fs::path fromPath = dir.File("from.st1", from);
    fs::path intoPath = dir.File("into.st2", into);
    EditorDriver fromEditor;
    EditorDriver intoEditor;
};

// --- Member 2 of one file into member 3 of another, and the inventory.

struct CarryCase {
    const char* name;
    bool member;          // a member, or the inventory
    bool throughText;     // only the text, after a chat, or the clipboard as copied
};

void PrintTo(const CarryCase& c, std::ostream* os) { *os << c.name; }

const CarryCase kCarryCases[] = {
    {"member_from_a_second_editor", true, false},
    {"member_through_a_chat", true, true},
    {"inventory_from_a_second_editor", false, false},
    {"inventory_through_a_chat", false, true},
};

class CarryBetweenFiles : public CarryWindows, public testing::WithParamInterface<CarryCase> {};

TEST_P(CarryBetweenFiles, ByteForByteInOneStepWithTheMarks) {
    const CarryCase& c = GetParam();
    // What `into` holds once the thing is carried.
    Bytes carried = into;
    if (c.member) {
        std::copy_n(from.begin() + RecordAt(2), 68, carried.begin() + RecordAt(3));
    } else {
        std::copy_n(from.begin() + kInventoryAt, 32, carried.begin() + kInventoryAt);
    }
    ASSERT_NE(carried, into);

    fromEditor.ClickTab(2);
    c.member ? CopyMember(fromEditor) : CopyInventory(fromEditor);
    const QMimeData* copied = Clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->text().startsWith(c.member ? "Quiltmere member\n" : "Quiltmere inventory\n"))
        << copied->text().toStdString();
    const QString type = c.member ? "application/x-quiltmere-member" : "application/x-quiltmere-inventory";
    const std::size_t at = c.member ? RecordAt(2) : kInventoryAt;
    EXPECT_EQ(copied->data(type), QByteArray(reinterpret_cast<const char*>(from.data()) + at, c.member ? 68 : 32))
        << "the raw bytes, for another editor";
    if (c.throughText) {
        const QString text = ThroughAChat(copied->text());
        Clipboard()->setText(text);
        ASSERT_FALSE(Clipboard()->mimeData()->hasFormat(type));
    }

    intoEditor.ClickTab(3);
    intoEditor.ScrollToSlot(5);
    c.member ? PasteMember(intoEditor) : PasteInventory(intoEditor);
    const char* step = c.member ? "&Undo Paste Member into Chr #3" : "&Undo Paste Inventory";
    EXPECT_EQ(Undo()->text().toStdString(), step);
    auto* tabs = intoEditor.Find<QTabWidget>("tbsOptions");
    EXPECT_EQ(tabs->currentIndex(), 2);
    std::vector<bool> marked = kNoTabMarked;
    marked[c.member ? 2 : 4] = true;
    EXPECT_EQ(TabIcons(intoEditor), marked);
    if (c.member) {
        // Member 2 of the party fixture: HP 200 / 1002, Atk 34.
        EXPECT_EQ(intoEditor.Text("txtHPR"), "1002");
        EXPECT_EQ(intoEditor.Text("txtAtk"), "34");
        EXPECT_TRUE(intoEditor.Find("txtHPR")->toolTip().startsWith("In the file: "));
    } else {
        // Slot 5 of the party fixture holds item 45.
        EXPECT_EQ(intoEditor.Find<QComboBox>("cboItem")->currentText(), "45-Mirror");
        EXPECT_TRUE(intoEditor.Find("cboItem")->toolTip().startsWith("In the file: "));
    }

    // Undo from elsewhere brings the step's place back into view.
    intoEditor.ClickTab(1);
    intoEditor.ScrollToSlot(9);
    intoEditor.Shortcut(Qt::Key_Z);
    EXPECT_FALSE(Undo()->isEnabled()) << "the paste was one step";
    EXPECT_EQ(TabIcons(intoEditor), kNoTabMarked);
    if (c.member) {
        EXPECT_EQ(tabs->currentIndex(), 2);
    } else {
        EXPECT_EQ(intoEditor.Find<QScrollBar>("vsItem")->value(), 5);
    }
    intoEditor.Shortcut(Qt::Key_Y);
    EXPECT_EQ(TabIcons(intoEditor), marked);
    EXPECT_EQ(Differences(Saved(), carried), "");
    EXPECT_EQ(TabIcons(intoEditor), kNoTabMarked) << "saved";
    intoEditor.Shortcut(Qt::Key_Z);
    EXPECT_EQ(Differences(Saved(), into), "") << "undone after the save";
}

INSTANTIATE_TEST_SUITE_P(Ways, CarryBetweenFiles, testing::ValuesIn(kCarryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarryWindows, TheCopiedTextGivesTheShownValuesInWords) {
    // Member 2 of the party fixture: HP 200 / 1002, MP 2 / -2, the stats
    // counting up from 20 in the order they are stored, ailment byte 4,
    // held items 18 and 22; slot n holds item 40 + n.
    fromEditor.ClickTab(2);
    CopyMember(fromEditor);
    const QStringList member = Clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GE(member.size(), 2);
    EXPECT_EQ(member[0], "Quiltmere member");
    EXPECT_EQ(member[1].toStdString(),
              "HP 200 / 1002, MP 2 / -2, Pwr 20 / 21, Agl 22 / 23, Vit 24 / 25, Int 26 / 27, Soul 28 / 29, "
              "M P. 30 / 31, Hit % 32 / 33, Atk 34, Def 35, Evd 36 / 37, MDef 38 / 39, "
              "No Ailments not checked (ailment byte 4), Held Item #1 18-G.Needle, Held Item #2 22-Eyedrop");

    CopyInventory(fromEditor);
    const QStringList inventory = Clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GE(inventory.size(), 6);
    EXPECT_EQ(inventory[0], "Quiltmere inventory");
    EXPECT_TRUE(inventory[1].startsWith("Item #1 41-DrgnBean, Item #2 42-Valium, ")) << inventory[1].toStdString();
    EXPECT_TRUE(inventory[4].endsWith(", Item #32 72-Greed")) << inventory[4].toStdString();
    EXPECT_TRUE(inventory[5].startsWith("Bytes 32, CRC-32 ")) << inventory[5].toStdString();
}

// --- What a paste refuses.

struct RefusedCase {
    const char* name;
    // Puts something on the clipboard, copying in `from`'s editor or not.
    std::function<void(EditorDriver& from)> put;
    std::function<void(EditorDriver& into)> paste;
    const char* why;  // a part of the warning's one line
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// Takes the text that the copy put on the clipboard through `change`, and
// leaves only that text there.
std::function<void(EditorDriver&)> CopiedMemberText(std::function<QString(QString)> change) {
    return [change](EditorDriver& from) {
        from.ClickTab(2);
        CopyMember(from);
        Clipboard()->setText(change(Clipboard()->text()));
    };
}

const RefusedCase kRefusedCases[] = {
    {"empty_clipboard", [](EditorDriver&) { Clipboard()->clear(); }, PasteMember,
     "the clipboard holds no member copied by Quiltmere"},
    {"ordinary_text", [](EditorDriver&) { Clipboard()->setText("HP 211 / 197"); }, PasteMember,
     "the clipboard holds no member copied by Quiltmere"},
    {"cut_off_text", CopiedMemberText([](QString t) { return t.left(t.size() / 2); }), PasteMember,
     "cut off before its end line"},
    {"a_byte_changed", CopiedMemberText([](QString t) { return t.replace(":\n04 ", ":\n05 "); }), PasteMember,
     "do not match their check"},
    {"an_inventory_where_a_member_was_expected", [](EditorDriver& from) { CopyInventory(from); }, PasteMember,
     "the clipboard holds an inventory, not a member"},
    {"a_member_where_an_inventory_was_expected",
     [](EditorDriver& from) {
         from.ClickTab(2);
         CopyMember(from);
     },
     PasteInventory, "the clipboard holds a member, not an inventory"},
    {"two_members_in_a_chat",
     CopiedMemberText([](QString t) { return QStringLiteral("Ann: ") + t + QStringLiteral("Ben: ") + t; }),
     PasteMember, "the clipboard holds 2 members; copy only the one to paste"},
    {"selected_from_below_its_title", CopiedMemberText([](QString t) { return t.mid(t.indexOf('\n') + 1); }),
     PasteMember, "the member on the clipboard begins after its first line, \"Quiltmere member\""},
    {"a_short_record_of_the_own_type",
     [](EditorDriver&) {
         auto* mime = new QMimeData;
         mime->setData("application/x-quiltmere-member", QByteArray(67, '\x01'));
         Clipboard()->setMimeData(mime);
     },
     PasteMember, "has 67 bytes, not 68"},
};

class PasteRefused : public CarryWindows, public testing::WithParamInterface<RefusedCase> {};

TEST_P(PasteRefused, ChangesNothingAndSaysWhyInOneLine) {
    const RefusedCase& c = GetParam();
    c.put(fromEditor);
    intoEditor.ClickTab(3);
    const PartyData before = intoEditor.window().Data();
    const QString warning = intoEditor.ExpectWarning([&] { c.paste(intoEditor); });
    EXPECT_TRUE(warning.contains(c.why)) << warning.toStdString();
    EXPECT_TRUE(warning.startsWith("Nothing was pasted: ")) << warning.toStdString();
    EXPECT_FALSE(warning.contains(QLatin1Char('\n'))) << warning.toStdString();
    EXPECT_EQ(intoEditor.window().Data(), before);
    EXPECT_FALSE(Undo()->isEnabled());
    EXPECT_EQ(TabIcons(intoEditor), kNoTabMarked);
    EXPECT_EQ(Differences(Saved(), into), "");
}

INSTANTIATE_TEST_SUITE_P(Clipboards, PasteRefused, testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Words that say otherwise.

TEST_F(CarryWindows, WordsThatGiveOtherValuesPasteTheBytesAndSayWhichInOneLine) {
    // Member 2 of the party fixture: HP 200 / 1002, Atk 34.
    CopiedMemberText([](QString t) {
        t.replace(QStringLiteral("HP 200 / 1002"), QStringLiteral("HP 999 / 1002"));
        return ThroughAChat(t.replace(QStringLiteral("Atk 34"), QStringLiteral("Atk 99")));
    })(fromEditor);
    intoEditor.ClickTab(3);
    const QString warning = intoEditor.ExpectWarning([&] { PasteMember(intoEditor); });
    EXPECT_TRUE(warning.startsWith("The member was pasted as its bytes hold it, but the words beside them said "
                                   "otherwise: \"HP 999 / 1002\" (the bytes: HP 200 / 1002); \"Atk 99\" (the "
                                   "bytes: Atk 34)."))
        << warning.toStdString();
    EXPECT_FALSE(warning.contains(QLatin1Char('\n'))) << warning.toStdString();
    EXPECT_EQ(intoEditor.Text("txtHPL"), "200");
    EXPECT_EQ(intoEditor.Text("txtAtk"), "34");
    EXPECT_EQ(Undo()->text().toStdString(), "&Undo Paste Member into Chr #3");

    Bytes carried = into;
    std::copy_n(from.begin() + RecordAt(2), 68, carried.begin() + RecordAt(3));
    EXPECT_EQ(Differences(Saved(), carried), "");
}

TEST_F(CarryWindows, AnInventoryWithAChangedSlotInItsWordsPastesTheBytesAndSaysWhich) {
    // Slot 10 of the party fixture holds item 50.
    CopyInventory(fromEditor);
    Clipboard()->setText(ThroughAChat(Clipboard()->text().replace(QStringLiteral("Item #10 50-"),
                                                                 QStringLiteral("Item #10 51-"))));
    const QString warning = intoEditor.ExpectWarning([&] { PasteInventory(intoEditor); });
    EXPECT_TRUE(warning.startsWith("The inventory was pasted as its bytes hold it")) << warning.toStdString();
    EXPECT_TRUE(warning.contains("(the bytes: Item #10 50-")) << warning.toStdString();
    EXPECT_FALSE(warning.contains("Item #1 ")) << warning.toStdString();
    Bytes carried = into;
    std::copy_n(from.begin() + kInventoryAt, 32, carried.begin() + kInventoryAt);
    EXPECT_EQ(Differences(Saved(), carried), "");
}

// --- The keys inside a box.

TEST_F(CarryWindows, TheMemberKeysWorkInABoxWhichKeepsItsOwnCopyAndPaste) {
    fromEditor.ClickTab(2);
    // Ctrl+Shift+C in a box copies the member, not the box's text.
    fromEditor.Type("txtAtk", "34");
    fromEditor.Find<QLineEdit>("txtAtk")->selectAll();
    CopyMember(fromEditor);
    ASSERT_TRUE(Clipboard()->mimeData()->hasFormat("application/x-quiltmere-member"));

    intoEditor.ClickTab(3);
    for (const char* box : {"txtAtk", "txtMoney"}) {
        intoEditor.Activate();
        intoEditor.Find(box)->setFocus();
        const QString money = intoEditor.Text("txtMoney");
        PasteMember(intoEditor);
        EXPECT_EQ(Undo()->text().toStdString(), "&Undo Paste Member into Chr #3") << box;
        EXPECT_EQ(intoEditor.Text("txtAtk"), "34") << box << ": the member's Atk, and no key typed";
        EXPECT_EQ(intoEditor.Text("txtMoney"), money) << box;
        EXPECT_EQ(intoEditor.window().focusWidget(), intoEditor.Find(box)) << "the focus stays in " << box;
        intoEditor.Shortcut(Qt::Key_Z);
    }

    // Ctrl+C and Ctrl+V stay the box's own.
    intoEditor.Type("txtDef", "12");
    auto* def = intoEditor.Find<QLineEdit>("txtDef");
    def->selectAll();
    intoEditor.Shortcut(Qt::Key_C);
    EXPECT_EQ(Clipboard()->text(), "12");
    Clipboard()->setText("77");
    intoEditor.Type("txtAtk", "");
    intoEditor.Shortcut(Qt::Key_V);
    EXPECT_EQ(intoEditor.Text("txtAtk"), "77");
    EXPECT_EQ(intoEditor.window().Data().Chars(3).Atk, 77);
}

// --- The entries themselves.

TEST(CarryMenu, FollowsUndoAndRedoAndWaitsForALoad) {
    ScratchDir dir;
    EditorDriver editor;
    auto* menu = editor.Find<QMenu>("mnuEdit");
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 9);
    EXPECT_EQ(actions[0]->objectName(), "mnuEditUndo");
    EXPECT_EQ(actions[1]->objectName(), "mnuEditRedo");
    EXPECT_TRUE(actions[2]->isSeparator());
    struct Entry {
        const char* name;
        const char* text;
        QKeySequence key;
    };
    const Entry entries[] = {
        {"mnuEditCopyMember", "Copy &Member", QKeySequence("Ctrl+Shift+C")},
        {"mnuEditPasteMember", "&Paste Member", QKeySequence("Ctrl+Shift+V")},
        {"mnuEditCopyInventory", "Copy &Inventory", QKeySequence()},
        {"mnuEditPasteInventory", "Paste I&nventory", QKeySequence()},
    };
    for (int i = 0; i < 4; ++i) {
        QAction* a = actions[3 + i];
        EXPECT_EQ(a->objectName(), entries[i].name);
        EXPECT_EQ(a->text(), entries[i].text);
        EXPECT_EQ(a->shortcut(), entries[i].key) << entries[i].name;
        EXPECT_FALSE(a->isEnabled()) << entries[i].name << " before a load";
    }

    // Before a load the keys do nothing, in the window and in the money box.
    Clipboard()->setText("left alone");
    for (QWidget* target : {static_cast<QWidget*>(&editor.window()), editor.Find("txtMoney")}) {
        editor.Activate();
        target->setFocus();
        const QString money = editor.Text("txtMoney");
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Clipboard()->text(), "left alone");
        EXPECT_EQ(editor.Text("txtMoney"), money);
    }
    EXPECT_FALSE(editor.Find<QAction>("mnuEditUndo")->isEnabled());

    editor.LoadThroughDialog(test::QPath(dir.File("menu.st0", test::MakePartyFile())));
    for (int i = 3; i < 7; ++i) EXPECT_TRUE(actions[i]->isEnabled()) << actions[i]->objectName().toStdString();
    EXPECT_TRUE(actions[7]->isSeparator());
    EXPECT_EQ(actions[8]->objectName(), "mnuEditChanges") << "Show Changes after them";
}

}  // namespace
}  // namespace quiltmere
