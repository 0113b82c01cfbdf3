// Catches what the windows tell a screen reader: every accessibility event
// Qt sends while one of these lives, with what the reader would learn of
// its object at that moment.
#pragma once

#include <QAccessible>
#include <QString>
#include <vector>

class QObject;

namespace quiltmere::test {

struct HeardEvent {
    QAccessible::Event type;
    QObject* object;  // the widget it came from
    QAccessible::Role role;
    QString name;
    QAccessible::State state;    // the object's, as the event was sent
    QAccessible::State changed;  // for a change of state, what changed
};

class AccessibleEvents {
public:
    AccessibleEvents();
    ~AccessibleEvents();
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    const std::vector<HeardEvent>& Heard() const { return heard_; }
    // The events of one type, in the order they came.
    std::vector<HeardEvent> Of(QAccessible::Event type) const;
    void Clear() { heard_.clear(); }

private:
    static void Handle(QAccessibleEvent* event);

    std::vector<HeardEvent> heard_;
    QAccessible::UpdateHandler before_ = nullptr;
    bool wasActive_ = false;
};

}  // namespace quiltmere::test
