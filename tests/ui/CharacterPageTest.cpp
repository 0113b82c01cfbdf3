// The character page, driven through the real widgets after a load.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "EditorDriver.h"
#include "PartyFile.h"
#include "QtPath.h"
#include "StateFile.h"

namespace quiltmere {
namespace {

using test::EditorDriver;
using test::MakePartyFile;
using test::ScratchDir;

// Every test gets its own scratch file, already loaded through the open dialog; the assertion in
// SetUp keeps a test body from running when that load failed. The editor is declared last, so it
// is destroyed first, while the scratch directory still exists.
class CharacterPageTest : public testing::Test {
protected:
    void SetUp() override {
        file = test::QPath(dir.File("party.st0", MakePartyFile()));
        editor.LoadThroughDialog(file);
        ASSERT_EQ(editor.window().CurrentFile(), file);
    }

    // CurChar is looked up on each call, so this follows the tab clicked last. It needs a loaded
    // file: before a load CurChar is 0, while members count from 1.
    const CharRecord& Shown() const { return editor.window().Data().Chars(editor.window().Data().CurChar); }
    QCheckBox* Ailments() { return editor.Find<QCheckBox>("chkAilments"); }

    ScratchDir dir;
    QString file;
    EditorDriver editor;
};

// Checks the text left in the box and the stored field separately, because they may differ. A
// number beyond the field's range is replaced in the box by the nearest limit, so 300 becomes 255.
// A fraction stays as typed and is stored rounded, a half going to the even neighbour: 12.5 gives
// 12, 13.5 gives 14. Text that is no number stays and stores 0.
TEST_F(CharacterPageTest, TypedNumbersAreCorrectedInTheBoxAndStored) {
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;
        // Returning int lets fields with different ranges share one column of expected values.
        std::function<int(const CharRecord&)> field;
        int stored;
    };
    const Case cases[] = {
        {"txtAtk", "300", "255", [](const CharRecord& r) { return r.Atk; }, 255},
        {"txtAtk", "-5", "0", [](const CharRecord& r) { return r.Atk; }, 0},
        {"txtAtk", "255", "255", [](const CharRecord& r) { return r.Atk; }, 255},
        {"txtAtk", "12.5", "12.5", [](const CharRecord& r) { return r.Atk; }, 12},
        {"txtAtk", "13.5", "13.5", [](const CharRecord& r) { return r.Atk; }, 14},
        {"txtDef", "1e999", "255", [](const CharRecord& r) { return r.Def; }, 255},
        {"txtPwrR", "abc", "abc", [](const CharRecord& r) { return r.PwrR; }, 0},
        {"txtIntL", "77", "77", [](const CharRecord& r) { return r.IntL; }, 77},
        {"txtHPL", "99999", "32767", [](const CharRecord& r) { return r.HPL; }, 32767},
        {"txtHPR", "9999", "9999", [](const CharRecord& r) { return r.HPR; }, 9999},
        {"txtMPR", "-40000", "-32768", [](const CharRecord& r) { return r.MPR; }, -32768},
        {"txtMPL", "-1e999", "-32768", [](const CharRecord& r) { return r.MPL; }, -32768},
    };
    for (const Case& c : cases) {
        editor.Type(c.box, c.typed);
        // Read straight after the last key with the focus still in the box, so the correction may
        // not wait until the user leaves it.
        EXPECT_EQ(editor.Text(c.box), c.shown) << c.box << " typed " << c.typed;
        EXPECT_EQ(c.field(Shown()), c.stored) << c.box << " typed " << c.typed;
    }
}

// The expected values are worked out from the member number, so a box still showing another member
// fails. Member 3 has 300, 1003, -3, 30 and 49 in the boxes and entries 19 and 23 in the lists.
TEST_F(CharacterPageTest, EachMemberShowsOnItsOwnTab) {
    for (int member : {2, 4, 1, 3}) {
        editor.ClickTab(member);
        EXPECT_EQ(editor.window().Data().CurChar, member);
        EXPECT_EQ(editor.Text("txtHPL"), QString::number(100 * member));
        EXPECT_EQ(editor.Text("txtHPR"), QString::number(1000 + member));
        EXPECT_EQ(editor.Text("txtMPR"), QString::number(-member));
        EXPECT_EQ(editor.Text("txtPwrL"), QString::number(10 * member));
        EXPECT_EQ(editor.Text("txtMDefR"), QString::number(10 * member + 19));
        EXPECT_EQ(Ailments()->isChecked(), member == 1) << "only member 1 has no ailments";
        EXPECT_EQ(editor.Find<QComboBox>("cboHItem(0)")->currentIndex(), 16 + member);
        EXPECT_EQ(editor.Find<QComboBox>("cboHItem(1)")->currentIndex(), 20 + member);
    }
}

// Filling the widgets for a member must not be taken for an edit. The expected data is read from
// the file separately, not copied from the editor.
TEST_F(CharacterPageTest, DisplayingMembersChangesNoField) {
    PartyData onFile;
    ASSERT_TRUE(LoadState(dir.path() / "party.st0", onFile));
    for (int member : {2, 1, 4, 2, 3, 1}) editor.ClickTab(member);
    // The clicks end on member 1, and CurChar follows the display, so the expected copy gets the
    // same value before the two are compared.
    onFile.CurChar = 1;
    EXPECT_EQ(editor.window().Data(), onFile);
}

TEST_F(CharacterPageTest, HeldItemChoiceIsStored) {
    editor.ClickTab(2);
    editor.Choose("cboHItem(1)", "23-");
    EXPECT_EQ(editor.Find<QComboBox>("cboHItem(1)")->currentText(), "23-FenixDn");
    EXPECT_EQ(editor.window().Data().Chars(2).HeldItem2, 23);
    EXPECT_EQ(editor.window().Data().Chars(2).HeldItem1, 18) << "the other list keeps its item";
}

// A ticked box means byte 0 and any other value shows unticked. The byte therefore goes from 4 to
// 0, then 1, then 0: unticking stores 1 and does not bring the 4 back.
TEST_F(CharacterPageTest, OnlyAClickChangesTheAilmentByte) {
    // Member 2's ailment byte is 4: no display may turn it into 1 or 0.
    for (int member : {2, 1, 2, 3, 2}) editor.ClickTab(member);
    EXPECT_FALSE(Ailments()->isChecked());
    EXPECT_EQ(editor.window().Data().Chars(2).Status, 4);

    QTest::mouseClick(Ailments(), Qt::LeftButton);
    EXPECT_EQ(editor.window().Data().Chars(2).Status, 0);
    QTest::mouseClick(Ailments(), Qt::LeftButton);
    EXPECT_EQ(editor.window().Data().Chars(2).Status, 1);
    Ailments()->setFocus();
    QTest::keyClick(Ailments(), Qt::Key_Space);
    EXPECT_EQ(editor.window().Data().Chars(2).Status, 0) << "the keyboard works like the mouse";
}

// Each Tab goes to whatever has the focus at that moment, so the walk follows the real focus
// chain. It starts in txtHPL, which is why that box is not in the list.
TEST_F(CharacterPageTest, TabKeyWalksThePageInReadingOrderThenThePanel) {
    const QStringList expected = {
        "txtHPR",  "txtMPL",   "txtMPR",   "chkAilments", "txtPwrL", "txtPwrR", "txtSoulL",    "txtSoulR",
        "txtMDefL", "txtMDefR", "txtAglL",  "txtAglR",     "txtM_PL", "txtM_PR", "txtAtk",      "txtVitL",
        "txtVitR", "txtHitL",  "txtHitR",  "txtDef",      "txtIntL", "txtIntR", "txtEvdL",     "txtEvdR",
        "cboHItem(0)", "cboHItem(1)", "vsItem", "cboItem", "txtMoney",
    };
    // Without an active window QApplication::focusWidget() is null, and the loop below sends its
    // keys there.
    editor.Activate();
    editor.Find<QLineEdit>("txtHPL")->setFocus();
    QStringList walked;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, expected);
}

// Two boxes can share one visible label, so their accessible names add the side; a box alone on
// its label uses the label's text.
TEST_F(CharacterPageTest, ControlsHaveSpokenNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"txtPwrL", "Pwr: left"},  {"txtPwrR", "Pwr: right"},   {"txtHPL", "HP: left"},
        {"txtM_PR", "M P.: right"}, {"txtHitL", "Hit %: left"}, {"txtAtk", "Atk:"},
        {"cboHItem(0)", "Held Item #1:"}, {"txtMoney", "Money:"},
    };
    for (const auto& [name, spoken] : cases) {
        EXPECT_EQ(editor.Find(name)->accessibleName(), spoken) << name;
    }
    EXPECT_EQ(Ailments()->text(), "No Ailments");
}

// A plain TEST, since the fixture would load a file. The comparison with a default PartyData also
// shows that clicking the third tab leaves CurChar at 0.
TEST(CharacterPageBeforeLoad, NothingCanTouchTheParty) {
    EditorDriver editor;
    editor.ClickTab(3);
    editor.Type("txtAtk", "99");
    QTest::mouseClick(editor.Find<QCheckBox>("chkAilments"), Qt::LeftButton);
    EXPECT_EQ(editor.window().Data(), PartyData{});
    EXPECT_TRUE(editor.Text("txtAtk").isEmpty()) << "the page is disabled";
}

}  // namespace
}  // namespace quiltmere
