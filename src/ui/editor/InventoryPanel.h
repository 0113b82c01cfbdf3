// The right half of the editor: the inventory, one slot at a time, and the
// money, which lives as the money box's text between a load and a save.
#pragma once

#include <QWidget>
#include <vector>

#include "PartyData.h"

class QAbstractItemModel;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QScrollBar;

namespace quiltmere {

class InventoryPanel : public QWidget {
    Q_OBJECT

public:
    // `itemNames` holds the 256 item texts the inventory list shows.
    InventoryPanel(PartyData& data, QAbstractItemModel* itemNames, QWidget* parent);

    // After a load or save: back to slot 1, and the money as stored.
    void ShowLoaded();

    // The money box's text, which the next save stores.
    QString MoneyText() const;

    // The panel's controls that take the keyboard focus, in reading order.
    std::vector<QWidget*> FocusOrder() const;

private:
    void ShowSlot();
    void StoreItem();

    PartyData& data_;
    QGroupBox* frame1_ = nullptr;
    QScrollBar* vsItem_ = nullptr;
    QComboBox* cboItem_ = nullptr;
    QLineEdit* txtMoney_ = nullptr;
};

}  // namespace quiltmere
