// Answers the modal windows a step opens (the open dialog, a warning, the
// About box) while they are shown, from inside the event loop they run.
#pragma once

#include <QMetaObject>
#include <QWidget>
#include <functional>

namespace quiltmere::test {

// Runs `step`; the first modal window of the given kind that appears while
// it runs is handed to `answer`, which must close it. Returns false when none
// appeared.
bool AnswerModal(const std::function<void()>& step, const QMetaObject& kind,
                 const std::function<void(QWidget*)>& answer);

template <typename Dialog, typename Answer>
bool AnswerModal(const std::function<void()>& step, Answer&& answer) {
    return AnswerModal(step, Dialog::staticMetaObject,
                       [&answer](QWidget* modal) { answer(static_cast<Dialog*>(modal)); });
}

}  // namespace quiltmere::test
