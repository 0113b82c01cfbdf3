// How often the editor window paints while another program writes the file
// over and over: the values are taken in at every write, and painted at the
// pace the eye needs rather than once a write. A write after a quiet moment
// is painted at once; one within an interval of the last paint waits for
// the rest of the interval, and what the writes changed meanwhile is painted
// together then, the last write's values among it. While it waits, whatever
// else the window has to paint waits with it; a dialog, and the window
// coming into view (an expose), paint as they always do.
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
