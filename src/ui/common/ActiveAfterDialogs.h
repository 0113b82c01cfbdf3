// Brings a window back as the active window, with the focus where it was,
// once a dialog over it has closed: its message boxes, its open dialog, its
// own dialogs. A window manager may leave no window active then (Openbox
// does after the open dialog), and a keyboard user's Tab and typing, and a
// screen reader with them, would reach nothing.
#pragma once

#include <QObject>

class QWidget;

namespace quiltmere {

class ActiveAfterDialogs : public QObject {
    Q_OBJECT

public:
    // Watches the dialogs whose parent is `window`, which owns this.
    explicit ActiveAfterDialogs(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // As a dialog hides: unless another dialog is still open, or another
    // window is active.
    void ComeBack();

    QWidget* window_;
};

}  // namespace quiltmere
