#include "HistoryKeys.h"

#include <QKeyEvent>

namespace quiltmere {

namespace {

bool IsOneOf(const QKeyEvent* key, const QList<QKeySequence>& sequences) {
    const QKeySequence pressed(key->keyCombination());
    for (const QKeySequence& s : sequences) {
        if (s == pressed) return true;
    }
    return false;
}

}  // namespace

QList<QKeySequence> UndoKeys() { return {QKeySequence(Qt::CTRL | Qt::Key_Z)}; }

QList<QKeySequence> RedoKeys() { return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}; }

bool HistoryKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool menuKey = IsOneOf(key, UndoKeys()) || IsOneOf(key, RedoKeys()) || IsOneOf(key, claimed_);
    if (event->type() == QEvent::ShortcutOverride) {
        // A text box claims its undo keys (and may claim others) before
        // shortcuts are looked up; left unclaimed, they reach the Edit menu.
        if (menuKey) {
            event->ignore();
            return true;
        }
        return false;
    }
    // A key press of these keys reaches the box only when the menu entry is
    // disabled, and the platform's other undo keys reach it always: the box
    // must not undo on its own either way, nor take a claimed key.
    return menuKey || key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo);
}

}  // namespace quiltmere
