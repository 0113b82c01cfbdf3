// Finding an item by name in the three item lists, closed and open: letters
// match the name after the number and the hyphen, in any case, from the
// current entry on and round the end; a search that begins with a digit
// matches the whole entry; a pause starts a new search.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <functional>

#include "EditorDriver.h"
#include "PartyFile.h"
#include "QtPath.h"

namespace quiltmere {
namespace {

using test::EditorDriver;
using test::ScratchDir;

// Longer than any test takes between two keys: no pause.
constexpr int kNoPause = 60000;

struct ListCase {
    const char* list;
    std::function<int(const PartyData&)> stored;  // the id the list stands for (member 1, slot 1)
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.list; }

const ListCase kLists[] = {
    {"cboItem", [](const PartyData& d) { return int{d.Items(1)}; }},
    {"cboHItem(0)", [](const PartyData& d) { return int{d.Chars(1).HeldItem1}; }},
    {"cboHItem(1)", [](const PartyData& d) { return int{d.Chars(1).HeldItem2}; }},
};

class ItemSearch : public testing::TestWithParam<ListCase> {
protected:
    void SetUp() override {
        editor.LoadThroughDialog(test::QPath(dir.File("search.st0", test::MakePartyFile())));
        list = editor.Find<QComboBox>(GetParam().list);
        ASSERT_NE(list, nullptr);
        editor.Activate();
        list->setFocus();
    }

    void TearDown() override { QApplication::setKeyboardInputInterval(interval); }

    // Types `keys` into `target` as one search that begins after a pause:
    // the keyboard interval is made short for the first key and long for
    // the others, so that no test waits for the platform's interval.
    static void TypeSearch(QWidget* target, const QString& keys) {
        QApplication::setKeyboardInputInterval(1);
        QTest::qWait(5);
        QTest::keyClicks(target, keys.left(1));
        QApplication::setKeyboardInputInterval(kNoPause);
        QTest::keyClicks(target, keys.mid(1));
    }

    QAbstractItemView* OpenList() {
        QTest::keyClick(list, Qt::Key_F4);
        QAbstractItemView* view = list->view();
        EXPECT_TRUE(view->isVisible()) << "F4 opens the list";
        return view;
    }

    const int interval = QApplication::keyboardInputInterval();
    ScratchDir dir;
    EditorDriver editor;
    QComboBox* list = nullptr;
};

// From the entry at `from`, the search `typed` selects the entry at `selects`.
struct SearchCase {
    int from;
    const char* typed;
    int selects;
};

const SearchCase kSearches[] = {
    {0, "elix", 24},    // "24-Elixer"
    {24, "mith", 51},   // "51-Mithril", the first after "24-Elixer"
    {51, "mith", 51},   // the current entry matches
    {52, "mith", 60},   // "60-Mithril"
    {243, "mith", 4},   // round the end to "4-Mithril": "242-Mithril" lies before
    {15, "HIR", 251},   // "251-hiryuu", in any case
    {0, "eLiX", 24},
    {0, "24-E", 24},    // a search that begins with a digit matches the whole entry
    {30, "2", 200},     // "200-Ston"
    {24, "zz", 24},     // no name matches: the selection stays
    {24, "?", 15},      // "15-???"
};

TEST_P(ItemSearch, TypingIntoTheClosedListSelectsByName) {
    for (const SearchCase& c : kSearches) {
        TypeSearch(list, QStringLiteral("%1-").arg(c.from));
        ASSERT_EQ(list->currentIndex(), c.from);
        TypeSearch(list, QString::fromLatin1(c.typed));
        EXPECT_EQ(list->currentIndex(), c.selects) << "\"" << c.typed << "\" from " << c.from;
        EXPECT_EQ(GetParam().stored(editor.window().Data()), c.selects) << "\"" << c.typed << "\" from " << c.from;
    }
}

TEST_P(ItemSearch, TypingIntoTheOpenListSelectsByName) {
    for (const SearchCase& c : kSearches) {
        TypeSearch(list, QStringLiteral("%1-").arg(c.from));
        ASSERT_EQ(list->currentIndex(), c.from);
        QAbstractItemView* view = OpenList();
        TypeSearch(view, QString::fromLatin1(c.typed));
        EXPECT_EQ(view->currentIndex().row(), c.selects) << "\"" << c.typed << "\" from " << c.from;
        EXPECT_EQ(list->currentIndex(), c.from) << "nothing is chosen while the list is open";
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_FALSE(view->isVisible());
        EXPECT_EQ(list->currentIndex(), c.selects) << "\"" << c.typed << "\" from " << c.from << ", then Return";
        EXPECT_EQ(GetParam().stored(editor.window().Data()), c.selects);
    }
}

TEST_P(ItemSearch, APauseStartsANewSearch) {
    TypeSearch(list, "24-");
    TypeSearch(list, "mi");
    EXPECT_EQ(list->currentText(), "45-Mirror");
    QTest::keyClick(list, Qt::Key_T);
    EXPECT_EQ(list->currentText(), "51-Mithril") << "\"mit\" without a pause";

    TypeSearch(list, "24-");
    TypeSearch(list, "mi");
    TypeSearch(list, "t");
    EXPECT_EQ(list->currentText(), "77-Trident") << "\"t\" after a pause, from \"45-Mirror\"";

    // And in the open list.
    TypeSearch(list, "24-");
    QAbstractItemView* view = OpenList();
    TypeSearch(view, "mi");
    TypeSearch(view, "t");
    EXPECT_EQ(view->currentIndex().data().toString(), "77-Trident");
    QTest::keyClick(view, Qt::Key_Escape);
}

TEST_P(ItemSearch, ASelectionByTypingIsOneStep) {
    const int before = list->currentIndex();
    // In the inventory list "e" selects "71-Evil" after "41-DrgnBean", then
    // "el" goes round to "24-Elixer": two selections, one step.
    TypeSearch(list, "elix");
    ASSERT_EQ(list->currentIndex(), 24);
    EXPECT_EQ(GetParam().stored(editor.window().Data()), 24);
    editor.Shortcut(Qt::Key_Z);
    EXPECT_EQ(list->currentIndex(), before);
    EXPECT_EQ(GetParam().stored(editor.window().Data()), before);
    EXPECT_FALSE(editor.Find<QAction>("mnuEditUndo")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Lists, ItemSearch, testing::ValuesIn(kLists), [](const auto& info) {
    std::string name = info.param.list;
    std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
    return name;
});

}  // namespace
}  // namespace quiltmere
