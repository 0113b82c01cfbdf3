#include "PaintPace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace quiltmere {

PaintPace::PaintPace(QWidget* window, std::chrono::milliseconds interval)
    : QObject(window), window_(window), interval_(interval) {
    release_.setSingleShot(true);
    connect(&release_, &QTimer::timeout, this, &PaintPace::Release);
    window_->installEventFilter(this);
}

void PaintPace::TakingIn() {
    // Soon after the last paint: this one waits for the rest of the interval.
    if (release_.isActive() || !sincePaint_.isValid()) return;
    const auto since = std::chrono::milliseconds(sincePaint_.elapsed());
    if (since < interval_) release_.start(interval_ - since);
}

bool PaintPace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == surface_) {
        // The window coming into view paints at once, whatever waits.
        if (event->type() == QEvent::Expose) emit AboutToPaint();
        return false;
    }
    if (watched != window_) return false;
    if (event->type() == QEvent::Show && surface_ != window_->windowHandle()) {
        surface_ = window_->windowHandle();
        if (surface_ != nullptr) surface_->installEventFilter(this);
        return false;
    }
    // Qt gathers what its widgets ask to repaint, and paints it all when the
    // window's update request comes.
    if (event->type() != QEvent::UpdateRequest) return false;
    if (release_.isActive()) {
        pending_ = true;
        return true;
    }
    sincePaint_.start();
    // What the controls are given now is painted with the rest.
    emit AboutToPaint();
    return false;
}

void PaintPace::Release() {
    // What the window puts into its controls now asks for its own paint,
    // unless the request held back is still to come.
    if (std::exchange(wanted_, false)) emit AboutToPaint();
    if (!std::exchange(pending_, false)) return;
    QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

}  // namespace quiltmere
