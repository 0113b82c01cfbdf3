// Keys held with Alt, Ctrl or the Meta key (the Windows key) are commands: a
// menu's access key, a shortcut. One that no action of the window takes
// types nothing into the boxes and lists watched here, where a text box
// would otherwise insert its letter ("m" for Alt+M) and a list would search
// for it. AltGr still types what the keyboard layout puts on it: X11 reports
// it as the group switch, and Windows as Ctrl+Alt with the character typed.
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
