// Values that differ from the file are marked where they are shown: the
// control is tinted, its tooltip and accessible description say what the
// file holds, and the tab of the member (or the Misc. tab, for the inventory
// and the money) carries an icon, its caption unchanged. The marks follow
// edits, their undo and redo, the tab and slot on display, and saves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "Contrast.h"
#include "Marks.h"
#include "WebLinkLabel.h"

#include "EditorDriver.h"
#include "PartyFile.h"
#include "QtPath.h"

namespace quiltmere {
namespace {

using test::EditorDriver;

using test::kNoTabMarked;
using test::TabIcons;

// The tint is found by comparing the widget's Base colour with its parent's, so no colour is named
// here. The widget must have a parent, and a parent tinted the same way would hide the mark.
bool Tinted(const QWidget* w) {
    return w->palette().color(QPalette::Base) != w->parentWidget()->palette().color(QPalette::Base);
}

struct Edit {
    const char* name;
    std::function<void(EditorDriver&)> edit;
    const char* control;
    const char* inFile;  // the control's description once edited
    // Indexes the vector TabIcons gives, so it counts from zero while the captions count from one:
    // member 2, "Chr #2", is 1.
    int tab;             // 0 to 3 for the members, 4 for Misc.
};

void PrintTo(const Edit& e, std::ostream* os) { *os << e.name; }

// The party file's member 2 has Atk 34, Def 35, HP 200/1002, no ailment flag 4,
// held items 18 and 22; slot 3 holds item 43; the money is 123456.
const Edit kEdits[] = {
    {"byte_box", [](EditorDriver& e) { e.Type("txtAtk", "77"); }, "txtAtk", "In the file: 34", 1},
    {"word_box", [](EditorDriver& e) { e.Type("txtHPR", "468"); }, "txtHPR", "In the file: 1002", 1},
    {"clamped_box", [](EditorDriver& e) { e.Type("txtDef", "300"); }, "txtDef", "In the file: 35", 1},
    {"check_box", [](EditorDriver& e) { QTest::mouseClick(e.Find("chkAilments"), Qt::LeftButton); }, "chkAilments",
     "In the file: not checked (ailment byte 4)", 1},
    {"held_item", [](EditorDriver& e) { e.Choose("cboHItem(1)", "23-"); }, "cboHItem(1)", "In the file: 22-Eyedrop", 1},
    {"inventory_slot", [](EditorDriver& e) { e.ScrollToSlot(3); e.Choose("cboItem", "24-"); }, "cboItem",
     "In the file: 43-IceScyth", 4},
    {"money", [](EditorDriver& e) { e.Type("txtMoney", "500"); }, "txtMoney", "In the file: 123456", 4},
};

class MarkedEdit : public testing::TestWithParam<Edit> {
protected:
    // Member 2's tab is opened last, so the edits to the member boxes land on Chr #2 and their
    // rows expect tab 1. If the load failed, the assertion ends the test before its body runs.
    void SetUp() override {
        path = dir.File("marks.st0", test::MakePartyFile());
        editor.LoadThroughDialog(test::QPath(path));
        ASSERT_EQ(editor.window().CurrentFile(), test::QPath(path));
        editor.ClickTab(2);
    }

    // GetParam works only inside a TEST_P, so the TEST_F tests below find their controls by name.
    QWidget* Control() { return editor.Find(GetParam().control); }

    // Stands before the editor because members are destroyed in reverse order: the editor goes
    // first, while its directory object still exists.
    test::ScratchDir dir;
    std::filesystem::path path;
    EditorDriver editor;
};

TEST_P(MarkedEdit, IsMarkedThroughUndoAndRedoUntilSaved) {
    ASSERT_NE(Control(), nullptr);
    EXPECT_EQ(Control()->accessibleDescription().toStdString(), "") << "nothing differs after the load";
    EXPECT_EQ(TabIcons(editor), kNoTabMarked);

    GetParam().edit(editor);
    EXPECT_EQ(Control()->accessibleDescription().toStdString(), GetParam().inFile);
    EXPECT_EQ(Control()->toolTip().toStdString(), GetParam().inFile);
    EXPECT_TRUE(Tinted(Control()));
    // Starts from no marks and sets one, so the comparison also fails when a second tab gets an
    // icon.
    std::vector<bool> marked = kNoTabMarked;
    marked[static_cast<std::size_t>(GetParam().tab)] = true;
    EXPECT_EQ(TabIcons(editor), marked);
    EXPECT_EQ(editor.Find<QTabWidget>("tbsOptions")->tabText(1), "Chr #2") << "the caption stays";

    // One undo must take back the whole edit, even where several characters were typed, as in
    // "468".
    editor.Shortcut(Qt::Key_Z);
    EXPECT_EQ(Control()->accessibleDescription().toStdString(), "") << "undone: the file's value again";
    EXPECT_FALSE(Tinted(Control()));
    EXPECT_EQ(TabIcons(editor), kNoTabMarked);
    editor.Shortcut(Qt::Key_Y);
    EXPECT_EQ(Control()->accessibleDescription().toStdString(), GetParam().inFile) << "redone";
    EXPECT_TRUE(Tinted(Control()));
    EXPECT_EQ(TabIcons(editor), marked);

    // The edit is in force again after the redo, so the save has something to write. The control
    // keeps its new value; the marks go because the file now holds it too.
    editor.Save();
    EXPECT_EQ(Control()->accessibleDescription().toStdString(), "") << "what was saved is what the file holds";
    EXPECT_EQ(Control()->toolTip().toStdString(), "");
    EXPECT_FALSE(Tinted(Control()));
    EXPECT_EQ(TabIcons(editor), kNoTabMarked);
}

// GoogleTest builds the test names from these, so each must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Controls, MarkedEdit, testing::ValuesIn(kEdits),
                         [](const testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

// Takes over the loaded file and the open tab of member 2 for tests that have no parameter.
class Marks : public MarkedEdit {};

TEST_F(Marks, GoWhenTheValueIsBackToTheFilesAndFollowTheMemberOnDisplay) {
    editor.Type("txtAtk", "77");
    ASSERT_EQ(editor.Find("txtAtk")->accessibleDescription().toStdString(), "In the file: 34");

    editor.ClickTab(3);  // member 3 is as in the file
    EXPECT_EQ(editor.Find("txtAtk")->accessibleDescription().toStdString(), "");
    EXPECT_EQ(TabIcons(editor), (std::vector<bool>{false, true, false, false, false})) << "member 2 still differs";

    editor.ClickTab(2);
    EXPECT_EQ(editor.Find("txtAtk")->accessibleDescription().toStdString(), "In the file: 34");
    // Typed by hand, not undone: the mark depends on comparing the values, not on the history of
    // edits.
    editor.Type("txtAtk", "34");
    EXPECT_EQ(editor.Find("txtAtk")->accessibleDescription().toStdString(), "");
    EXPECT_EQ(TabIcons(editor), kNoTabMarked);
}

TEST_F(Marks, OfTheInventoryFollowTheSlotOnDisplay) {
    editor.ScrollToSlot(3);
    editor.Choose("cboItem", "24-");
    // The control's mark speaks for the slot on display, the tab's icon for the whole inventory.
    editor.ScrollToSlot(4);
    EXPECT_EQ(editor.Find("cboItem")->accessibleDescription().toStdString(), "") << "slot 4 is as in the file";
    EXPECT_EQ(TabIcons(editor), (std::vector<bool>{false, false, false, false, true})) << "slot 3 still differs";
    editor.ScrollToSlot(3);
    EXPECT_EQ(editor.Find("cboItem")->accessibleDescription().toStdString(), "In the file: 43-IceScyth");
}

TEST_F(Marks, OfAMoneyTextThatReadsAsTheFilesNumberAreNone) {
    // The text differs from "123456" but the number does not, so there is no mark. The second
    // entry, one higher, shows that this box can be marked at all.
    editor.Type("txtMoney", "0123456");
    EXPECT_EQ(editor.Find("txtMoney")->accessibleDescription().toStdString(), "") << "a save would write the same bytes";
    editor.Type("txtMoney", "123457");
    EXPECT_EQ(editor.Find("txtMoney")->accessibleDescription().toStdString(), "In the file: 123456");
}

// A colour scheme the desktop may give: Qt's light one, a dark one as
// colour-scheme tools make them, and Adwaita-Dark's where it is installed.
struct Scheme {
    const char* name;
    std::function<QPalette()> palette;
};

void PrintTo(const Scheme& s, std::ostream* os) { *os << s.name; }

QPalette DarkScheme() {
    QPalette dark(QColor(53, 53, 53));  // window and buttons; Qt derives the shades
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    return dark;
}

std::vector<Scheme> Schemes() {
    std::vector<Scheme> schemes{
        {"light", [] { return std::unique_ptr<QStyle>(QStyleFactory::create("Fusion"))->standardPalette(); }},
        {"dark", DarkScheme},
    };
    if (QStyleFactory::keys().contains("Adwaita-Dark")) {
        schemes.push_back(
            {"adwaita_dark", [] { return std::unique_ptr<QStyle>(QStyleFactory::create("Adwaita-Dark"))->standardPalette(); }});
    }
    return schemes;
}

// The application's palette for the fixture's lifetime. The windows take a
// new palette from a posted event, as they take the desktop's.
class SchemeInUse {
public:
    explicit SchemeInUse(const QPalette& palette) {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
    }
    ~SchemeInUse() {
        QApplication::setPalette(QPalette());
        QCoreApplication::processEvents();
    }
};

// Whether a drawn pixel shows the tint: its hue, at half its saturation or
// more (a style may draw a colour paler or in a gradient).
bool ShowsTint(const QColor& c, const QColor& tint) {
    const int hueApart = std::abs(c.hsvHue() - tint.hsvHue());
    return c.hsvHue() >= 0 && std::min(hueApart, 360 - hueApart) <= 15 && c.hsvSaturation() >= tint.hsvSaturation() / 2;
}

// Where a control shows its mark: a check box in its square, the others
// inside their frames.
QRect MarkArea(QWidget* control) {
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(check);
        return check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check).adjusted(2, 2, -2, -2);
    }
    return control->rect().adjusted(3, 3, -3, -3);
}

class MarkInScheme : public testing::TestWithParam<std::tuple<Edit, Scheme>> {
protected:
    void SetUp() override {
        editor.LoadThroughDialog(test::QPath(dir.File("marks.st0", test::MakePartyFile())));
        editor.ClickTab(2);
    }

    SchemeInUse scheme{std::get<1>(GetParam()).palette()};
    test::ScratchDir dir;
    EditorDriver editor;
};

// The tint shows on the control as it is drawn, over a quarter of it at
// least, and its value reads on it: the text's colour stands at 7:1 against
// the tint, and the drawn text's strongest pixel at 4.5:1 at least.
TEST_P(MarkInScheme, ShowsAndReads) {
    const Edit& edit = std::get<0>(GetParam());
    QWidget* control = editor.Find(edit.control);
    ASSERT_NE(control, nullptr);
    edit.edit(editor);
    ASSERT_EQ(control->accessibleDescription().toStdString(), edit.inFile);

    const QPalette shown = control->palette();
    const QColor tint = shown.color(QPalette::Base);
    EXPECT_GE(ContrastRatio(shown.color(QPalette::Text), tint), kEasilyReadableContrast);
    EXPECT_GE(ContrastRatio(shown.color(QPalette::ButtonText), shown.color(QPalette::Button)), kEasilyReadableContrast);

    const QImage drawn = control->grab().toImage();
    const QRect area = MarkArea(control);
    int tinted = 0;
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            tinted += ShowsTint(pixel, tint);
            strongest = std::max(strongest, ContrastRatio(pixel, tint));
        }
    }
    EXPECT_GE(tinted, area.width() * area.height() / 4) << "of " << area.width() * area.height() << " pixels tinted";
    EXPECT_GE(strongest, kReadableContrast) << "the value's strongest pixel";
}

INSTANTIATE_TEST_SUITE_P(Controls, MarkInScheme, testing::Combine(testing::ValuesIn(kEdits), testing::ValuesIn(Schemes())),
                         [](const testing::TestParamInfo<std::tuple<Edit, Scheme>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A scheme chosen while the program runs (a switch to a dark theme) brings
// the marks and the link colours that read in it.
TEST_F(Marks, AndTheLinkTakeTheColoursOfASchemeChosenWhileTheProgramRuns) {
    editor.Type("txtAtk", "77");
    QWidget* atk = editor.Find("txtAtk");
    auto* link = editor.Find<WebLinkLabel>("lblLink");
    ASSERT_NE(link, nullptr);
    const QColor lightTint = atk->palette().color(QPalette::Base);
    // The link takes its colour as it is painted, on what is painted behind
    // it: once the window has painted in the new scheme.
    const auto linkReads = [link] {
        return ContrastRatio(link->palette().color(QPalette::WindowText), link->palette().color(QPalette::Window)) >=
               kReadableContrast;
    };
    const auto linkIsOwnBlue = [link] { return link->palette().color(QPalette::WindowText) == QColor(0, 0, 192); };
    EXPECT_TRUE(QTest::qWaitFor(linkIsOwnBlue)) << "the link's own blue on a light window";
    {
        const SchemeInUse dark(DarkScheme());
        const QColor tint = atk->palette().color(QPalette::Base);
        EXPECT_NE(tint, lightTint);
        EXPECT_EQ(tint, MarkColoursIn(editor.window().palette()).tint);
        EXPECT_GE(ContrastRatio(atk->palette().color(QPalette::Text), tint), kEasilyReadableContrast);
        EXPECT_TRUE(QTest::qWaitFor(linkReads)) << link->palette().color(QPalette::WindowText).name().toStdString();
        EXPECT_TRUE(Tinted(atk));
    }
    EXPECT_EQ(atk->palette().color(QPalette::Base), lightTint) << "back to the light scheme";
    EXPECT_TRUE(QTest::qWaitFor(linkIsOwnBlue)) << link->palette().color(QPalette::WindowText).name().toStdString();
}

}  // namespace
}  // namespace quiltmere
