#include "NoticeBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "NoticeWords.h"

namespace quiltmere {

namespace {

// Screen readers learn from the role that the bar is news to read out as
// it shows: AT-SPI's readers speak a notification that comes up (with its
// name and the text in it), where they speak an alert only as a window.
QAccessibleInterface* AlertInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(NoticeBar::staticMetaObject.className()) && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

NoticeBar::NoticeBar(QWidget* parent) : QFrame(parent) {
    static const bool alertRole = [] {
        QAccessible::installFactory(AlertInterface);
        return true;
    }();
    Q_UNUSED(alertRole);

    setObjectName("NoticeBar");
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAccessibleName(NoticeWords::NoticeTitle());

    icon_ = new QLabel(this);
    icon_->setAlignment(Qt::AlignTop);

    text_ = new QLabel(this);
    text_->setObjectName("lblNotice");
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);

    auto* news = new QHBoxLayout;
    news->addWidget(icon_);
    news->addWidget(text_, 1);

    answers_ = new QHBoxLayout;
    answers_->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(news);
    layout->addLayout(answers_);
}

bool NoticeBar::Tell(const QString& text, const QIcon& icon, const QList<QAction*>& actions) {
    const QList<QPointer<QAction>> wanted(actions.begin(), actions.end());
    const bool sameText = text == text_->text();
    const bool sameIcon = icon.cacheKey() == iconKey_;
    const bool sameAnswers = wanted == actions_;
    if (isVisible() && sameText && sameIcon && sameAnswers) return false;

    if (!sameText) {
        text_->setText(text);
        setAccessibleDescription(text);
    }
    if (!sameIcon) {
        iconKey_ = icon.cacheKey();
        const int size = style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, this);
        icon_->setPixmap(icon.pixmap(size));
    }
    if (!sameAnswers) {
        // The answer chosen may be what changes the bar: its button goes once
        // its click is over.
        for (QPushButton* old : std::as_const(buttons_)) {
            old->setObjectName(QString());
            old->hide();
            old->deleteLater();
        }
        buttons_.clear();
        actions_ = wanted;
        for (QAction* action : actions) {
            auto* button = new QPushButton(action->text(), this);
            button->setObjectName(action->objectName());
            // A click leaves the focus in the box the user was typing into;
            // Tab still reaches the buttons.
            button->setFocusPolicy(Qt::TabFocus);
            button->setAutoDefault(false);
            button->setEnabled(action->isEnabled());
            connect(button, &QPushButton::clicked, action, &QAction::trigger);
            answers_->addWidget(button);
            buttons_.append(button);
        }
    }
    if (isVisible()) {
        // The news as the edits change it: read when asked for, no alert.
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
        return true;
    }
    show();
    // As a message box is announced (and, on Windows, sounded).
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    return true;
}

QString NoticeBar::Text() const { return text_->text(); }

}  // namespace quiltmere
