// The About box: who made the program and how to reach them, on black, with
// the program's picture. It is modal over the editor that owns it and has no
// buttons: Escape, as in every dialog, and the title bar's close button are
// the way out.
#pragma once

#include <QDialog>

class QEvent;
class QLabel;

namespace quiltmere {

class AboutWindow : public QDialog {
    Q_OBJECT

public:
    // `owner` is the editor window: the box opens centred over it, and the
    // whole program waits for the box to close.
    explicit AboutWindow(QWidget* owner);

protected:
    // The picture is drawn anew for a screen of other pixels.
    bool event(QEvent* event) override;

private:
    QLabel* picture_;
};

}  // namespace quiltmere
