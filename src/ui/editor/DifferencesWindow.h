// The window that lists every difference between the file and the editor
// window in a table: the value, what the file holds, what the window holds
// and, for a value changed on both sides, what it was before. It fits on the
// screen whatever the count, scrolls, and Escape closes it.
#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

class QDialogButtonBox;
class QTableWidget;

namespace quiltmere {

class DifferencesWindow : public QDialog {
    Q_OBJECT

public:
    // `rows` hold a cell for each of `headers`.
    DifferencesWindow(const QString& title, const QStringList& headers, const std::vector<QStringList>& rows,
                      QWidget* owner);

    QTableWidget* Table() const { return table_; }

protected:
    void showEvent(QShowEvent* event) override;
    // The buttons at the foot of the window.
    QDialogButtonBox* Buttons() const { return buttons_; }
    // The size that shows the whole table, within the screen's free area.
    QSize FittedSize() const;

private:
    QTableWidget* table_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace quiltmere
