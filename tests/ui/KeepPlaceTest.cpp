// A reload or a merge keeps the user's place: the box with the focus keeps
// it, a box whose whole text was selected has its new text wholly selected
// (so that typing still replaces it), and a box whose text did not change
// keeps its cursor and selection. Whether the reload came by itself
// (nothing edited) or by File > Reload, or the bar's Merge took the file in.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "EditorDriver.h"
#include "MoneyCodec.h"
#include "OtherProgram.h"
#include "PartyFile.h"
#include "QtPath.h"
#include "StateLayout.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

// Chr #1's Atk is 24, its HP (left) 100 and the money 123456 in the fixture.
constexpr std::size_t kAtk = kPartyOffset + 26;
constexpr std::size_t kDef = kPartyOffset + 44;

struct PlaceCase {
    const char* name;
    const char* box;
    // What the user does in the box before the file changes.
    std::function<void(QLineEdit*)> place;
    // What the other program writes.
    std::function<void(Bytes&)> write;
    // The box after the reload: its text, the selected part, the cursor.
    const char* text;
    const char* selected;
    int cursor;
    // What the next keys typed make of it.
    const char* typed;
    const char* thenShows;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

void SelectAll(QLineEdit* box) { QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); }
void SecondPlace(QLineEdit* box) {
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Right);
}
void FirstCharacterSelected(QLineEdit* box) {
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
}
void Money(Bytes& bytes, std::uint32_t value) {
    const auto money = MoneyToBytes(value);
    std::copy(money.begin(), money.end(), bytes.begin() + kMoneyOffset);
}

const PlaceCase kPlaces[] = {
    {"money_wholly_selected", "txtMoney", SelectAll, [](Bytes& b) { Money(b, 777); }, "777", "777", 3, "5", "5"},
    {"atk_wholly_selected", "txtAtk", SelectAll, [](Bytes& b) { b[kAtk] = 123; }, "123", "123", 3, "5", "5"},
    {"cursor_kept_where_unchanged", "txtHPL", SecondPlace, [](Bytes& b) { b[kDef] = 7; }, "100", "", 1, "5", "1500"},
    {"selection_kept_where_unchanged", "txtHPL", FirstCharacterSelected, [](Bytes& b) { b[kAtk] = 9; }, "100", "1", 1,
     "5", "500"},
    {"money_cursor_kept_where_unchanged", "txtMoney", SecondPlace, [](Bytes& b) { b[kAtk] = 9; }, "123456", "", 1, "9",
     "1923456"},
    {"wholly_selected_and_unchanged", "txtMoney", SelectAll, [](Bytes& b) { b[kDef] = 7; }, "123456", "123456", 6,
     "5", "5"},
};

enum class How { ByItself, FileReload, Merge };
struct Way {
    const char* name;
    How how;
};

class KeepPlace : public testing::TestWithParam<std::tuple<Way, PlaceCase>> {
protected:
    void SetUp() override {
        path = dir.File("place.st1", test::MakePartyFile());
        editor.LoadThroughDialog(test::QPath(path));
        ASSERT_EQ(editor.window().CurrentFile(), test::QPath(path));
    }

    test::ScratchDir dir;
    fs::path path;
    test::EditorDriver editor;
};

TEST_P(KeepPlace, AReloadKeepsTheFocusTheSelectionAndTheCursor) {
    const auto& [way, c] = GetParam();
    auto* box = editor.Find<QLineEdit>(c.box);
    ASSERT_NE(box, nullptr);
    // An edit of a value that the file's change leaves alone: the bar asks.
    if (way.how == How::Merge) editor.Type("txtMDefR", "9");
    editor.Activate();
    box->setFocus();
    c.place(box);

    Bytes theirs = test::ReadBytes(path);
    c.write(theirs);
    test::WriteBytes(path, theirs);
    auto* undo = editor.Find<QAction>("mnuEditUndo");
    switch (way.how) {
    case How::ByItself:
        // Taken in at once, in the controls by the time the window paints.
        ASSERT_TRUE(test::Eventually([&] { return undo->text() == "&Undo Reload" && editor.ShowsWhatItHolds(); }))
            << "the write is shown";
        break;
    case How::FileReload:
        // Pressed before the editor has looked at the write by itself.
        QTest::keyClick(box, Qt::Key_F5);
        ASSERT_EQ(undo->text(), "&Undo Reload");
        break;
    case How::Merge:
        ASSERT_TRUE(test::Eventually([&] { return editor.ShownBar() != nullptr; })) << "the bar tells of the write";
        QTest::keyClick(box, Qt::Key_M, Qt::AltModifier);
        // The button shows its press a moment before it acts.
        ASSERT_TRUE(test::Eventually([&] { return undo->text() == "&Undo Merge"; }));
        EXPECT_EQ(editor.Text("txtMDefR"), "9") << "the edit stays";
        break;
    }

    EXPECT_EQ(QApplication::focusWidget(), box) << "the box keeps the focus";
    EXPECT_EQ(box->text().toStdString(), c.text);
    EXPECT_EQ(box->selectedText().toStdString(), c.selected);
    EXPECT_EQ(box->cursorPosition(), c.cursor);
    QTest::keyClicks(box, QString::fromLatin1(c.typed));
    EXPECT_EQ(box->text().toStdString(), c.thenShows);
}

void PrintTo(const Way& w, std::ostream* os) { *os << w.name; }
const Way kWays[] = {{"by_itself", How::ByItself}, {"file_reload", How::FileReload}, {"merge", How::Merge}};

INSTANTIATE_TEST_SUITE_P(Places, KeepPlace, testing::Combine(testing::ValuesIn(kWays), testing::ValuesIn(kPlaces)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace quiltmere
