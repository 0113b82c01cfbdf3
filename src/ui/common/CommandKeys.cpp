#include "CommandKeys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMetaEnum>
#include <QWidget>

namespace quiltmere {

namespace {

// A key that comes with a character, printable or a space.
bool HasCharacter(const QKeyEvent& key) { return !key.text().isEmpty() && key.text().front().isPrint(); }

// Windows sends AltGr as Ctrl+Alt, with the character the layout puts on
// the key. X11 and Wayland send it as a key of its own (the level-3 shift,
// Qt::Key_AltGr) or as the group switch, and the character comes without
// Ctrl or Alt: there Ctrl+Alt is a command.
#ifdef Q_OS_WIN
constexpr bool kCtrlAltIsAltGr = true;
#else
constexpr bool kCtrlAltIsAltGr = false;
#endif

// One of the platform's standard keys (Ctrl+A selects all, Ctrl+V pastes),
// which a box takes as its own command.
bool IsStandardKey(const QKeyEvent& key) {
    const QMetaEnum keys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int i = 0; i < keys.keyCount(); ++i) {
        const auto standard = static_cast<QKeySequence::StandardKey>(keys.value(i));
        if (standard != QKeySequence::UnknownKey && key.matches(standard)) return true;
    }
    return false;
}

}  // namespace

bool TypesText(const QKeyEvent& key) {
    if (!HasCharacter(key)) return false;
    const Qt::KeyboardModifiers held = key.modifiers();
    const bool altGr = held.testFlag(Qt::GroupSwitchModifier) ||
                       (kCtrlAltIsAltGr && (held & (Qt::ControlModifier | Qt::AltModifier)) ==
                                               (Qt::ControlModifier | Qt::AltModifier));
    return altGr || !(held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

void CommandKeys::Watch(QWidget* widget) { widget->installEventFilter(this); }

bool CommandKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only keys with a character are held back: Alt+Down still opens a
        // list, Ctrl+Left still moves by a word, Ctrl+A still selects all.
        if (HasCharacter(*key) && !TypesText(*key) && !IsStandardKey(*key)) {
            event->ignore();  // the window's own handling may still see it
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quiltmere
