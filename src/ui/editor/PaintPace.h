// How often the editor window paints while another program writes the file
// over and over: the values are taken in at every write, and painted at the
// pace the eye needs rather than once a write. A write after a quiet moment
// is painted at once; one within an interval of the last paint waits for
// the rest of the interval, and what the writes changed meanwhile is painted
// together then, the last write's values among it. While it waits, whatever
// else the window has to paint waits with it; a dialog, and the window
// coming into view (an expose), paint as they always do. Just before the
// window paints, AboutToPaint lets the window put into its controls what
// it took in meanwhile.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <chrono>

class QWidget;

namespace quiltmere {

class PaintPace : public QObject {
    Q_OBJECT

public:
    // Paces the paints of `window`, a top-level widget, at one an `interval`.
    PaintPace(QWidget* window, std::chrono::milliseconds interval);

    void SetInterval(std::chrono::milliseconds interval) { interval_ = interval; }

    // Values taken in from another program's write are about to show.
    void TakingIn();
    // A paint waits for the end of the interval (TakingIn started the wait).
    bool Waiting() const { return release_.isActive(); }
    // The window paints when the wait is over, though none of its controls
    // has asked to yet (what it took in goes into them at AboutToPaint).
    void PaintAtRelease() { wanted_ = true; }

signals:
    // The window is about to paint: what it shows must be in its controls.
    void AboutToPaint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Release();

    QWidget* window_;
    QPointer<QWindow> surface_;  // the window's own, whose exposes paint at once
    std::chrono::milliseconds interval_;
    QElapsedTimer sincePaint_;  // since the window last painted
    QTimer release_;            // the end of a wait
    bool pending_ = false;      // an update request of the window's waits for the release
    bool wanted_ = false;       // the window has more to show at the release
};

}  // namespace quiltmere
