// The right half of the editor: the inventory, one slot at a time, and the
// money, which lives as the money box's text between a load and a save.
// The user's edits of both are steps of the window's history.
#pragma once

#include <QWidget>
#include <vector>

#include "EditCommands.h"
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
    // `itemNames` holds the 256 item texts the inventory list shows; the
    // user's edits go into `history`, and `historyKeys` leaves the Edit
    // menu's keys to the menu while the money box has the focus.
    InventoryPanel(PartyData& data, EditHistory& history, HistoryKeys& historyKeys, QAbstractItemModel* itemNames,
                   QWidget* parent);

    // After a load or save: back to slot 1, and the money as stored.
    void ShowLoaded();

    // Moves the scroll bar to `slot` (1 to 32) and shows the slot's item.
    void SelectSlot(int slot);
    // Puts `text` into the money box; this is no edit of the user's.
    void ShowMoney(const QString& text);

    // The money box's text, which the next save stores.
    QString MoneyText() const;

    // The panel's controls that take the keyboard focus, in reading order.
    std::vector<QWidget*> FocusOrder() const;

private:
    void ShowSlot();
    void StoreItem();
    void StoreMoney(const QString& text);

    PartyData& data_;
    EditHistory& history_;
    QString money_;  // the money box's text as last shown or edited
    QGroupBox* frame1_ = nullptr;
    QScrollBar* vsItem_ = nullptr;
    QComboBox* cboItem_ = nullptr;
    QLineEdit* txtMoney_ = nullptr;
};

}  // namespace quiltmere
