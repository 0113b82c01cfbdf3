// The editor window as it starts, before any file is loaded, under each
// desktop style installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "BuildSettings.h"
#include "DesktopStyle.h"
#include "EditorWindow.h"
#include "FindChild.h"
#include "WindowFonts.h"

namespace quiltmere {
namespace {

// Base classes are built before members, so the style held by UnderEachStyle is in force when
// `window` is constructed. On the way out the window goes first and the earlier style comes back
// after it.
class EditorStart : public testing::Test, public test::UnderEachStyle {
protected:
    void SetUp() override {
        window.show();
        // A failed ASSERT in SetUp skips the test's body, so no test runs against a window that
        // never appeared or never became active.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "shortcuts reach only the active window";
    }

    template <typename T>
    T* Find(const char* name) {
        return test::Find<T>(window, name);
    }

    EditorWindow window;
};

TEST_P(EditorStart, WindowIsFixedWithoutMaximize) {
    // The caption names the program and the project's version, as
    // major.minor.
    EXPECT_EQ(window.windowTitle().toStdString(), std::string("Quiltmere v") + settings::kVersion);
    // The comparison above would accept any form that kVersion has. This one pins the form to two
    // numbers: "v2.4" passes, "v2.4.1" does not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Quiltmere v[0-9]+\\.[0-9]+$")).match(window.windowTitle()).hasMatch())
        << window.windowTitle().toStdString();
    EXPECT_EQ(window.centralWidget()->size(), QSize(672, 275));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    // The menu bar's height depends on the style, so the window's height is checked relative to
    // it; only the 275 pixels below it are fixed.
    EXPECT_EQ(window.height(), window.menuBar()->height() + 275);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.font().family(), fonts::WindowFont().family());
    // The size is read as a fraction because pointSize() returns a whole number and could not tell
    // 8.25 from 8.
    EXPECT_DOUBLE_EQ(window.font().pointSizeF(), 8.25);
}

TEST_P(EditorStart, ControlsSitWhereTheLayoutPutsThem) {
    // Rectangles are x, y, width and height, counted from the control's own parent and not from
    // the window. That is why Frame1 can sit at x = 0 although it is in the right half of the
    // window.
    const std::pair<const char*, QRect> cases[] = {
        {"tbsOptions", {8, 16, 401, 249}},  {"picOptions", {24, 56, 361, 201}}, {"TabStrip1", {432, 16, 233, 249}},
        {"Picture1", {440, 48, 217, 209}},  {"Frame1", {0, 8, 217, 57}},        {"vsItem", {16, 24, 9, 22}},
        {"cboItem", {24, 24, 169, 22}},     {"Frame2", {0, 80, 217, 121}},      {"txtMoney", {56, 32, 137, 21}},
        {"txtHPL", {24, 0, 41, 17}},        {"txtMPR", {216, 0, 41, 17}},       {"chkAilments", {280, 0, 81, 17}},
        {"txtPwrL", {32, 48, 25, 17}},      {"txtMDefR", {320, 48, 25, 17}},    {"txtDef", {288, 96, 25, 17}},
        {"txtEvdR", {200, 120, 25, 17}},    {"cboHItem(0)", {72, 168, 97, 22}}, {"cboHItem(1)", {256, 168, 97, 22}},
    };
    for (const auto& [name, rect] : cases) {
        if (QWidget* w = Find<QWidget>(name)) {
            EXPECT_EQ(w->geometry(), rect) << name;
        }
    }
    // For labels only the top left corner is compared; their sizes are left open here.
    const std::pair<const char*, QPoint> labels[] = {
        {"Label1(0)", {0, 0}}, {"Label2", {144, 0}}, {"Label1(9)", {256, 48}}, {"Label1(13)", {184, 168}}, {"Label3", {8, 32}},
    };
    for (const auto& [name, pos] : labels) {
        if (QWidget* w = Find<QWidget>(name)) {
            EXPECT_EQ(w->pos(), pos) << name;
        }
    }
}

// Whether two drawn colours tell apart on screen.
bool Differ(const QColor& a, const QColor& b) {
    // The differences of the three channels are added up. Greys 239 and 235 differ by 4 in each,
    // which makes 12 and counts as different; 239 and 236 make 9 and count as the same, so slight
    // shading is ignored.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) >= 12;
}

// Paints the bar into an image and counts the pixel columns in which something stands out from the
// parent's background. A style that draws its bar narrower than the widget leaves columns in the
// background colour.
TEST_P(EditorStart, TheSlotScrollBarIsDrawnAcrossItsWidth) {
    auto* bar = Find<QScrollBar>("vsItem");
    ASSERT_NE(bar, nullptr);
    const QImage drawn = bar->grab().toImage();
    const QColor around = bar->parentWidget()->palette().color(QPalette::Window);
    int columns = 0;
    for (int x = 0; x < drawn.width(); ++x) {
        for (int y = 0; y < drawn.height(); ++y) {
            if (Differ(drawn.pixelColor(x, y), around)) {
                ++columns;
                // One differing pixel is enough for a column, and leaving the inner loop keeps the
                // column from being counted twice.
                break;
            }
        }
    }
    // One column may stay blank: of the bar's 9, at least 8 must be drawn.
    EXPECT_GE(columns, bar->width() - 1) << "of " << bar->width() << " columns";
}

TEST_P(EditorStart, EveryBoxIsFramed) {
    for (QLineEdit* box : window.findChildren<QLineEdit*>(QRegularExpression("^txt"))) {
        // The box is empty: its middle shows what it is filled with; its
        // edge, less the corners, is the frame.
        const QImage drawn = box->grab().toImage();
        const QColor inside = drawn.pixelColor(drawn.width() / 2, drawn.height() / 2);
        // `edge` counts the pixels looked at and `framed` those that differ from the middle. The
        // two pixels at each end of a side are left out, so a box of 25 by 17 has 2 * 21 + 2 * 13
        // = 68, of which 68 * 9 / 10 = 61 must differ.
        int edge = 0, framed = 0;
        for (int x = 2; x < drawn.width() - 2; ++x) {
            // Differ returns a bool, which adds 1 or 0.
            for (int y : {0, drawn.height() - 1}) edge += 1, framed += Differ(drawn.pixelColor(x, y), inside);
        }
        for (int y = 2; y < drawn.height() - 2; ++y) {
            for (int x : {0, drawn.width() - 1}) edge += 1, framed += Differ(drawn.pixelColor(x, y), inside);
        }
        EXPECT_GE(framed, edge * 9 / 10) << box->objectName().toStdString() << ": " << framed << " of " << edge;
    }
}

TEST_P(EditorStart, CaptionsAndTabs) {
    auto* tabs = Find<QTabWidget>("tbsOptions");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tabs->tabText(i), QStringLiteral("Chr #%1").arg(i + 1));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(Find<QTabWidget>("TabStrip1")->tabText(0), "Misc.");
    EXPECT_EQ(Find<QGroupBox>("Frame1")->title(), "Item Editor - Item #1");
    EXPECT_EQ(Find<QGroupBox>("Frame2")->title(), "Money");
    EXPECT_EQ(Find<QCheckBox>("chkAilments")->text(), "No Ailments");
    EXPECT_EQ(Find<QLabel>("Label1(7)")->text(), "Hit %:");
}

TEST_P(EditorStart, MenusCarryTheirAccessKeysAndShortcuts) {
    struct Case { const char* name; const char* text; QKeySequence shortcut; bool enabled; };
    // The last column is the state before a load: what needs a loaded file is disabled, while
    // Load, Exit and About can be chosen at once. An empty QKeySequence means that the action must
    // have no shortcut.
    const Case cases[] = {
        {"mnuFileLoad", "&Load", QKeySequence("Ctrl+L"), true},
        {"mnuFileReload", "&Reload", QKeySequence("F5"), false},
        {"mnuFileSave", "&Save", QKeySequence("Ctrl+S"), false},
        {"mnuFileCompare", "&Compare With…", QKeySequence(), false},
        {"mnuFileExit", "&Exit", QKeySequence(), true},
        {"mnuFileAbout", "&About", QKeySequence(), true},
    };
    for (const Case& c : cases) {
        auto* action = Find<QAction>(c.name);
        // Skips the row when there is no such action, so that the remaining rows are still
        // checked.
        if (action == nullptr) continue;
        EXPECT_EQ(action->text(), c.text) << c.name;
        EXPECT_EQ(action->shortcut(), c.shortcut) << c.name;
        EXPECT_EQ(action->isEnabled(), c.enabled) << c.name;
    }
    EXPECT_EQ(Find<QMenu>("mnuFile")->title(), "&File");
    EXPECT_TRUE(Find<QAction>("mnuFileSep2")->isSeparator());
    // About is a command on the menu bar itself, not a menu.
    EXPECT_TRUE(window.menuBar()->actions().contains(Find<QAction>("mnuFileAbout")));
}

TEST_P(EditorStart, SaveShortcutDoesNothingBeforeALoad) {
    // The spy counts how often the action fires. A disabled action does not answer its shortcut,
    // so the count has to stay 0, and the file name and the data must be as they were at the
    // start.
    QSignalSpy triggered(Find<QAction>("mnuFileSave"), &QAction::triggered);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 0);
    EXPECT_TRUE(window.CurrentFile().isEmpty());
    EXPECT_EQ(window.Data(), PartyData{});
}

TEST_P(EditorStart, EverythingStartsEmpty) {
    const QList<QLineEdit*> boxes = window.findChildren<QLineEdit*>(QRegularExpression("^txt"));
    // The count guards the loop below, which would pass without checking anything if the name
    // pattern matched no box.
    EXPECT_EQ(boxes.size(), 25);
    for (const QLineEdit* box : boxes) EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    for (const char* name : {"cboItem", "cboHItem(0)", "cboHItem(1)"}) {
        auto* list = Find<QComboBox>(name);
        // There is one entry for each value a byte can hold. Index -1 means nothing is selected,
        // which differs from 0, the first entry.
        EXPECT_EQ(list->count(), 256) << name;
        EXPECT_EQ(list->currentIndex(), -1) << name;
    }
    // An ailment value of 0 shows as a tick once a member is on display. Before a load there is no
    // member, so the box must be clear even though the empty data is all there is.
    EXPECT_FALSE(Find<QCheckBox>("chkAilments")->isChecked());
    auto* slot = Find<QScrollBar>("vsItem");
    EXPECT_EQ(slot->value(), 1);
    EXPECT_EQ(slot->minimum(), 1);
    EXPECT_EQ(slot->maximum(), 32);
    EXPECT_FALSE(Find<QWidget>("picOptions")->isEnabled()) << "no member on display before a load";
    EXPECT_EQ(window.Data().CurChar, 0);
}

TEST_P(EditorStart, TypingLimitsHoldEveryStoredValue) {
    // The longest 16-bit value is -32768, six characters with its sign. The largest money is
    // 16777215, eight digits.
    for (const char* name : {"txtHPL", "txtHPR", "txtMPL", "txtMPR"}) EXPECT_EQ(Find<QLineEdit>(name)->maxLength(), 6) << name;
    EXPECT_EQ(Find<QLineEdit>("txtMoney")->maxLength(), 8);
}

// Runs every test above once for each style. gtest asks for the list when it registers the tests,
// before any of them runs, and the names made from the styles must be unique.
INSTANTIATE_TEST_SUITE_P(Styles, EditorStart, testing::ValuesIn(test::InstalledStyles()), test::StyleTestName);

}  // namespace
}  // namespace quiltmere
