// Keys held with Alt or Ctrl are commands. One that no action of the window
// takes types nothing: not into a number box, not into the money box, not
// into an item list's search. AltGr still types what the keyboard layout
// puts on it, as each platform sends it: on X11 and Wayland a level-3 key
// of its own before the character (or the group switch), where Ctrl+Alt
// stays a command; on Windows Ctrl+Alt with the character.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "EditorDriver.h"
#include "PartyFile.h"
#include "QtPath.h"

namespace quiltmere {
namespace {

struct KeyCase {
    const char* name;
    Qt::Key key;
    QString text;  // what the platform says the key types
    Qt::KeyboardModifiers modifiers;
    bool afterAltGrKey;  // the level-3 key is pressed first and held
    bool types;
    int listShows;  // the entry an item list shows after the key, from "24-Elixer"
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

const KeyCase kKeys[] = {
    {"alt_m", Qt::Key_M, "m", Qt::AltModifier, false, false, 24},
    {"alt_shift_m", Qt::Key_M, "M", Qt::AltModifier | Qt::ShiftModifier, false, false, 24},
    {"alt_digit", Qt::Key_7, "7", Qt::AltModifier, false, false, 24},
    {"alt_space", Qt::Key_Space, " ", Qt::AltModifier, false, false, 24},
    {"ctrl_m", Qt::Key_M, "m", Qt::ControlModifier, false, false, 24},
    {"ctrl_shift_digit", Qt::Key_7, "7", Qt::ControlModifier | Qt::ShiftModifier, false, false, 24},
    {"meta_m", Qt::Key_M, "m", Qt::MetaModifier, false, false, 24},
    {"plain_m", Qt::Key_M, "m", Qt::NoModifier, false, true, 45},    // "45-Mirror"
    {"plain_digit", Qt::Key_7, "7", Qt::NoModifier, false, true, 70},  // "70-Power"
    // AltGr+Q on a German keyboard types "@", AltGr+E "€"; no item name
    // begins with either.
#ifdef Q_OS_WIN
    // Windows: AltGr is Ctrl+Alt, and the key brings the layout's character.
    {"altgr_as_ctrl_alt", Qt::Key_At, "@", Qt::ControlModifier | Qt::AltModifier, false, true, 24},
    {"altgr_euro", Qt::Key_E, QString(QChar(0x20AC)), Qt::ControlModifier | Qt::AltModifier, false, true, 24},
#else
    // X11 and Wayland: AltGr is the level-3 key, held while the character
    // comes without a modifier, or the group switch.
    {"altgr_key_then_at", Qt::Key_At, "@", Qt::NoModifier, true, true, 24},
    {"altgr_key_then_euro", static_cast<Qt::Key>(0x20AC), QString(QChar(0x20AC)), Qt::NoModifier, true, true, 24},
    {"altgr_as_group_switch", Qt::Key_At, "@", Qt::GroupSwitchModifier, false, true, 24},
    // Ctrl+Alt is a command: Ctrl+Alt+5 brings the digit, which types
    // nothing; nor does a letter or "@".
    {"ctrl_alt_digit", Qt::Key_5, "5", Qt::ControlModifier | Qt::AltModifier, false, false, 24},
    {"ctrl_alt_m", Qt::Key_M, "m", Qt::ControlModifier | Qt::AltModifier, false, false, 24},
    {"ctrl_alt_at", Qt::Key_At, "@", Qt::ControlModifier | Qt::AltModifier, false, false, 24},
#endif
};

class CommandKeys : public testing::TestWithParam<KeyCase> {
protected:
    void SetUp() override {
        editor.LoadThroughDialog(test::QPath(dir.File("keys.st0", test::MakePartyFile())));
        ASSERT_FALSE(editor.window().CurrentFile().isEmpty());
    }

    // Presses the case's key in `target`, as the platform delivers it.
    void Press(QWidget* target) {
        const KeyCase& c = GetParam();
        if (c.afterAltGrKey) QTest::sendKeyEvent(QTest::Press, target, Qt::Key_AltGr, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, target, c.key, c.text, c.modifiers);
        if (c.afterAltGrKey) QTest::sendKeyEvent(QTest::Release, target, Qt::Key_AltGr, QString(), Qt::NoModifier);
    }

    const int interval = QApplication::keyboardInputInterval();
    test::ScratchDir dir;
    test::EditorDriver editor;
};

TEST_P(CommandKeys, TypeIntoABoxOnlyWithoutAltOrCtrl) {
    const KeyCase& c = GetParam();
    for (const char* name : {"txtAtk", "txtHPL", "txtMoney"}) {
        auto* box = editor.Find<QLineEdit>(name);
        ASSERT_NE(box, nullptr);
        editor.Activate();
        box->setFocus();
        box->end(false);
        const QString before = box->text();
        Press(box);
        EXPECT_EQ(box->text(), c.types ? before + c.text : before) << name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << name << ": no action behind the key";
    }
}

TEST_P(CommandKeys, SearchAnItemListOnlyWithoutAltOrCtrl) {
    const KeyCase& c = GetParam();
    for (const char* name : {"cboItem", "cboHItem(0)"}) {
        auto* list = editor.Find<QComboBox>(name);
        ASSERT_NE(list, nullptr);
        editor.Activate();
        list->setFocus();
        list->setCurrentIndex(24);
        // A key long after the last: a search of its own.
        QApplication::setKeyboardInputInterval(0);
        QTest::qWait(2);
        Press(list);
        QApplication::setKeyboardInputInterval(interval);
        EXPECT_EQ(list->currentIndex(), c.listShows) << name << " shows " << list->currentText().toStdString();

        // The same in the open list, which selects an entry when Return
        // chooses it.
        list->setCurrentIndex(24);
        QTest::keyClick(list, Qt::Key_F4);
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(view->isVisible()) << name << ": F4 opens the list";
        QApplication::setKeyboardInputInterval(0);
        QTest::qWait(2);
        Press(view);
        QApplication::setKeyboardInputInterval(interval);
        EXPECT_EQ(view->currentIndex().row(), c.listShows) << name << ", open";
        QTest::keyClick(view, Qt::Key_Escape);
        EXPECT_EQ(list->currentIndex(), 24) << name << ": Escape chooses nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, CommandKeys, testing::ValuesIn(kKeys),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quiltmere
