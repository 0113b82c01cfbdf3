/*
 * Polls every 5 ms while `step` runs: a modal window holds `step` up in an event loop of its own,
 * where the timer still fires and can hand the window to `answer`, once.
 */
#include "Modal.h"

#include <QApplication>
#include <QTimer>

namespace quiltmere::test {

bool AnswerModal(const std::function<void()>& step, const QMetaObject& kind,
                 const std::function<void(QWidget*)>& answer) {
    bool answered = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || answered || !modal->inherits(kind.className())) return;
        answered = true;
        poll.stop();
        answer(modal);
    });
    poll.start();
    step();
    poll.stop();
    return answered;
}

}  // namespace quiltmere::test
