#include "ActiveAfterDialogs.h"

#include <QApplication>
#include <QChildEvent>
#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace quiltmere {

ActiveAfterDialogs::ActiveAfterDialogs(QWidget* window) : QObject(window), window_(window) {
    window_->installEventFilter(this);
    // Qt's widgets let an activation pass while they hold a popup open,
    // and a dialog may close with its own still open (the Open dialog's
    // list of names that complete the one typed, closed by Return): the
    // window system then gives the window the keyboard while the widgets
    // still count no window active, and send no focus to a screen reader.
    // Once the popups are gone, the widgets follow the window system.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        if (focus == nullptr || focus != window_->windowHandle()) return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (QGuiApplication::focusWindow() != window_->windowHandle()) return;
                if (QApplication::activeWindow() == window_ || QApplication::activePopupWidget() != nullptr) return;
                // (Qt 6.5 and later would have activateWindow(), which asks
                // the window system, which has done so already.)
                QT_WARNING_PUSH
                QT_WARNING_DISABLE_DEPRECATED
                QApplication::setActiveWindow(window_);
                QT_WARNING_POP
            },
            Qt::QueuedConnection);
    });
}

bool ActiveAfterDialogs::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        // A dialog is polished before it first shows, once it is whole.
        if (event->type() == QEvent::ChildPolished) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (qobject_cast<QDialog*>(child) != nullptr) child->installEventFilter(this);
        }
    } else if (event->type() == QEvent::Hide && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->isWindow()) {
        // Asked for at once, before whatever the user does next: a window
        // they go on to comes later and stays active.
        ComeBack();
    }
    return QObject::eventFilter(watched, event);
}

void ActiveAfterDialogs::ComeBack() {
    if (!window_->isVisible() || window_->isMinimized() || QApplication::activeModalWidget() != nullptr) return;
    // Not when the user went on to another window. The window is asked
    // for even when Qt counts it active already: the dialog's own
    // activation, or its end, may still be on its way from the window
    // system, and the window's request comes after it.
    const QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != window_ && active->isVisible()) return;
    // Qt gives the focus back to the window's focus widget as it becomes
    // active.
    window_->activateWindow();
}

}  // namespace quiltmere
