// The About box: who made the program and how to reach them, on black, with
// the program's picture. It is modal over the editor that owns it and has no
// buttons: the title bar's close button is the way out.
#pragma once

#include <QDialog>

class QEvent;
class QKeyEvent;
class QLabel;

namespace quiltmere {

class AboutWindow : public QDialog {
    Q_OBJECT

public:
    // `owner` is the editor window: the box opens centred over it, and the
    // whole program waits for the box to close.
    explicit AboutWindow(QWidget* owner);

protected:
    // Escape does not close the box; only the title bar's button does.
    void keyPressEvent(QKeyEvent* event) override;
    // The picture is drawn anew for a screen of other pixels.
    bool event(QEvent* event) override;

private:
    QLabel* picture_;
};

}  // namespace quiltmere
