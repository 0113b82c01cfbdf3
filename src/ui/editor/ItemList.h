// A drop-down list of the 256 item texts in which typing finds an item by
// name: letters select the first entry, at or after the current one and
// wrapping at the end, whose name (the part after the number and the hyphen)
// begins with the letters typed so far, in any case. A search that begins
// with a digit matches the whole entry ("24-E" selects "24-Elixer"). A pause
// longer than the platform's keyboard interval starts a new search. Typing
// works the same while the list is open.
#pragma once

#include <QComboBox>
#include <QElapsedTimer>
#include <QString>

class QAbstractItemModel;

namespace quiltmere {

class ItemList : public QComboBox {
    Q_OBJECT

public:
    // `itemNames` holds the 256 item texts; the lists share one.
    ItemList(QAbstractItemModel* itemNames, QWidget* parent);

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The row that the typed text, joined to the search so far unless a
    // pause came before it, selects from row `current`; -1 when none does.
    int Search(const QString& typed, int current);

    QString search_;
    QElapsedTimer sinceKey_;
    bool watchingPopup_ = false;
};

}  // namespace quiltmere
