// The window that lists values differing between the editor window and
// another side (the file as another program left it, the file as the window
// last read it, another state file) in a table, a row for each value: its
// name, each side's value and, for a value changed on both sides, what it
// was before. The name cell holds the row's check box: checked takes the
// other side's value. Typing a name moves to its row, Space toggles the
// current row's check, Apply (Alt+A) closes the window accepted; Escape and
// Close close it and change nothing. It fits on the screen whatever the
// count, and scrolls.
#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

#include "CheckRow.h"

class QTableWidget;

namespace quiltmere {

class DifferencesWindow : public QDialog {
    Q_OBJECT

public:
    // `rows` hold a cell for each of `headers`; `note` says above the table
    // what a check means.
    DifferencesWindow(const QString& title, const QString& note, const QStringList& headers,
                      const std::vector<CheckRow>& rows, QWidget* owner);

    QTableWidget* Table() const { return table_; }
    // Each row's check as it is now, in the order of the rows.
    std::vector<bool> Checks() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The size that shows the whole table, within the screen's free area.
    QSize FittedSize() const;

    QTableWidget* table_ = nullptr;
};

}  // namespace quiltmere
