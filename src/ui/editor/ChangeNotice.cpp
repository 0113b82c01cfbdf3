#include "ChangeNotice.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quiltmere {

ChangeNotice::ChangeNotice(QWidget* owner) : QDialog(owner, Qt::Tool) {
    setObjectName("ChangeNotice");
    setWindowTitle(tr("File Changed on Disk"));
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
    reload_ = buttons->addButton(tr("&Reload"), QDialogButtonBox::AcceptRole);
    reload_->setObjectName("cmdReload");
    keep_ = buttons->addButton(tr("&Keep My Edits"), QDialogButtonBox::RejectRole);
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
    show();
}

QString ChangeNotice::Text() const { return text_->text(); }

}  // namespace quiltmere
