// What a screen reader learns of the windows, through Qt's accessibility
// interfaces and the events Qt sends them: the choice windows' rows (each
// one item, its check the one action, a toggle told as it happens), the
// bar as it comes up, the held-item lists by their captions, a tab with
// changes, the editor active again after every dialog, and the title that
// names the file.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include "AboutWindow.h"
#include "AccessibleEvents.h"
#include "CheckTable.h"
#include "DifferencesWindow.h"
#include "EditorDriver.h"
#include "MenuClick.h"
#include "NoticeBar.h"
#include "OtherProgram.h"
#include "PartyFile.h"
#include "QtPath.h"
#include "StateFixture.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::AccessibleEvents;
using test::Eventually;
using test::HeardEvent;

// --- The choice windows' table.

class ChoiceRows : public testing::Test {
protected:
    // The window must be active first, because Qt gives a widget keyboard focus, and sends the
    // event for it, only inside the active window. The assertions stop a test before it can use a
    // null interface. The tests then look at one table two ways: through the widget, and through
    // the interfaces a reader gets.
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        table = window.Table();
        spoken = QAccessible::queryAccessibleInterface(table);
        ASSERT_NE(spoken, nullptr);
        cells = spoken->tableInterface();
        ASSERT_NE(cells, nullptr);
    }

    // Declared before the window because members are built in order of declaration and the
    // window's initializer reads this list.
    const QStringList headers{"Value", "In the File", "In the Window", "Before (Changed in Both)"};
    // The two rows are opposites: the first starts unchecked with an empty last value, the second
    // starts checked with a value in each column and counts as changed in both places. The tests
    // rely on these starting states.
    DifferencesWindow window{"Differences: slot.st0",
                             "A checked value takes the file's value.",
                             headers,
                             {{{"Atk, Chr #1", "24", "77", ""}, false, false},
                              {{"Def, Chr #1", "5", "25", "9"}, true, true}},
                             nullptr};
    // These three own nothing. The table is the window's, and Qt keeps the interfaces for as long
    // as the table lives.
    QTableWidget* table = nullptr;
    QAccessibleInterface* spoken = nullptr;
    QAccessibleTableInterface* cells = nullptr;
};

// Checks the table as a whole, then chosen cells, each by itself and by its way back to the table
// and its column header. A value cell's name joins the header and the value, so 24 under "In the
// File" is told as "In the File: 24", while an empty value gives an empty name and not a header
// with nothing after it.
TEST_F(ChoiceRows, EachRowIsItsNameItsCheckAndItsValuesByColumn) {
    EXPECT_EQ(spoken->role(), QAccessible::Table);
    EXPECT_EQ(spoken->text(QAccessible::Name), "Differences: slot.st0");
    EXPECT_EQ(spoken->text(QAccessible::Description), "A checked value takes the file's value.")
        << "the window's instructions";
    ASSERT_EQ(cells->columnCount(), 4);
    // The assertion above makes the bound of 4 good for the table, and the headers list has four
    // entries to match.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(cells->columnDescription(c), headers[c]);

    // The field check tells whether the cell carries a check at all, and checked tells its state.
    // Both are false for value cells, even in the row that starts checked.
    struct Cell {
        int row, column;
        const char* name;
        bool check, checked;
    };
    const Cell kCells[] = {
        {0, 0, "Atk, Chr #1", true, false},  {0, 1, "In the File: 24", false, false},
        {0, 2, "In the Window: 77", false, false}, {0, 3, "", false, false},
        {1, 0, "Def, Chr #1", true, true},   {1, 3, "Before (Changed in Both): 9", false, false},
    };
    for (const Cell& want : kCells) {
        // Names the cell in the message of a failure inside the loop, which would otherwise give
        // the same source line for six different cells.
        SCOPED_TRACE(testing::Message() << "row " << want.row << ", column " << want.column);
        QAccessibleInterface* cell = cells->cellAt(want.row, want.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), want.name);
        EXPECT_EQ(cell->state().checkable, want.check);
        EXPECT_EQ(cell->state().checked, want.checked);
        // Value cells must have an action interface too, one that lists no actions, so a null here
        // fails for them as well.
        QAccessibleActionInterface* actions = cell->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(actions->actionNames(), want.check ? QStringList{CheckTable::CheckAction()} : QStringList())
            << "only the check is an action";
        // The reader finds the cell among the table's children, and its
        // column's header with it.
        EXPECT_EQ(spoken->child(spoken->indexOfChild(cell)), cell);
        EXPECT_EQ(cell->parent(), spoken);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->rowIndex(), want.row);
        EXPECT_EQ(place->columnIndex(), want.column);
        const QList<QAccessibleInterface*> header = place->columnHeaderCells();
        ASSERT_EQ(header.size(), 1);
        EXPECT_EQ(header[0]->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(header[0]->text(QAccessible::Name), headers[want.column]);
    }
    // The name of the first cell holds just the value's label, so the fact that both sides changed
    // is told in the description.
    EXPECT_EQ(cells->cellAt(1, 0)->text(QAccessible::Description), "Changed both in the file and in the window");
}

// The table may already have the focus from the window's activation, and setting it again would
// then send nothing. Clearing it first makes the next call a real change that the listener can
// hear.
TEST_F(ChoiceRows, TheFocusStartsOnTheFirstRow) {
    AccessibleEvents events;
    table->clearFocus();
    table->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Eventually([&] { return !events.Of(QAccessible::Focus).empty(); }));
    // The wait ends at the first focus event. Handling what is still queued lets a later one
    // arrive, so that the last entry in the list is where the reader ends up.
    QApplication::processEvents();
    const std::vector<HeardEvent> focus = events.Of(QAccessible::Focus);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back().role, QAccessible::Cell) << "the last focus told is a cell's, not the table's";
    EXPECT_EQ(focus.back().name, "Atk, Chr #1");
    EXPECT_EQ(spoken->focusChild(), cells->cellAt(0, 0));
}

// Toggles the first row on by key and the second row off by the reader's action, so both ways and
// both directions are covered. Each must send exactly one state event, or a reader would speak the
// change twice or not at all.
TEST_F(ChoiceRows, SpaceAndTheActionToggleTheCheckAndTellItsNewState) {
    table->setFocus();
    AccessibleEvents events;
    QTest::keyClick(table, Qt::Key_Space);
    ASSERT_EQ(table->item(0, 0)->checkState(), Qt::Checked);
    std::vector<HeardEvent> changes = events.Of(QAccessible::StateChanged);
    ASSERT_EQ(changes.size(), 1u);
    // The changed set names the states that flipped, and state holds their values now. Turning a
    // check off also flips it, which is why the second row is judged by state.
    EXPECT_TRUE(changes[0].changed.checked);
    EXPECT_EQ(changes[0].role, QAccessible::Cell);
    EXPECT_EQ(changes[0].name, "Atk, Chr #1");
    EXPECT_TRUE(changes[0].state.checked) << "the new state";

    // The reader's own action, on the second row.
    events.Clear();
    cells->cellAt(1, 0)->actionInterface()->doAction(CheckTable::CheckAction());
    EXPECT_EQ(table->item(1, 0)->checkState(), Qt::Unchecked);
    changes = events.Of(QAccessible::StateChanged);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].name, "Def, Chr #1");
    EXPECT_FALSE(changes[0].state.checked);
    // A value cell has no action to do.
    cells->cellAt(1, 1)->actionInterface()->doAction(CheckTable::CheckAction());
    // The second row was left unchecked by the action before. Had the value cell passed the action
    // on to its row, the check would be on again here.
    EXPECT_EQ(table->item(1, 0)->checkState(), Qt::Unchecked);
}

// --- The editor window.

class Heard : public testing::Test {
protected:
    void SetUp() override {
        path = dir.File("merge.st1", test::MakePartyFile());
        editor.LoadThroughDialog(test::QPath(path));
        ASSERT_EQ(editor.window().CurrentFile(), test::QPath(path));
    }

    QString Title() const { return editor.window().windowHandle()->title(); }
    QTabWidget* Members() const { return editor.Find<QTabWidget>("tbsOptions"); }
    // A tab is not a widget of its own, so its interface is reached as a child of the tab bar's,
    // where a tab's index is also its child index.
    QAccessibleInterface* Tab(int index) const {
        return QAccessible::queryAccessibleInterface(Members()->tabBar())->child(index);
    }

    test::ScratchDir dir;
    fs::path path;
    test::EditorDriver editor;
};

// The window holds an unsaved Atk of 77 when a Def of 5 is written to the same file from outside.
// The listener exists before either change, so the alert can't come too early to be heard.
TEST_F(Heard, TheBarIsANotificationAnnouncedAsItComesUp) {
    AccessibleEvents events;
    editor.Type("txtAtk", "77");
    test::Bytes theirs = test::ReadBytes(path);
    theirs[test::RecordAt(1) + field::Def] = 5;
    test::WriteBytes(path, theirs);
    // The change on the disk is noticed while events are being handled, so the bar is waited for
    // and not expected at once.
    ASSERT_TRUE(Eventually([&] { return editor.ShownBar() != nullptr; }));
    NoticeBar* bar = editor.ShownBar();
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::Notification);
    EXPECT_EQ(spoken->text(QAccessible::Name), "File Changed on Disk");
    EXPECT_EQ(spoken->text(QAccessible::Description), bar->Text());
    const std::vector<HeardEvent> alerts = events.Of(QAccessible::Alert);
    // Must be an assertion, since the lines below read the first entry.
    ASSERT_EQ(alerts.size(), 1u) << "once, as a message box is";
    EXPECT_EQ(alerts[0].object, bar);
    EXPECT_EQ(alerts[0].name, "File Changed on Disk");
}

TEST_F(Heard, EachHeldItemListByItsCaption) {
    // Writing out the first std::pair gives the list its element type, which the second, in bare
    // braces, then takes.
    for (const auto& [list, caption] : {std::pair{"cboHItem(0)", "Held Item #1:"}, {"cboHItem(1)", "Held Item #2:"}}) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(editor.Find<QComboBox>(list));
        ASSERT_NE(spoken, nullptr);
        // AT-SPI takes a list's name from the label that labels it.
        const auto labels = spoken->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << list;
        EXPECT_EQ(labels[0].first->text(QAccessible::Name), caption);
        // The entry it shows is its value, and its text, where AT-SPI's
        // readers look for it beside the label.
        auto* combo = editor.Find<QComboBox>(list);
        // With an empty entry the comparisons below would hold for an interface that says nothing.
        ASSERT_FALSE(combo->currentText().isEmpty());
        EXPECT_EQ(spoken->role(), QAccessible::ComboBox);
        EXPECT_EQ(spoken->text(QAccessible::Value), combo->currentText());
        QAccessibleTextInterface* text = spoken->textInterface();
        ASSERT_NE(text, nullptr) << list;
        EXPECT_EQ(text->text(0, text->characterCount()), combo->currentText());
        EXPECT_EQ(spoken->child(0)->object(), combo->view()) << "the open list";
    }
}

// The mark follows a comparison with the file's value, not the fact of typing: Atk goes from 24 to
// 77 and is marked, then back to 24 and is not. The second tab shows that the change is told just
// where it was made.
TEST_F(Heard, ATabWithChangesSaysSo) {
    EXPECT_EQ(Tab(0)->text(QAccessible::Name), "Chr #1");
    editor.Type("txtAtk", "77");
    EXPECT_EQ(Tab(0)->text(QAccessible::Name), "Chr #1, changed");
    EXPECT_EQ(Tab(0)->text(QAccessible::Description), "Save would change values on this tab");
    EXPECT_EQ(Tab(1)->text(QAccessible::Name), "Chr #2");
    EXPECT_EQ(Tab(1)->text(QAccessible::Description), "");
    editor.Type("txtAtk", "24");  // the file's value again
    EXPECT_EQ(Tab(0)->text(QAccessible::Name), "Chr #1");
    EXPECT_EQ(Tab(0)->text(QAccessible::Description), "");
}

// Takes the tabs' rectangles and a picture of the bar before the edit, then compares both
// afterwards. Equal rectangles show that the icon took no extra room, and the pixels show that it
// was really drawn.
TEST_F(Heard, TheMarkOfATabMovesNoTab) {
    QTabBar* bar = Members()->tabBar();
    std::vector<QRect> before;
    for (int i = 0; i < bar->count(); ++i) before.push_back(bar->tabRect(i));
    const QImage unmarked = bar->grab().toImage();
    editor.Type("txtAtk", "77");
    ASSERT_EQ(test::TabIcons(editor), (std::vector<bool>{true, false, false, false, false}));
    for (int i = 0; i < bar->count(); ++i) EXPECT_EQ(bar->tabRect(i), before[static_cast<std::size_t>(i)]) << i;
    // The pencil shows in the marked tab, and nowhere else.
    const QImage marked = bar->grab().toImage();
    // The bottom and right of a QRect are its last row and column, not one past them, so the loops
    // include them. The rectangles index the pictures directly, which counts on one picture pixel
    // for each unit of the widget.
    const auto differsIn = [&](const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (marked.pixel(x, y) != unmarked.pixel(x, y)) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(differsIn(before[0]));
    for (std::size_t i = 1; i < before.size(); ++i) EXPECT_FALSE(differsIn(before[i])) << i;
    // A click where Chr #2 stood selects it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, before[1].center());
    EXPECT_EQ(Members()->currentIndex(), 1);
}

TEST_F(Heard, ABoxsTextIsOneRunToTheEnd) {
    // Orca reads a box's text run by run: "211", not "21".
    for (const char* name : {"txtHPL", "txtAtk", "txtMoney"}) {
        auto* box = editor.Find<QLineEdit>(name);
        ASSERT_NE(box, nullptr) << name;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(spoken, nullptr);
        QAccessibleTextInterface* text = spoken->textInterface();
        ASSERT_NE(text, nullptr);
        const int length = static_cast<int>(box->text().size());
        // With a single character, a run for each character would look the same as one run for the
        // whole text.
        ASSERT_GT(length, 1) << name;
        EXPECT_EQ(text->characterCount(), length);
        EXPECT_EQ(text->text(0, length), box->text());
        // Asks at each offset, since a run that broke partway would still look right from some of
        // them. For a text of three characters, offsets 0, 1 and 2 must each give 0 to 3, the end
        // being one past the last character. The -1 shows up if the call sets nothing.
        for (int offset = 0; offset < length; ++offset) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << name << " at " << offset;
            EXPECT_EQ(end, length) << name << " at " << offset;
        }
        // Selected whole, as Tab leaves it.
        box->selectAll();
        int start = -1;
        int end = -1;
        EXPECT_EQ(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        EXPECT_EQ(text->text(start, end), box->text()) << name;
        EXPECT_EQ(spoken->text(QAccessible::Value), box->text());
        EXPECT_TRUE(spoken->state().editable);
    }
}

// Each dialog, opened from the editor with the focus in a box and closed
// from the keyboard.
struct Dialog {
    const char* name;
    const char* box;
    // The editor and path come as arguments because the table of dialogs is built once, outside
    // any fixture, while each test has its own editor and scratch file.
    std::function<void(test::EditorDriver&, const fs::path&)> openAndClose;
};
// GoogleTest finds this by the argument's type and prints the name in its messages in place of the
// struct's bytes.
void PrintTo(const Dialog& d, std::ostream* os) { *os << d.name; }

const Dialog kDialogs[] = {
    {"open_dialog", "txtDef",
     [](test::EditorDriver& editor, const fs::path& path) { editor.LoadThroughDialog(test::QPath(path)); }},
    {"open_dialog_cancelled", "txtHPL",
     [](test::EditorDriver& editor, const fs::path&) {
         // The first function opens the dialog and the second acts on it while it is open.
         EXPECT_TRUE(test::AnswerModal<QFileDialog>([&] { editor.Shortcut(Qt::Key_L); },
                                                    [](QFileDialog* dialog) {
                                                        // Escape once the user sees it active.
                                                        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
                                                        QTest::keyClick(dialog, Qt::Key_Escape);
                                                    }));
     }},
    {"warning", "txtAtk",
     [](test::EditorDriver& editor, const fs::path& path) {
         // No file of this name is put in the scratch directory, so the load fails and brings up
         // the warning.
         editor.ExpectWarning([&] { editor.window().LoadFile(test::QPath(path.parent_path() / "gone.st0")); });
     }},
    {"about", "txtMPR",
     [](test::EditorDriver& editor, const fs::path&) {
         EXPECT_TRUE(test::AnswerModal<AboutWindow>(
             [&] { editor.Find<QAction>("mnuFileAbout")->trigger(); },
             [](AboutWindow* about) { QTest::keyClick(about, Qt::Key_Escape); }));
     }},
    {"show_changes", "txtSoulL",
     [](test::EditorDriver& editor, const fs::path&) {
         // The edit goes into the same box that has the focus, so the place to come back to stays
         // the same.
         editor.Type("txtSoulL", "7");
         EXPECT_TRUE(test::AnswerModal<DifferencesWindow>(
             [&] { editor.Shortcut(Qt::Key_D); },
             [](DifferencesWindow* window) { QTest::keyClick(window->Table(), Qt::Key_Escape); }));
     }},
};

// Takes the loaded editor and its file from Heard, set up afresh for each dialog.
class AfterDialog : public Heard, public testing::WithParamInterface<Dialog> {};

TEST_P(AfterDialog, TheEditorIsActiveAgainWithTheFocusWhereItWas) {
    const Dialog& d = GetParam();
    editor.Activate();
    QWidget* box = editor.Find(d.box);
    box->setFocus();
    // Without this, a box that never took the focus could not be told from one that lost it to the
    // dialog.
    ASSERT_EQ(QApplication::focusWidget(), box);
    d.openAndClose(editor, path);
    // Nothing here activates the editor: a closed dialog leaves no window
    // active under the offscreen platform, as under some window managers.
    EXPECT_TRUE(Eventually([&] { return QApplication::activeWindow() == &editor.window(); }));
    EXPECT_EQ(QApplication::focusWidget(), box);
}

// The names become part of the test names, where GoogleTest takes only letters, digits and
// underscores and no name twice.
INSTANTIATE_TEST_SUITE_P(Dialogs, AfterDialog, testing::ValuesIn(kDialogs),
                         [](const testing::TestParamInfo<Dialog>& info) { return std::string(info.param.name); });

// Builds its own editor instead of using Heard, whose setup loads a file, because the first check
// needs the title before any load.
TEST(Title, NamesTheFileWithTheMarkExactlyWhileAValueIsMarked) {
    test::ScratchDir dir;
    const fs::path path = dir.File("slot.st0", test::MakePartyFile());
    test::EditorDriver editor;
    // Reads the title of the platform window, where Qt has already turned its placeholder for the
    // modified mark into a star or nothing.
    const auto title = [&] { return editor.window().windowHandle()->title(); };
    EXPECT_EQ(title(), "Quiltmere v1.0") << "before any load";
    editor.LoadThroughDialog(test::QPath(path));
    EXPECT_EQ(title(), "slot.st0 \u2014 Quiltmere v1.0");
    editor.Type("txtAtk", "77");
    EXPECT_EQ(title(), "slot.st0* \u2014 Quiltmere v1.0");
    EXPECT_TRUE(editor.window().isWindowModified());
    editor.Type("txtAtk", "24");  // the file's value again: nothing marked
    EXPECT_EQ(title(), "slot.st0 \u2014 Quiltmere v1.0");
    // Saving makes 26 the file's value, so the star goes without the box being changed back.
    editor.Type("txtDef", "26");
    editor.Save();
    EXPECT_EQ(title(), "slot.st0 \u2014 Quiltmere v1.0") << "saved";
    // A message box keeps the program's own title.
    QString boxTitle;
    EXPECT_TRUE(test::AnswerModal<QMessageBox>(
        [&] { editor.window().LoadFile(test::QPath(dir.path() / "gone.st0")); },
        [&](QMessageBox* box) {
            // Copied while the box is open, before Return closes it. The file slot.st0 is still
            // loaded at this point, yet its name must not appear here.
            boxTitle = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Return);
        }));
    EXPECT_EQ(boxTitle, "Quiltmere v1.0");
}

}  // namespace
}  // namespace quiltmere
