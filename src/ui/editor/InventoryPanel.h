// The right half of the editor: the inventory, one slot at a time, and the
// money box. The box's text becomes the money as it is typed, and stays as
// typed until a save shows the money stored. The user's edits of both are
// asked of the editing session (ValueEdited), and become steps of the
// window's history.
#pragma once

#include <QWidget>
#include <vector>

#include "Differences.h"
#include "EditSession.h"
#include "PartyData.h"

class QAbstractItemModel;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QScrollBar;

namespace quiltmere {

class HistoryKeys;

class InventoryPanel : public QWidget {
    Q_OBJECT

public:
    // The panel shows what `data` holds (the session's values); `itemNames`
    // holds the 256 item texts the inventory list shows, and `historyKeys`
    // leaves the Edit menu's keys to the menu while the money box has the
    // focus.
    InventoryPanel(const PartyData& data, HistoryKeys& historyKeys, QAbstractItemModel* itemNames, QWidget* parent);

    // After a load or save: back to slot 1, and the money as stored.
    void ShowLoaded();
    // Shows `slot` (1 to 32) and puts `money` into the money box.
    void Show(int slot, const QString& money);

    // Moves the scroll bar to `slot` (1 to 32) and shows the slot's item.
    void SelectSlot(int slot);
    // Puts `text` into the money box; this is no edit of the user's.
    void ShowMoney(const QString& text);

    // The money box's text, as typed; and as it was before the user's last
    // edit of it.
    QString MoneyText() const;
    QString MoneyTextBefore() const { return moneyBefore_; }
    // The slot on display, 1 to 32.
    int Slot() const;

    // Marks the list when the slot on display is among `differences`
    // (between the file and the party data), and the money box when the
    // money is.
    void ShowMarks(const std::vector<Difference>& differences);

    // The panel's controls that take the keyboard focus, in reading order.
    std::vector<QWidget*> FocusOrder() const;

signals:
    // The user chose the item of a slot, or typed into the money box (`to`,
    // the money its text makes).
    void ValueEdited(const quiltmere::OneValue& value, std::int32_t to, quiltmere::Typing typing);
    // After another slot is shown: its mark is its own.
    void Displayed();

private:
    void ShowSlot();
    void StoreItem();
    void StoreMoney(const QString& text);

    const PartyData& data_;
    QString money_;        // the money box's text as last shown or edited
    QString moneyBefore_;  // and before the user's last edit
    bool showing_ = false;  // while the controls show values: no edit
    QGroupBox* frame1_ = nullptr;
    QScrollBar* vsItem_ = nullptr;
    QComboBox* cboItem_ = nullptr;
    QLineEdit* txtMoney_ = nullptr;
};

}  // namespace quiltmere
