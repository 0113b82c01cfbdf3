// The bar that tells of the emulator's write inside the editor window: its
// keys work from inside a box and type nothing there, it takes its own room
// below the page and the panel (the window grows by it and shrinks back),
// a screen reader hears it, Merge is one step of the history, a choice
// stands until the file changes again, and every list fits on the screen.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "DifferencesWindow.h"
#include "EditorDriver.h"
#include "LayoutRequests.h"
#include "FileFollower.h"
#include "ChoiceWords.h"
#include "NoticeBar.h"
#include "OtherProgram.h"
#include "PartyFile.h"
#include "QtPath.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::ReadBytes;

using test::Eventually;

using test::SlotAt;
std::size_t InRecord(int member, std::size_t offset) { return test::RecordAt(member) + offset; }

// The fixture's member 1 has Atk 24 and Def 25, slot 3 holds 43 and the
// money is 123456.
class Bar : public testing::Test {
protected:
    void SetUp() override {
        path = dir.File("merge.st1", test::MakePartyFile());
        editor.LoadThroughDialog(test::QPath(path));
        ASSERT_EQ(editor.window().CurrentFile(), test::QPath(path));
    }

    NoticeBar* Shown() { return editor.ShownBar(); }
    QPushButton* Button(const char* name) { return editor.window().findChild<NoticeBar*>()->findChild<QPushButton*>(name); }
    QString Mark(const char* box) { return editor.Find(box)->accessibleDescription(); }
    QLineEdit* Box(const char* name) { return editor.Find<QLineEdit>(name); }

    // Atk edited to 77 with the focus left in its box; then the emulator
    // writes Def 5 and slot 3's item 99, and the bar comes up.
    void EditAndLetThemWrite() {
        editor.Type("txtAtk", "77");
        LetThemWrite();
    }
    void LetThemWrite() {
        Bytes theirs = ReadBytes(path);
        theirs[InRecord(1, field::Def)] = 5;
        theirs[SlotAt(3)] = 99;
        test::WriteBytes(path, theirs);
        ASSERT_TRUE(Eventually([&] { return Shown() != nullptr; })) << "the bar comes up";
        ASSERT_EQ(QApplication::focusWidget(), Box("txtAtk"));
    }

    // Ctrl+S; returns whether Save asked, answering Cancel.
    bool SaveAsks() {
        return test::AnswerModal<QMessageBox>([this] { editor.Save(); },
                                              [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    }

    test::ScratchDir dir;
    fs::path path;
    test::EditorDriver editor;
};

// Each of the bar's keys, pressed with the focus in a box.
struct BarKey {
    const char* name;
    Qt::Key key;
    const char* atk;  // what the boxes show afterwards
    const char* def;
    bool barStays;
    const char* undo;  // the Edit menu's Undo entry afterwards
};
void PrintTo(const BarKey& k, std::ostream* os) { *os << k.name; }

const BarKey kBarKeys[] = {
    {"alt_m_merges", Qt::Key_M, "77", "5", false, "&Undo Merge"},
    {"alt_r_reloads", Qt::Key_R, "24", "5", false, "&Undo Reload"},
    {"alt_k_keeps", Qt::Key_K, "77", "25", false, "&Undo Atk of Chr #1"},
    {"alt_d_lists", Qt::Key_D, "77", "25", true, "&Undo Atk of Chr #1"},
};

class BarKeys : public Bar, public testing::WithParamInterface<BarKey> {};

TEST_P(BarKeys, WorkFromInsideABoxAndTypeNothingThere) {
    const BarKey& k = GetParam();
    ASSERT_NO_FATAL_FAILURE(EditAndLetThemWrite());
    QLineEdit* box = Box("txtAtk");
    int listed = -1;
    const bool opened = test::AnswerModal<DifferencesWindow>(
        [&] {
            QTest::keyClick(box, k.key, Qt::AltModifier);
            // The button shows its press a moment before it acts.
            if (k.key == Qt::Key_D) {
                Eventually([&] { return listed >= 0; });
            } else {
                Eventually([&] { return Shown() == nullptr; });
            }
        },
        [&](DifferencesWindow* window) {
            listed = window->Table()->rowCount();
            QTest::keyClick(window->Table(), Qt::Key_Escape);
        });
    EXPECT_EQ(opened, k.key == Qt::Key_D);
    if (opened) {
        EXPECT_EQ(listed, 3) << "Atk, Def and slot 3 differ";
    }
    EXPECT_EQ(Shown() != nullptr, k.barStays);
    EXPECT_EQ(editor.Text("txtAtk").toStdString(), k.atk) << "no letter typed into the box";
    EXPECT_EQ(editor.Text("txtDef").toStdString(), k.def);
    EXPECT_EQ(editor.Find<QAction>("mnuEditUndo")->text().toStdString(), k.undo);
    EXPECT_EQ(editor.window().focusWidget(), box) << "the focus stays in the box";
}

INSTANTIATE_TEST_SUITE_P(Keys, BarKeys, testing::ValuesIn(kBarKeys),
                         [](const testing::TestParamInfo<BarKey>& info) { return std::string(info.param.name); });

TEST_F(Bar, HiddenItsKeysDoNothing) {
    editor.Type("txtAtk", "77");
    test::WriteInPlace(path, SlotAt(3), 99);
    ASSERT_TRUE(Eventually([&] { return Shown() != nullptr; }));
    QTest::mouseClick(Button("cmdKeep"), Qt::LeftButton);
    ASSERT_EQ(Shown(), nullptr);
    for (Qt::Key key : {Qt::Key_M, Qt::Key_R, Qt::Key_D, Qt::Key_C}) {
        const bool opened = test::AnswerModal(
            [&] {
                QTest::keyClick(Box("txtAtk"), key, Qt::AltModifier);
                QTest::qWait(200);  // longer than a button's press shows
            },
            QDialog::staticMetaObject, [](QWidget* modal) { modal->close(); });
        EXPECT_FALSE(opened) << "Alt+" << QKeySequence(key).toString().toStdString();
    }
    EXPECT_EQ(editor.window().Data().Items(3), 43) << "nothing merged or reloaded";
    EXPECT_EQ(editor.Find<QAction>("mnuEditUndo")->text(), "&Undo Atk of Chr #1");
}

TEST_F(Bar, ItsKeysAreNotTheMenus) {
    ASSERT_NO_FATAL_FAILURE(EditAndLetThemWrite());
    std::map<QKeySequence, QString> keys;
    for (QAction* menu : editor.window().menuBar()->actions()) {
        keys[QKeySequence::mnemonic(menu->text())] = menu->text();
    }
    // Every answer the window offers on the bar, shown or not.
    for (const char* name : {"cmdMerge", "cmdReload", "cmdKeep", "cmdDifferences", "cmdClose"}) {
        auto* answer = editor.window().findChild<QAction*>(name);
        ASSERT_NE(answer, nullptr) << name;
        const QKeySequence key = QKeySequence::mnemonic(answer->text());
        ASSERT_FALSE(key.isEmpty()) << name;
        EXPECT_EQ(keys.count(key), 0u) << name << " has the key of " << keys[key].toStdString();
        keys[key] = answer->text();
    }
}

TEST_F(Bar, TakesItsOwnRoomBelowThePageAndThePanelAndGivesItBack) {
    editor.Type("txtAtk", "77");  // its mark comes now, and may lay the tabs out anew
    QWidget* client = editor.Find("client");
    const QSize fixed = editor.window().size();
    const QPoint where = editor.window().pos();
    // Every control of the page and the panel, where it is in the window
    // (a list's popup is a window of its own, which the bar cannot cover).
    std::map<QWidget*, QRect> controls;
    for (QWidget* w : client->findChildren<QWidget*>()) {
        if (w->window() == &editor.window()) controls[w] = QRect(w->mapTo(&editor.window(), QPoint()), w->size());
    }

    ASSERT_NO_FATAL_FAILURE(LetThemWrite());
    NoticeBar* bar = Shown();
    EXPECT_TRUE(Eventually([&] { return editor.window().size() == fixed + QSize(0, bar->height()); }))
        << "the window grows by the bar's height: " << editor.window().height() << " against " << fixed.height()
        << " and " << bar->height();
    EXPECT_EQ(editor.window().pos(), where);
    const QRect barRect(bar->mapTo(&editor.window(), QPoint()), bar->size());
    EXPECT_GE(barRect.top(), client->mapTo(&editor.window(), QPoint()).y() + client->height()) << "below the client area";
    EXPECT_TRUE(editor.window().rect().contains(barRect)) << "and all of it in the window";
    for (const auto& [w, rect] : controls) {
        EXPECT_EQ(QRect(w->mapTo(&editor.window(), QPoint()), w->size()), rect) << w->objectName().toStdString() << " moved";
        EXPECT_FALSE(rect.intersects(barRect)) << w->objectName().toStdString() << " is covered";
    }
    for (const char* name : {"cmdMerge", "cmdReload", "cmdKeep", "cmdDifferences"}) {
        QPushButton* button = Button(name);
        EXPECT_TRUE(barRect.contains(QRect(button->mapTo(&editor.window(), QPoint()), button->size()))) << name;
    }

    QTest::mouseClick(Button("cmdKeep"), Qt::LeftButton);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(Eventually([&] { return editor.window().size() == fixed; })) << "the fixed size again";
    EXPECT_EQ(editor.window().focusWidget(), Box("txtAtk")) << "a click on the bar leaves the focus where it was";
}

// What a screen reader learns of the bar. (The alert it sends as it comes
// up needs a platform with an accessibility bridge; the offscreen one has
// none, so only the role and the words are looked at here.)
TEST_F(Bar, OnAWindowLowOnTheScreenStaysOnTheScreen) {
    const QRect screen = editor.window().screen()->availableGeometry();
    editor.window().move(editor.window().x(), screen.bottom() + 1 - editor.window().frameGeometry().height());
    ASSERT_TRUE(Eventually([&] { return editor.window().frameGeometry().bottom() == screen.bottom(); }));
    ASSERT_NO_FATAL_FAILURE(EditAndLetThemWrite());
    EXPECT_TRUE(Eventually([&] { return screen.contains(editor.window().frameGeometry()); }))
        << "the window moves up by the bar's height";
    EXPECT_EQ(editor.window().frameGeometry().bottom(), screen.bottom());
}

TEST_F(Bar, IsNewsToAScreenReader) {
    ASSERT_NO_FATAL_FAILURE(EditAndLetThemWrite());
    NoticeBar* bar = Shown();
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(spoken, nullptr);
    // Read out as it comes up (ScreenReaderTest.cpp has the events).
    EXPECT_EQ(spoken->role(), QAccessible::Notification);
    EXPECT_EQ(spoken->text(QAccessible::Name), "File Changed on Disk");
    EXPECT_EQ(spoken->text(QAccessible::Description), bar->Text());
    EXPECT_TRUE(bar->Text().startsWith("Another program, most often the emulator, changed merge.st1"))
        << bar->Text().toStdString();
}

TEST_F(Bar, ShowsTheInformationIconBesideItsNews) {
    ASSERT_NO_FATAL_FAILURE(EditAndLetThemWrite());
    // The one picture on the bar (looked up only once it shows).
    const QList<QLabel*> labels = Shown()->findChildren<QLabel*>();
    const auto icon = std::find_if(labels.begin(), labels.end(), [](QLabel* l) { return !l->pixmap().isNull(); });
    ASSERT_NE(icon, labels.end()) << "no icon on the bar";
    EXPECT_TRUE((*icon)->isVisible());
    EXPECT_GT((*icon)->width(), 0);
}

TEST_F(Bar, MergeIsOneStepThatUndoAndRedoTakeBackAndBring) {
    editor.Type("txtMoney", "999");
    editor.Type("txtAtk", "77");
    Bytes theirs = ReadBytes(path);
    theirs[InRecord(1, field::Atk)] = 50;  // changed there too
    theirs[InRecord(1, field::Def)] = 5;
    theirs[SlotAt(3)] = 99;
    test::WriteBytes(path, theirs);
    ASSERT_TRUE(Eventually([&] { return Shown() != nullptr; }));
    EXPECT_EQ(Shown()->Text().toStdString(),
              "Another program, most often the emulator, changed merge.st1: 3 values changed there. Merge keeps your 2 "
              "edits; 1 of them was changed there too. After Keep My Edits, saving would overwrite 4 values in the file.");

    QTest::keyClick(Box("txtAtk"), Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(Eventually([&] { return Shown() == nullptr; }));
    const auto shown = [this] {
        std::string s;
        for (const char* box : {"txtAtk", "txtDef", "txtMoney"}) {
            s += editor.Text(box).toStdString() + " [" + Mark(box).toStdString() + "] ";
        }
        return s;
    };
    const std::string merged = "77 [In the file: 50] 5 [] 999 [In the file: 123456] ";
    EXPECT_EQ(shown(), merged) << "the edits stay, marked against the file as it is now";
    EXPECT_EQ(editor.window().Data().Items(3), 99) << "their slot comes in";
    EXPECT_EQ(editor.Find<QAction>("mnuEditUndo")->text(), "&Undo Merge");

    editor.Shortcut(Qt::Key_Z);
    EXPECT_EQ(shown(), "77 [In the file: 50] 25 [In the file: 5] 999 [In the file: 123456] ") << "as before the merge";
    EXPECT_EQ(editor.window().Data().Items(3), 43);
    EXPECT_EQ(editor.Find<QAction>("mnuEditRedo")->text(), "&Redo Merge");
    EXPECT_EQ(editor.Find<QAction>("mnuEditUndo")->text(), "&Undo Atk of Chr #1") << "the edits' steps stay below it";

    editor.Shortcut(Qt::Key_Y);
    EXPECT_EQ(shown(), merged);
    EXPECT_EQ(editor.window().Data().Items(3), 99);

    // Save writes the merge without a question: the file has not changed
    // since.
    EXPECT_FALSE(SaveAsks());
    Bytes want = theirs;
    want[InRecord(1, field::Atk)] = 77;
    want[kMoneyOffset] = 0xE7, want[kMoneyOffset + 1] = 0x03, want[kMoneyOffset + 2] = 0x00;  // 999
    EXPECT_EQ(test::Differences(ReadBytes(path), want), "");
    EXPECT_EQ(shown(), "77 [] 5 [] 999 [] ");
}

// After any of the bar's answers, Save writes without asking, until the file
// changes again.
struct Choice {
    const char* name;
    const char* button;
    std::uint8_t atk, def;  // in the file after the save
};
void PrintTo(const Choice& c, std::ostream* os) { *os << c.name; }

const Choice kChoices[] = {
    {"merge", "cmdMerge", 77, 5},
    {"reload", "cmdReload", 24, 5},
    {"keep", "cmdKeep", 77, 25},
};

class AChoice : public Bar, public testing::WithParamInterface<Choice> {};

TEST_P(AChoice, StandsUntilTheFileChangesAgain) {
    ASSERT_NO_FATAL_FAILURE(EditAndLetThemWrite());
    QTest::mouseClick(Button(GetParam().button), Qt::LeftButton);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(SaveAsks()) << "nothing is asked twice about the same contents";
    const Bytes saved = ReadBytes(path);
    EXPECT_EQ(saved[InRecord(1, field::Atk)], GetParam().atk);
    EXPECT_EQ(saved[InRecord(1, field::Def)], GetParam().def);

    // Another write after the save, with an edit: the bar again, and Save
    // asks while it is unanswered.
    editor.Type("txtAtk", "78");
    test::WriteInPlace(path, InRecord(1, field::Def), 6);
    ASSERT_TRUE(Eventually([&] { return Shown() != nullptr; })) << "the bar comes again";
    EXPECT_TRUE(SaveAsks());
    EXPECT_EQ(ReadBytes(path)[InRecord(1, field::Atk)], GetParam().atk) << "Cancel wrote nothing";
}

INSTANTIATE_TEST_SUITE_P(Choices, AChoice, testing::ValuesIn(kChoices),
                         [](const testing::TestParamInfo<Choice>& info) { return std::string(info.param.name); });

TEST_F(Bar, AboutAGoneFileWithNothingEditedSaysNothingOfEditsAndOffersClose) {
    fs::remove(path);
    ASSERT_TRUE(Eventually([&] { return Shown() != nullptr; })) << "the bar comes up";
    EXPECT_EQ(Shown()->Text(), QStringLiteral("\"%1\" can no longer be read as a state file: the file does not exist.")
                                   .arg(QDir::toNativeSeparators(test::QPath(path))));
    for (const char* name : {"cmdMerge", "cmdReload", "cmdKeep", "cmdDifferences"}) {
        EXPECT_EQ(Button(name), nullptr) << name << " is not offered";
    }
    ASSERT_TRUE(Button("cmdClose")->isVisible());
    editor.Activate();
    QTest::keyClick(editor.window().focusWidget(), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(Eventually([&] { return Shown() == nullptr; }));
}

// --- Lists that fit on the screen.

// `count` differences of every kind, a third of them conflicts.
std::vector<CheckRow> TableOf(int count) {
    std::vector<ValueChoice> rows;
    for (int i = 0; i < count; ++i) {
        Difference d;
        switch (i % 4) {
            case 0: d = {Difference::Kind::Field, 1 + i % 4, Field::HeldItem2, 0, i % 256, (i + 7) % 256}; break;
            case 1: d = {Difference::Kind::Field, 1 + i % 4, Field::HPR, 0, -i, 1000 + i}; break;
            case 2: d = {Difference::Kind::Slot, 0, {}, 1 + i % 32, i % 256, (i * 3) % 256}; break;
            default: d = {Difference::Kind::Money, 0, {}, 0, 16'777'215 - i, i}; break;
        }
        rows.push_back({{d, i % 3 == 0, i, i % 2 == 0}, i % 5 == 0});
    }
    return ChoiceWords::ChoiceTable(rows);
}

struct ListSize {
    const char* name;
    int count;
};
void PrintTo(const ListSize& s, std::ostream* os) { *os << s.name; }
const ListSize kListSizes[] = {{"one", 1}, {"three_hundred", 300}};

class ListsFit : public testing::TestWithParam<ListSize> {};

TEST_P(ListsFit, TheDifferencesWindowOnTheScreenScrollingAndClosingWithEscape) {
    test::EditorDriver editor;
    const int count = GetParam().count;
    DifferencesWindow window(ChoiceWords::DifferencesTitle("slot.st0"), ChoiceWords::DifferencesNote(),
                             ChoiceWords::DifferenceHeaders(), TableOf(count), &editor.window());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.frameGeometry()))
        << window.frameGeometry().width() << "x" << window.frameGeometry().height() << "+" << window.frameGeometry().x()
        << "+" << window.frameGeometry().y() << " on " << screen.width() << "x" << screen.height();
    QTableWidget* table = window.Table();
    EXPECT_EQ(table->rowCount(), count);
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible()) << "every column shows";
    EXPECT_EQ(table->verticalScrollBar()->isVisible(), count > 1) << "the rows scroll when there are many";
    // The first row, and the last once scrolled to, show whole.
    EXPECT_TRUE(table->viewport()->rect().contains(table->visualRect(table->model()->index(0, 0))));
    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(table->currentRow(), count - 1);
    EXPECT_TRUE(table->viewport()->rect().contains(table->visualRect(table->model()->index(count - 1, 0))));

    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible()) << "Escape closes it";
}

INSTANTIATE_TEST_SUITE_P(Counts, ListsFit, testing::ValuesIn(kListSizes),
                         [](const testing::TestParamInfo<ListSize>& info) { return std::string(info.param.name); });

// A whole new state from the emulator beside an edit: every shown value
// differs. The Differences window and Save's question both stay on the
// screen, and the question's details hold every difference.
TEST_F(Bar, ListsOfAWholeNewStateFit) {
    editor.Type("txtAtk", "77");
    Bytes theirs = test::MakeStateBytes(600, 11);
    test::WriteBytes(path, theirs);
    ASSERT_TRUE(Eventually([&] { return Shown() != nullptr; }));
    const QRect screen = editor.window().screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(editor.window().frameGeometry())) << "the window with its bar";

    int rows = 0;
    ASSERT_TRUE(test::AnswerModal<DifferencesWindow>(
        [&] { QTest::mouseClick(Button("cmdDifferences"), Qt::LeftButton); },
        [&](DifferencesWindow* window) {
            rows = window->Table()->rowCount();
            const QRect g = window->frameGeometry();
            EXPECT_TRUE(screen.contains(g)) << g.width() << "x" << g.height() << "+" << g.x() << "+" << g.y() << " on "
                                            << screen.width() << "x" << screen.height() << "+" << screen.x() << "+"
                                            << screen.y();
            QTest::keyClick(window->Table(), Qt::Key_Escape);
        }));
    EXPECT_GT(rows, 100);

    QString details;
    ASSERT_TRUE(test::AnswerModal<QMessageBox>([this] { editor.Save(); }, [&](QMessageBox* box) {
        EXPECT_TRUE(screen.contains(box->frameGeometry())) << box->frameGeometry().height() << " high";
        details = box->detailedText();
        QTest::keyClick(box, Qt::Key_Escape);
    }));
    EXPECT_EQ(details.count(u'\n') + 1, rows) << "every difference behind Show Details";
}

// The bar takes a text, an icon and the window's actions: a button for each,
// named and worded as its action, whose click triggers it. Told the same
// again, it changes nothing and asks for no layout; other words do.
TEST(NoticeBarItself, ShowsTheActionsItIsGivenAndLaysOutOnlyWhatChanged) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* bar = new NoticeBar(&window);
    column->addWidget(bar);
    QAction first(QStringLiteral("&First"), &window);
    first.setObjectName("cmdFirst");
    QAction second(QStringLiteral("&Second"), &window);
    second.setObjectName("cmdSecond");
    QSignalSpy chosen(&second, &QAction::triggered);
    const QIcon icon = window.style()->standardIcon(QStyle::SP_MessageBoxInformation);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_TRUE(bar->Tell("News.", icon, {&first, &second}));
    auto* button = bar->findChild<QPushButton*>("cmdSecond");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "&Second");

    // Layouts asked for anywhere in the window.
    test::LayoutRequests layouts(&window);
    // Laid out for the first news, a layout at a time, first.
    layouts.Settle();
    EXPECT_FALSE(bar->Tell("News.", icon, {&first, &second})) << "nothing changed";
    QApplication::processEvents();
    EXPECT_EQ(layouts.Count(), 0);
    EXPECT_TRUE(bar->Tell("Other news, at greater length than before, to take another line or two in the bar.", icon,
                          {&first}));
    QApplication::processEvents();
    EXPECT_GT(layouts.Count(), 0);
    EXPECT_EQ(bar->findChild<QPushButton*>("cmdSecond"), nullptr) << "an answer no longer offered goes";

    bar->Tell("News.", icon, {&first, &second});
    QTest::mouseClick(bar->findChild<QPushButton*>("cmdSecond"), Qt::LeftButton);
    EXPECT_EQ(chosen.count(), 1) << "a click triggers the action";
}

}  // namespace
}  // namespace quiltmere
