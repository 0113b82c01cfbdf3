// How often the editor window paints while another program writes the file
// over and over: the values are taken in at every write, and painted at the
// pace the eye needs rather than once a write. A write after a quiet moment
// is painted at once; during a burst, what the writes changed is painted
// together at most once an interval, and the last write within an interval
// of it. Only the window's own paints wait: a dialog, or the window coming
// into view (an expose), paints as it always does.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>

class QWidget;

namespace quiltmere {

class PaintPace : public QObject {
    Q_OBJECT

public:
    // Paces the paints of `window`, a top-level widget, at one an `interval`.
    PaintPace(QWidget* window, std::chrono::milliseconds interval);

    // Values taken in from another program's write are about to show.
    void TakingIn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Release();

    QWidget* window_;
    std::chrono::milliseconds interval_;
    QElapsedTimer sincePaint_;  // since the window last painted
    QTimer release_;            // the end of a wait
    bool pending_ = false;      // a paint waits for the release
};

}  // namespace quiltmere
