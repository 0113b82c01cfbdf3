/*
 * Routes Qt's accessibility updates through a static handler into the living object's list. The
 * handler is a plain function pointer that carries no object, so a file-wide pointer tells it
 * where to write. Only one object may live at a time: a second would take over that pointer and
 * null it when destroyed.
 */
#include "AccessibleEvents.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <algorithm>

namespace quiltmere::test {

namespace {

std::vector<HeardEvent>* heard = nullptr;

void SetActive(bool active) {
    if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        platform->setActive(active);
    }
}

}  // namespace

AccessibleEvents::AccessibleEvents() {
    heard = &heard_;
    before_ = QAccessible::installUpdateHandler(&AccessibleEvents::Handle);
    // As when a screen reader has started: Qt sends its events only then.
    wasActive_ = QAccessible::isActive();
    SetActive(true);
}

// Puts back the earlier active state and handler before the list goes away.
AccessibleEvents::~AccessibleEvents() {
    SetActive(wasActive_);
    QAccessible::installUpdateHandler(before_);
    heard = nullptr;
}

std::vector<HeardEvent> AccessibleEvents::Of(QAccessible::Event type) const {
    std::vector<HeardEvent> of;
    std::copy_if(heard_.begin(), heard_.end(), std::back_inserter(of),
                 [type](const HeardEvent& e) { return e.type == type; });
    return of;
}

void AccessibleEvents::Handle(QAccessibleEvent* event) {
    if (heard == nullptr) return;
    HeardEvent e{event->type(), event->object(), QAccessible::NoRole, {}, {}, {}};
    // Without an interface the event is still recorded, with NoRole and an empty name.
    if (QAccessibleInterface* iface = event->accessibleInterface()) {
        e.role = iface->role();
        e.name = iface->text(QAccessible::Name);
        e.state = iface->state();
    }
    if (event->type() == QAccessible::StateChanged) {
        // The downcast relies on the type check above.
        e.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    }
    heard->push_back(e);
}

}  // namespace quiltmere::test
