// The inventory and money panel.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QScrollBar>
#include <QTest>

#include "EditorDriver.h"
#include "PartyFile.h"
#include "QtPath.h"

namespace quiltmere {
namespace {

using testing::EditorDriver;
using testing::ScratchDir;

TEST(InventoryPanel, ScrollingShowsEachSlotAndChangesNone) {
    ScratchDir dir;
    EditorDriver editor;
    editor.LoadThroughDialog(testing::QPath(dir.File("inv.st0", testing::MakePartyFile())));
    const PartyData loaded = editor.window().Data();
    auto* bar = editor.Find<QScrollBar>("vsItem");
    auto* list = editor.Find<QComboBox>("cboItem");
    auto* frame = editor.Find<QGroupBox>("Frame1");

    bar->setFocus();
    for (int slot = 1; slot <= 32; ++slot) {
        EXPECT_EQ(bar->value(), slot);
        EXPECT_EQ(frame->title(), QStringLiteral("Item Editor - Item #%1").arg(slot));
        EXPECT_EQ(list->currentIndex(), 40 + slot);
        QTest::keyClick(bar, Qt::Key_Down);
    }
    EXPECT_EQ(bar->value(), 32) << "no slot after 32";
    for (int i = 0; i < 40; ++i) QTest::keyClick(bar, Qt::Key_Up);
    EXPECT_EQ(bar->value(), 1) << "no slot before 1";
    EXPECT_EQ(editor.window().Data(), loaded);
}

TEST(InventoryPanel, WorksOnTheEmptyInventoryBeforeALoad) {
    EditorDriver editor;
    editor.ScrollToSlot(4);
    EXPECT_EQ(editor.Find<QGroupBox>("Frame1")->title(), "Item Editor - Item #4");
    EXPECT_EQ(editor.Find<QComboBox>("cboItem")->currentText(), "0-Nothing");
    editor.Choose("cboItem", "15-");
    EXPECT_EQ(editor.Find<QComboBox>("cboItem")->currentText(), "15-???");
    EXPECT_EQ(editor.window().Data().Items(4), 15);
}

}  // namespace
}  // namespace quiltmere
