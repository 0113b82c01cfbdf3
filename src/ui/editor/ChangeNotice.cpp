#include "ChangeNotice.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "Messages.h"

namespace quiltmere {

namespace {

// How long after coming up the notice hands an activation back.
constexpr int kGiveBackMilliseconds = 250;

}  // namespace

ChangeNotice::ChangeNotice(QWidget* owner) : QDialog(owner, Qt::Tool) {
    setObjectName("ChangeNotice");
    setWindowTitle(Messages::NoticeTitle());
    setModal(false);
    // Shown beside the window, not in its place: the box being typed into
    // keeps the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);

    text_ = new QLabel(this);
    text_->setObjectName("lblNotice");
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(this);
    reload_ = buttons->addButton(Messages::ReloadButton(), QDialogButtonBox::AcceptRole);
    reload_->setObjectName("cmdReload");
    keep_ = buttons->addButton(Messages::KeepButton(), QDialogButtonBox::RejectRole);
    keep_->setObjectName("cmdKeep");
    keep_->setDefault(true);
    connect(reload_, &QPushButton::clicked, this, [this] {
        hide();
        emit ReloadChosen();
    });
    // Keep, Escape and the close button all keep the edits.
    connect(keep_, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, &ChangeNotice::Kept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
}

void ChangeNotice::Tell(const QString& text, bool canReload) {
    text_->setText(text);
    reload_->setVisible(canReload);
    keep_->setDefault(true);
    adjustSize();
    if (isVisible()) return;
    giveBackTo_ = QApplication::activeWindow();
    show();
    QTimer::singleShot(kGiveBackMilliseconds, this, [this] { giveBackTo_.clear(); });
}

bool ChangeNotice::event(QEvent* event) {
    // Where the platform activates the notice as it comes up all the same,
    // the window that was active gets the activation back at once, so that
    // typing goes on where it was. Later the user may activate it freely.
    if (event->type() == QEvent::WindowActivate && giveBackTo_ != nullptr) {
        const QPointer<QWidget> window = giveBackTo_;
        giveBackTo_.clear();
        window->activateWindow();
    }
    return QDialog::event(event);
}

QString ChangeNotice::Text() const { return text_->text(); }

}  // namespace quiltmere
