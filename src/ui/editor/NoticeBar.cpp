#include "NoticeBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "Messages.h"

namespace quiltmere {

namespace {

// Screen readers learn from the role that the bar is an alert.
QAccessibleInterface* AlertInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(NoticeBar::staticMetaObject.className()) && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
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
    setAccessibleName(Messages::NoticeTitle());

    icon_ = new QLabel(this);  // its picture comes when the bar first shows
    icon_->setAlignment(Qt::AlignTop);

    text_ = new QLabel(this);
    text_->setObjectName("lblNotice");
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);

    auto* news = new QHBoxLayout;
    news->addWidget(icon_);
    news->addWidget(text_, 1);

    auto* answers = new QHBoxLayout;
    answers->addStretch(1);
    merge_ = AddButton(Messages::MergeButton(), "cmdMerge", &NoticeBar::MergeChosen);
    reload_ = AddButton(Messages::ReloadButton(), "cmdReload", &NoticeBar::ReloadChosen);
    keep_ = AddButton(Messages::KeepButton(), "cmdKeep", &NoticeBar::Kept);
    differences_ = AddButton(Messages::DifferencesButton(), "cmdDifferences", &NoticeBar::DifferencesChosen);
    close_ = AddButton(Messages::CloseButton(), "cmdClose", &NoticeBar::Kept);
    for (QPushButton* button : {merge_, reload_, keep_, differences_, close_}) answers->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(news);
    layout->addLayout(answers);
}

QPushButton* NoticeBar::AddButton(const QString& text, const char* name, void (NoticeBar::*chosen)()) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    // A click leaves the focus in the box the user was typing into; Tab
    // still reaches the buttons.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, chosen);
    return button;
}

void NoticeBar::Tell(const QString& text, Offer offer) {
    text_->setText(text);
    setAccessibleDescription(text);
    const bool choices = offer == Offer::Choices;
    merge_->setVisible(choices);
    reload_->setVisible(choices);
    differences_->setVisible(choices);
    keep_->setVisible(offer != Offer::Close);
    close_->setVisible(offer == Offer::Close);
    if (isVisible()) {
        // The news as the edits change it: read when asked for, no alert.
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
        return;
    }
    show();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QString NoticeBar::Text() const { return text_->text(); }

void NoticeBar::showEvent(QShowEvent* event) {
    // Looked up now rather than while the window is built: the desktop's
    // icon theme is searched file by file, and the bar may never show.
    if (icon_->pixmap().isNull()) {
        const int iconSize = style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, this);
        icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(iconSize));
    }
    QFrame::showEvent(event);
}

}  // namespace quiltmere
