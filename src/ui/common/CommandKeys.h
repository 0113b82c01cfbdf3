// Keys held with Alt, Ctrl or the Meta key (the Windows key) are commands: a
// menu's access key, a shortcut. One that no action of the window takes
// types nothing into the boxes and lists watched here, where a text box
// would otherwise insert its letter ("m" for Alt+M) and a list would search
// for it. AltGr still types what the keyboard layout puts on it: X11 and
// Wayland send it as a level-3 key of its own (or the group switch), and
// the character without Ctrl or Alt; Windows sends it as Ctrl+Alt with the
// character typed. So Ctrl+Alt types only on Windows; elsewhere it is a
// command like any other.
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace quiltmere {

// Whether `key` types a character (printable, or a space) when no action
// has taken it.
bool TypesText(const QKeyEvent& key);

class CommandKeys : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Keeps command keys from typing into `widget` (a text box, a list that
    // searches as it is typed into, or a list's open view).
    void Watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quiltmere
