// The table of the Differences window: a row for each value, its name cell
// holding the row's check box. Typing a name finds the first row it begins.
//
// A screen reader hears each row as one item: the name cell is checkable
// and tells whether it is checked, each value cell is named with its
// column's name ("In the File: 25"), and the name cell's check is the only
// action of a row. Focus on the table is focus on its current cell, and a
// check that changes is told as a change of the cell's state.
#pragma once

#include <QString>
#include <QTableWidget>

namespace quiltmere {

class CheckTable : public QTableWidget {
    Q_OBJECT

public:
    CheckTable(int rows, int columns, QWidget* parent);

    void keyboardSearch(const QString& search) override;

    // The name of the one action a name cell offers, as screen readers of
    // the platform know a check box's.
    static QString CheckAction();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    // Tells a screen reader that the checks of rows `first` to `last`
    // changed.
    void TellChecks(int first, int last);
};

}  // namespace quiltmere
