// The character page against the bytes of the file: each of the 24 boxes
// shows exactly its own field of the member on display and typing into it
// changes exactly that field's bytes of that member, and each caption stands
// beside the boxes it names. The field offsets are written out here from the
// file format, not taken from the program, so that a box bound to the wrong
// field cannot agree with itself.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <algorithm>
#include <string>

#include "DesktopStyle.h"
#include "UnderLanguage.h"
#include "EditorDriver.h"
#include "PartyFile.h"
#include "QtPath.h"
#include "StateFixture.h"
#include "Twips.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::Differences;
using test::EditorDriver;
using test::QPath;
using test::ReadBytes;
using test::ScratchDir;

using test::RecordAt;

struct BoxField {
    const char* box;
    std::size_t offset;  // within the member's record
    int width;           // 1: unsigned byte; 2: signed 16-bit, little-endian
};

// Both halves of every statistic. Int comes before Vit in the record, and the
// left and right values of Pwr to M P. lie 17 bytes apart.
constexpr BoxField kBoxes[] = {
    {"txtHPL", 10, 2},   {"txtHPR", 12, 2},   {"txtMPL", 14, 2},   {"txtMPR", 16, 2},
    {"txtPwrL", 18, 1},  {"txtPwrR", 35, 1},  {"txtAglL", 19, 1},  {"txtAglR", 36, 1},
    {"txtVitL", 21, 1},  {"txtVitR", 38, 1},  {"txtIntL", 20, 1},  {"txtIntR", 37, 1},
    {"txtSoulL", 22, 1}, {"txtSoulR", 39, 1}, {"txtM_PL", 23, 1},  {"txtM_PR", 40, 1},
    {"txtHitL", 24, 1},  {"txtHitR", 25, 1},  {"txtAtk", 26, 1},   {"txtDef", 44, 1},
    {"txtEvdL", 45, 1},  {"txtEvdR", 46, 1},  {"txtMDefL", 47, 1}, {"txtMDefR", 48, 1},
};

int Stored(const Bytes& file, int member, const BoxField& f) {
    const std::size_t at = RecordAt(member) + f.offset;
    if (f.width == 1) return file[at];
    return static_cast<std::int16_t>(file[at] | (file[at + 1] << 8));
}

void Poke(Bytes& file, int member, const BoxField& f, int value) {
    const std::size_t at = RecordAt(member) + f.offset;
    const auto bits = static_cast<std::uint16_t>(value);
    file[at] = static_cast<std::uint8_t>(bits & 0xFF);
    if (f.width == 2) file[at + 1] = static_cast<std::uint8_t>(bits >> 8);
}

// A value for every field of every member, none equal to another: bytes 104
// to 195, words of four digits; the record's other bytes hold 200 and more,
// so that a box showing a neighbouring byte cannot show the right number.
int FixtureValue(int member, std::size_t box) {
    const int k = static_cast<int>(box);
    if (kBoxes[box].width == 1) return 100 + 24 * (member - 1) + k;
    return (k % 2 == 0 ? 1 : -1) * (1000 * member + 111 * (k + 1));
}

Bytes MakeBindingFile() {
    Bytes file = test::MakeStateBytes(1024, 5);
    for (int m = 1; m <= 4; ++m) {
        for (std::size_t i = 0; i < 68; ++i) file[RecordAt(m) + i] = static_cast<std::uint8_t>(200 + (i * 7 + m) % 56);
        file[RecordAt(m)] = 0;                                     // no ailments
        file[RecordAt(m) + 33] = static_cast<std::uint8_t>(10 + m);  // held items
        file[RecordAt(m) + 34] = static_cast<std::uint8_t>(20 + m);
        for (std::size_t b = 0; b < std::size(kBoxes); ++b) Poke(file, m, kBoxes[b], FixtureValue(m, b));
    }
    file[28] = 0x40, file[29] = 0xE2, file[30] = 0x01;  // money 123456
    return file;
}

void ExpectShows(EditorDriver& editor, const Bytes& file, int member) {
    for (const BoxField& f : kBoxes) {
        EXPECT_EQ(editor.Text(f.box).toStdString(), std::to_string(Stored(file, member, f))) << f.box << " on tab Chr #" << member;
    }
}

class PageBinding : public testing::Test {
protected:
    ScratchDir dir;
    Bytes original = MakeBindingFile();
    fs::path path = dir.File("binding.st0", original);
    EditorDriver editor;
};

TEST_F(PageBinding, EachBoxShowsAndEditsExactlyItsOwnFieldOfTheMemberOnDisplay) {
    editor.LoadThroughDialog(QPath(path));
    for (int member : {2, 4, 3, 1}) {
        editor.ClickTab(member);
        ExpectShows(editor, original, member);
    }

    // Member 2: each box in turn gets a new value, the file is saved, and
    // exactly that field's bytes of member 2 have changed since the last save.
    constexpr int kMember = 2;
    editor.ClickTab(kMember);
    Bytes expected = original;
    for (std::size_t b = 0; b < std::size(kBoxes); ++b) {
        const BoxField& f = kBoxes[b];
        // Bytes of 14 to 33; words of the other sign, so both of their bytes change.
        const int typed = f.width == 1 ? 10 + static_cast<int>(b) : -FixtureValue(kMember, b) / 7;
        Poke(expected, kMember, f, typed);
        ASSERT_NE(Stored(expected, kMember, f), Stored(original, kMember, f)) << f.box;
        if (f.width == 2) {
            const std::size_t at = RecordAt(kMember) + f.offset;
            ASSERT_TRUE(expected[at] != original[at] && expected[at + 1] != original[at + 1]) << f.box;
        }

        editor.Type(f.box, QString::number(typed));
        EXPECT_EQ(editor.Text(f.box), QString::number(typed)) << f.box;
        editor.Save();
        EXPECT_EQ(Differences(ReadBytes(path), expected), "") << "after typing " << typed << " into " << f.box;
    }
}

TEST_F(PageBinding, ALoadShowsTheMemberOfTheSelectedTabAndEditsLandThere) {
    // The tab is chosen before anything is loaded.
    editor.ClickTab(3);
    editor.LoadThroughDialog(QPath(path));
    EXPECT_EQ(editor.Find<QTabWidget>("tbsOptions")->currentIndex(), 2);
    ExpectShows(editor, original, 3);

    editor.Type("txtAtk", "7");
    editor.Save();
    Bytes expected = original;
    expected[RecordAt(3) + 26] = 7;
    EXPECT_EQ(Differences(ReadBytes(path), expected), "") << "Atk of member 3";

    // A later load, with another tab selected, shows that tab's member.
    test::WriteBytes(path, original);
    editor.ClickTab(4);
    editor.LoadThroughDialog(QPath(path));
    ExpectShows(editor, original, 4);
    editor.Type("txtMPR", "-9");
    editor.Save();
    expected = original;
    expected[RecordAt(4) + 16] = 0xF7, expected[RecordAt(4) + 17] = 0xFF;
    EXPECT_EQ(Differences(ReadBytes(path), expected), "") << "MP right of member 4";
}

// The captions of the page and of the money box, where the window's layout
// puts them (twips), and the control each one names. The statistics'
// captions are the game's, in every language; the others are the window's
// language's (the English here, through its translation).
struct Caption {
    const char* label;
    const char* text;
    int left, top;
    const char* names;     // the first control on the caption's row after it
    const char* context;   // of its translation, where `text` is a caption without its colon; none for the game's own
};

constexpr char kNames[] = "ValueNames";
constexpr Caption kCaptions[] = {
    {"Label1(0)", "HP:", 0, 0, "txtHPL", nullptr},
    {"Label2", "MP:", 2160, 0, "txtMPL", nullptr},
    {"Label1(1)", "Pwr:", 0, 720, "txtPwrL", nullptr},
    {"Label1(5)", "Soul:", 2040, 720, "txtSoulL", nullptr},
    {"Label1(9)", "MDef:", 3840, 720, "txtMDefL", nullptr},
    {"Label1(2)", "Agl:", 0, 1080, "txtAglL", nullptr},
    {"Label1(6)", "M P.:", 2040, 1080, "txtM_PL", nullptr},
    {"Label1(10)", "Atk:", 3840, 1080, "txtAtk", nullptr},
    {"Label1(3)", "Vit:", 0, 1440, "txtVitL", nullptr},
    {"Label1(7)", "Hit %:", 2040, 1440, "txtHitL", nullptr},
    {"Label1(11)", "Def:", 3840, 1440, "txtDef", nullptr},
    {"Label1(4)", "Int:", 0, 1800, "txtIntL", nullptr},
    {"Label1(8)", "Evd:", 2040, 1800, "txtEvdL", nullptr},
    {"Label1(12)", "Held Item #1", 0, 2520, "cboHItem(0)", kNames},
    {"Label1(13)", "Held Item #2", 2760, 2520, "cboHItem(1)", kNames},
    {"Label3", "Money", 120, 480, "txtMoney", kNames},
};

// The caption as the window's language words it.
std::string Shown(const Caption& c) {
    if (c.context == nullptr) return c.text;
    return QCoreApplication::translate(c.context, "%1:", "a caption before its control")
        .arg(QCoreApplication::translate(c.context, c.text))
        .toStdString();
}

// The caption a user reads for a control: the nearest label to its left
// whose row it shares.
const QLabel* CaptionOf(const QWidget* control) {
    const QLabel* nearest = nullptr;
    for (const QLabel* label : control->parentWidget()->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly)) {
        const bool sameRow = label->y() < control->geometry().bottom() && control->y() < label->geometry().bottom();
        if (sameRow && label->x() < control->x() && (nearest == nullptr || label->x() > nearest->x())) nearest = label;
    }
    return nearest;
}

// The captions under each desktop style installed, in each language.
class Captions : public test::UnderStyleAndLanguage, public PageBinding {};

TEST_P(Captions, EachStandsBesideTheControlItNames) {
    for (const Caption& c : kCaptions) {
        const auto* label = editor.Find<QLabel>(c.label);
        const auto* control = editor.Find<QWidget>(c.names);
        if (label == nullptr || control == nullptr) continue;
        EXPECT_EQ(label->text().toStdString(), Shown(c)) << c.label;
        if (c.context != nullptr && Language() != QLatin1String("en")) {
            EXPECT_NE(label->text().toStdString(), c.text) << c.label << " is not in the window's language";
        }
        EXPECT_EQ(label->pos(), QPoint(Px(c.left), Px(c.top))) << c.label;
        const QLabel* read = CaptionOf(control);
        EXPECT_EQ(read != nullptr ? read->text().toStdString() : std::string(), Shown(c)) << "the caption beside " << c.names;
    }
    EXPECT_EQ(editor.Find<QCheckBox>("chkAilments")->text(), QCoreApplication::translate(kNames, "No Ailments"));
}

// Each caption, drawn in the window's font, fits in its label and ends before
// the box it names, and the check box's text fits beside its square. The
// layout is measured for the window's font (WindowFonts.h), whose metric twin
// stands in where it is missing; a wider fallback font cuts "No Ailments" and
// runs "Hit %:" under its box. A language whose words are longer has shorter
// ones of the same sense, never a smaller font.
TEST_P(Captions, EachFitsBeforeItsBox) {
    for (const Caption& c : kCaptions) {
        const auto* label = editor.Find<QLabel>(c.label);
        const auto* control = editor.Find<QWidget>(c.names);
        if (label == nullptr || control == nullptr) continue;
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25) << c.label;
        const int advance = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(advance, label->contentsRect().width()) << Shown(c) << " is cut off in its label";
        EXPECT_LT(label->x() + advance, control->x()) << Shown(c) << " reaches the box beside it, " << c.names;
    }
    const auto* check = editor.Find<QCheckBox>("chkAilments");
    ASSERT_NE(check, nullptr);
    QStyleOptionButton option;
    option.initFrom(check);
    const QRect textRoom = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    EXPECT_LE(check->fontMetrics().horizontalAdvance(check->text()), textRoom.width())
        << check->text().toStdString() << " is cut off beside its square";
}

// The frames' titles, with the longest slot number, and the tabs' captions
// are whole: each tab strip shows its tabs without scrolling or eliding, and
// the menu bar holds its menus in one row of the window's width.
TEST_P(Captions, FramesTabsAndMenusHoldTheirCaptions) {
    editor.LoadThroughDialog(QPath(path));
    editor.ScrollToSlot(32);
    for (const char* name : {"Frame1", "Frame2"}) {
        const auto* frame = editor.Find<QGroupBox>(name);
        ASSERT_NE(frame, nullptr) << name;
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect room = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, frame);
        const int advance = frame->fontMetrics().horizontalAdvance(frame->title());
        EXPECT_LT(advance + 2 * Px(120), room.width()) << frame->title().toStdString() << " does not fit its frame";
    }
    for (const char* name : {"tbsOptions", "TabStrip1"}) {
        auto* strip = editor.Find<QTabWidget>(name);
        ASSERT_NE(strip, nullptr) << name;
        const QTabBar* bar = strip->tabBar();
        int tabs = 0;
        for (int i = 0; i < bar->count(); ++i) {
            tabs += bar->tabRect(i).width();
            EXPECT_GE(bar->tabRect(i).width() - bar->fontMetrics().horizontalAdvance(bar->tabText(i)), 0)
                << bar->tabText(i).toStdString() << " is cut in its tab";
        }
        EXPECT_LE(tabs, strip->width()) << name << ": the tabs do not fit side by side";
    }
    const QMenuBar* menus = editor.window().menuBar();
    int right = 0;
    for (QAction* action : menus->actions()) right = std::max(right, menus->actionGeometry(action).right());
    EXPECT_LT(right, editor.window().width()) << "the menu bar's menus do not fit in one row";
    EXPECT_EQ(editor.window().height(), menus->height() + Px(4125)) << "the menu bar took a second row";
}

INSTANTIATE_TEST_SUITE_P(Styles, Captions,
                         testing::Combine(testing::ValuesIn(test::InstalledStyles()), testing::Values(QStringLiteral("en"))),
                         test::StyleAndLanguageTestName);
INSTANTIATE_TEST_SUITE_P(Languages, Captions,
                         testing::Combine(testing::ValuesIn(test::InstalledStyles()), testing::ValuesIn(test::OtherLanguages())),
                         test::StyleAndLanguageTestName);

}  // namespace
}  // namespace quiltmere
