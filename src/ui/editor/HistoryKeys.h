// The keys of the Edit menu's Undo and Redo, and a filter that leaves them,
// and the other keys the menu claims, to the menu while a text box has the
// focus: a box's own undo of the characters typed into it never runs beside
// the window's history, and a key of the menu never types into the box.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

namespace quiltmere {

QList<QKeySequence> UndoKeys();  // Ctrl+Z
QList<QKeySequence> RedoKeys();  // Ctrl+Y and Ctrl+Shift+Z

class HistoryKeys : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Installs the filter on `box` (a QLineEdit).
    void Watch(QObject* box) { box->installEventFilter(this); }
    // Leaves `keys` to the menu as well, in every box watched.
    void Claim(const QList<QKeySequence>& keys) { claimed_ += keys; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QKeySequence> claimed_;
};

}  // namespace quiltmere
