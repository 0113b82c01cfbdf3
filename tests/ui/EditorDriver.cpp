/*
 * Turns a user's steps into real key presses and mouse clicks on a shown editor window, and reads
 * back what its controls display. Steps that need the keyboard first make the window active and
 * give the target control the focus. A step that opens a modal dialog goes through AnswerModal,
 * which takes the step and a function that answers the dialog while it is up, and reports whether
 * a dialog of that type was shown. The read-only half compares the controls with the window's
 * PartyData through the same PageFields table for every member field.
 */
#include "EditorDriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QTabBar>
#include <QTest>
#include <QCheckBox>

#include "LeadingNumber.h"
#include "MoneyCodec.h"
#include "NoticeBar.h"
#include "PageFields.h"
#include "TabMarks.h"

namespace quiltmere::test {

void TypeFileName(QLineEdit* name, const QString& file) {
    // Into the name box with the focus, as the user types: the dialog lets
    // go of the file it has chosen only for what is typed there.
    name->activateWindow();
    // Activation comes from the window system some time after the request, so the focus is set
    // only once the dialog's window really is the active one.
    EXPECT_TRUE(QTest::qWaitFor([name] { return QApplication::activeWindow() == name->window(); }));
    name->setFocus();
    // Pasted whole, as typing key by key makes the dialog wander into each
    // folder of the path as its separator is typed.
    name->setText(file);
    QTest::keyClick(name, Qt::Key_Return);
}

EditorDriver::EditorDriver(NoticeSource notices) : window_(nullptr, std::move(notices)) {
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
}

void EditorDriver::LoadThroughDialog(const QString& file) {
    // The first function opens the dialog and the second answers it while it is shown, so the file
    // name is typed before this call returns.
    const bool shown = AnswerModal<QFileDialog>([this] { Shortcut(Qt::Key_L); },
                                   [&file](QFileDialog* dialog) {
                                       // This is the object name Qt gives the name box in its own
                                       // file dialog; a dialog drawn by the platform has no such
                                       // child.
                                       auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                                       ASSERT_NE(name, nullptr);
                                       TypeFileName(name, file);
                                   });
    EXPECT_TRUE(shown) << "Ctrl+L shows the open dialog";
}

void EditorDriver::CancelLoad() {
    const bool shown = AnswerModal<QFileDialog>([this] { Shortcut(Qt::Key_L); },
                                   [](QFileDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_TRUE(shown) << "Ctrl+L shows the open dialog";
}

void EditorDriver::Save() { Shortcut(Qt::Key_S); }

void EditorDriver::Activate() {
    // A closed dialog may leave no window active; the user's next keystroke
    // goes to the editor they are looking at.
    window_.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
}

void EditorDriver::Shortcut(Qt::Key key) {
    Activate();
    // Keys go to the child that has the focus, as they would for a user, so the shortcut has to
    // work from inside a text box too. With no child focused the window itself gets them.
    QWidget* target = window_.focusWidget() != nullptr ? window_.focusWidget() : &window_;
    QTest::keyClick(target, key, Qt::ControlModifier);
}

QString EditorDriver::ExpectWarning(const std::function<void()>& step) {
    QString text;
    // The text is copied out while the box is up, because the box may be gone once `step` returns.
    // If no warning appears, the result is an empty string and the expectation below fails.
    const bool shown = AnswerModal<QMessageBox>(step, [&text](QMessageBox* box) {
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_TRUE(shown) << "a warning was shown";
    return text;
}

void EditorDriver::Type(const QString& box, const QString& text) {
    auto* edit = Find<QLineEdit>(box);
    ASSERT_NE(edit, nullptr) << box.toStdString();
    Activate();  // the user types into the window they look at
    edit->setFocus();
    // Select all and delete first, then type. Going through key events keeps the box's length
    // limit and its reaction to editing in play, which setText would partly pass by. An empty
    // `text` leaves the box empty.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void EditorDriver::ClickTab(int member) {
    QTabBar* bar = Find<QTabWidget>("tbsOptions")->tabBar();
    // Members count from 1 and tabs from 0, so member 2 is the tab at index 1.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(member - 1).center());
}

void EditorDriver::ScrollToSlot(int slot) {
    auto* bar = Find<QScrollBar>("vsItem");
    Activate();
    bar->setFocus();
    // Home goes to the bar's minimum, slot 1, wherever it stood before. Each Down then moves one
    // slot, so slot 5 takes four presses and slot 1 none.
    QTest::keyClick(bar, Qt::Key_Home);
    for (int i = 1; i < slot; ++i) QTest::keyClick(bar, Qt::Key_Down);
}

void EditorDriver::Choose(const QString& list, const QString& entryStart) {
    auto* combo = Find<QComboBox>(list);
    ASSERT_NE(combo, nullptr) << list.toStdString();
    Activate();
    combo->setFocus();
    // A list that cannot be edited searches its entries for the characters typed in quick
    // succession. Without the wait below, "99-" followed by a later "24-" would be looked up as
    // "99-24-".
    QTest::keyClicks(combo, entryStart);
    // Typed characters only count together within the keyboard interval.
    QTest::qWait(QApplication::keyboardInputInterval() + 10);
}

QString EditorDriver::Text(const QString& box) const { return Find<QLineEdit>(box)->text(); }

bool EditorDriver::ShowsWhatItHolds() const {
    const PartyData& data = window_.Data();
    // CurChar counts from 1; 0 means no member is on display, and there is no record to compare
    // with.
    if (data.CurChar == 0) return false;
    const CharRecord& record = data.Chars(data.CurChar);
    for (const PageField& row : PageFields()) {
        const int value = FieldValue(record, row.field);
        switch (row.control) {
            case PageField::Control::Box:
                if (Find<QLineEdit>(row.name)->text() != QString::number(value)) return false;
                break;
            case PageField::Control::Check:
                // The check box is the reverse of its field: it is ticked when the value is 0. An
                // ailment byte of 4 must therefore show as unticked.
                if (Find<QCheckBox>(row.name)->isChecked() != (value == 0)) return false;
                break;
            case PageField::Control::List:
                // List entries stand in the order of their numbers, so the index is the stored
                // value itself.
                if (Find<QComboBox>(row.name)->currentIndex() != value) return false;
                break;
        }
    }
    const int slot = Find<QScrollBar>("vsItem")->value();
    // Money is compared as a number and not as text, since the box may hold what the user typed:
    // "0012" agrees with a stored 12.
    return Find<QComboBox>("cboItem")->currentIndex() == data.Items(slot) &&
           MoneyFromNumber(ReadLeadingNumber(Text("txtMoney").toStdString())) == data.Money;
}

std::vector<bool> TabIcons(const EditorDriver& editor) {
    std::vector<bool> icons;
    auto* members = editor.Find<QTabWidget>("tbsOptions");
    for (int i = 0; i < members->count(); ++i) icons.push_back(HasTabMark(members, i));
    // The Misc tab sits in a tab widget of its own and is added last, which makes five entries,
    // the length of kNoTabMarked.
    icons.push_back(HasTabMark(editor.Find<QTabWidget>("TabStrip1"), 0));
    return icons;
}

NoticeBar* EditorDriver::ShownBar() const {
    auto* bar = window_.findChild<NoticeBar*>();
    // A bar that exists but is hidden counts as no bar, so callers need to test only for null.
    return bar != nullptr && bar->isVisible() ? bar : nullptr;
}

}  // namespace quiltmere::test
