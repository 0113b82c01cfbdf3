// The inventory and money panel.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <functional>

#include "DesktopStyle.h"
#include "EditorDriver.h"
#include "PartyFile.h"
#include "QtPath.h"

namespace quiltmere {
namespace {

using test::EditorDriver;
using test::ScratchDir;

// Compares a copy of the party taken right after the load with the data at the end, so a slot that
// was rewritten merely by being shown fails the test.
TEST(InventoryPanel, ScrollingShowsEachSlotAndChangesNone) {
    ScratchDir dir;
    EditorDriver editor;
    editor.LoadThroughDialog(test::QPath(dir.File("inv.st0", test::MakePartyFile())));
    const PartyData loaded = editor.window().Data();
    auto* bar = editor.Find<QScrollBar>("vsItem");
    auto* list = editor.Find<QComboBox>("cboItem");
    auto* frame = editor.Find<QGroupBox>("Frame1");

    bar->setFocus();
    // The checks come before the key press: the first pass sees the slot the load left on display,
    // and the last presses Down once more at slot 32, which the check after the loop relies on.
    for (int slot = 1; slot <= 32; ++slot) {
        EXPECT_EQ(bar->value(), slot);
        EXPECT_EQ(frame->title(), QStringLiteral("Item Editor - Item #%1").arg(slot));
        EXPECT_EQ(list->currentIndex(), 40 + slot);
        QTest::keyClick(bar, Qt::Key_Down);
    }
    EXPECT_EQ(bar->value(), 32) << "no slot after 32";
    // From slot 32 it takes 31 presses to reach slot 1, so the other nine land on the end and must
    // change nothing.
    for (int i = 0; i < 40; ++i) QTest::keyClick(bar, Qt::Key_Up);
    EXPECT_EQ(bar->value(), 1) << "no slot before 1";
    EXPECT_EQ(editor.window().Data(), loaded);
}

TEST(InventoryPanel, WorksOnTheEmptyInventoryBeforeALoad) {
    EditorDriver editor;
    editor.ScrollToSlot(4);
    EXPECT_EQ(editor.Find<QGroupBox>("Frame1")->title(), "Item Editor - Item #4");
    EXPECT_EQ(editor.Find<QComboBox>("cboItem")->currentText(), "0-Nothing");
    // The hyphen ends the number, so the text cannot be the start of an entry from 150 to 159.
    editor.Choose("cboItem", "15-");
    EXPECT_EQ(editor.Find<QComboBox>("cboItem")->currentText(), "15-???");
    // Reads the data rather than the box, to show that the choice went into the slot scrolled to
    // and not into slot 1.
    EXPECT_EQ(editor.window().Data().Items(4), 15);
}

// --- The slot scroll bar under the mouse.

// Where the style draws a part of the scroll bar (an arrow, the track on
// either side of the thumb, the thumb), in the bar's own coordinates.
QRect PartOf(const QScrollBar* bar, QStyle::SubControl part) {
    // The bar's own method for filling this option is protected, so the public getters supply it.
    // The result holds only for the bar's present size and position and must be asked for again
    // once either changes.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    // While the thumb is held, the position runs ahead of the value, and the style places the
    // thumb by the position.
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// Under each desktop style installed.
class SlotScrollBar : public testing::Test, public test::UnderEachStyle {
protected:
    void SetUp() override {
        editor.LoadThroughDialog(test::QPath(dir.File("slots.st0", test::MakePartyFile())));
        bar = editor.Find<QScrollBar>("vsItem");
        // A fatal failure here keeps the test body from running with a null bar.
        ASSERT_NE(bar, nullptr);
        loaded = editor.window().Data();
    }

    // The slot on display, as the user reads it: the bar, the frame's
    // caption and the item the list shows (slot n holds item 40 + n).
    void ExpectSlot(int slot, const std::string& after) {
        EXPECT_EQ(bar->value(), slot) << after;
        EXPECT_EQ(editor.Find<QGroupBox>("Frame1")->title().toStdString(), "Item Editor - Item #" + std::to_string(slot))
            << after;
        EXPECT_EQ(editor.Find<QComboBox>("cboItem")->currentIndex(), 40 + slot) << after;
    }

    void Click(QStyle::SubControl part) {
        const QRect area = PartOf(bar, part);
        // This leaves only Click, not the calling test, whose next ExpectSlot still runs.
        ASSERT_FALSE(area.isEmpty()) << "the style draws no such part at " << bar->height() << " pixels";
        QTest::mouseClick(bar, Qt::LeftButton, {}, area.center());
    }

    // At its size in the window the bar holds only its two arrows; the track
    // and the thumb need room that a taller bar gives them.
    void MakeRoomForTheTrack() { bar->resize(bar->width(), 12 * bar->height()); }

    // Declared before the editor and so destroyed after it: the directory outlives the window that
    // loaded a file from it.
    ScratchDir dir;
    EditorDriver editor;
    QScrollBar* bar = nullptr;
    PartyData loaded;
};

TEST_P(SlotScrollBar, EachArrowClickMovesOneSlotAndTheEndsHold) {
    ExpectSlot(1, "the load");
    Click(QStyle::SC_ScrollBarSubLine);
    ExpectSlot(1, "the up arrow at slot 1");
    for (int slot = 2; slot <= 32; ++slot) {
        Click(QStyle::SC_ScrollBarAddLine);
        ExpectSlot(slot, "a click on the down arrow");
    }
    Click(QStyle::SC_ScrollBarAddLine);
    ExpectSlot(32, "the down arrow at slot 32");
    for (int slot = 31; slot >= 1; --slot) {
        Click(QStyle::SC_ScrollBarSubLine);
        ExpectSlot(slot, "a click on the up arrow");
    }
    EXPECT_EQ(editor.window().Data(), loaded) << "moving changes no slot";
}

// There is no click past the ends as with the arrows, since at slot 32 the thumb leaves no track
// below it.
TEST_P(SlotScrollBar, EachClickInTheTrackMovesOneSlot) {
    MakeRoomForTheTrack();
    for (int slot = 2; slot <= 32; ++slot) {
        Click(QStyle::SC_ScrollBarAddPage);  // below the thumb
        ExpectSlot(slot, "a click in the track below the thumb");
    }
    for (int slot = 31; slot >= 1; --slot) {
        Click(QStyle::SC_ScrollBarSubPage);  // above the thumb
        ExpectSlot(slot, "a click in the track above the thumb");
    }
    EXPECT_EQ(editor.window().Data(), loaded);
}

TEST_P(SlotScrollBar, PageKeysMoveOneSlotLikeTheTrack) {
    bar->setFocus();
    // With a page step of 10 this first press would already show slot 11.
    QTest::keyClick(bar, Qt::Key_PageDown);
    ExpectSlot(2, "Page Down");
    QTest::keyClick(bar, Qt::Key_PageDown);
    ExpectSlot(3, "Page Down");
    QTest::keyClick(bar, Qt::Key_PageUp);
    ExpectSlot(2, "Page Up");
}

TEST_P(SlotScrollBar, ADraggedThumbChangesTheSlotOnlyWhenReleased) {
    MakeRoomForTheTrack();
    const QPoint grip = PartOf(bar, QStyle::SC_ScrollBarSlider).center();
    const int track = PartOf(bar, QStyle::SC_ScrollBarGroove).height();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QPoint at = grip;
    for (int step = 1; step <= 4; ++step) {
        // Four steps make about half the track. On a track of 400 pixels that is 200, about 15 of
        // the 31 steps between the slots, and more with a long thumb, so the test for more than 8
        // has room for each style's measures.
        at.ry() += track / 8;
        QTest::mouseMove(bar, at);
        ExpectSlot(1, "moving the thumb without releasing it");
    }
    EXPECT_GT(bar->sliderPosition(), 1) << "the thumb follows the mouse";
    // The slot reached depends on the style, so it is read from the bar, before the release makes
    // it the value.
    const int dropped = bar->sliderPosition();
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    EXPECT_GT(dropped, 8);
    ExpectSlot(dropped, "releasing the thumb");

    // And back up again.
    QTest::mousePress(bar, Qt::LeftButton, {}, PartOf(bar, QStyle::SC_ScrollBarSlider).center());
    // Holding the thumb by its middle, the mouse goes to the top of the track, which asks for a
    // place above the first slot; the bar stops at 1.
    QTest::mouseMove(bar, PartOf(bar, QStyle::SC_ScrollBarSubPage).topLeft() + QPoint(1, 0));
    ExpectSlot(dropped, "moving the thumb up without releasing it");
    QTest::mouseRelease(bar, Qt::LeftButton, {}, PartOf(bar, QStyle::SC_ScrollBarSubPage).topLeft() + QPoint(1, 0));
    ExpectSlot(1, "releasing the thumb at the top");
    EXPECT_EQ(editor.window().Data(), loaded);
}

// Gives the four TEST_P bodies above their styles: each runs once per installed style, with
// StyleTestName supplying the ending of the test's name.
INSTANTIATE_TEST_SUITE_P(Styles, SlotScrollBar, testing::ValuesIn(test::InstalledStyles()), test::StyleTestName);

}  // namespace
}  // namespace quiltmere
