// Counts the layouts asked for anywhere in one window while it lives, and
// waits until the window's layouts have settled.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace quiltmere::test {

class LayoutRequests : public QObject {
public:
    explicit LayoutRequests(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~LayoutRequests() override { qApp->removeEventFilter(this); }

    int Count() const { return count_; }

    // Lets the layouts asked for so far run, a layout at a time (one may ask
    // for the next), and counts anew from there.
    void Settle() {
        for (int seen = -1; seen != count_;) {
            seen = count_;
            QApplication::processEvents();
        }
        count_ = 0;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == window_) {
            ++count_;
        }
        return false;
    }

private:
    QWidget* window_;
    int count_ = 0;
};

}  // namespace quiltmere::test
