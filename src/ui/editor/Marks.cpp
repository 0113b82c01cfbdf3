#include "Marks.h"

#include <QColor>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include "Messages.h"

namespace quiltmere {

namespace {

// A light amber: the text stays as readable as on white.
const QColor kChangedTint(255, 236, 179);

}  // namespace

void ShowMark(QWidget* widget, const std::optional<QString>& inFile) {
    const QString description = inFile ? Messages::InFile(*inFile) : QString();
    if (widget->accessibleDescription() == description && widget->testAttribute(Qt::WA_SetPalette) == bool(inFile)) {
        return;  // already shown so
    }
    widget->setAccessibleDescription(description);
    widget->setToolTip(description);
    if (inFile) {
        QPalette tinted = widget->palette();
        tinted.setColor(QPalette::Base, kChangedTint);
        tinted.setColor(QPalette::Button, kChangedTint);
        widget->setPalette(tinted);
    } else {
        widget->setPalette(QPalette());  // back to the palette it inherits
    }
}

QIcon ChangedTabIcon(const QStyle* style) { return style->standardIcon(QStyle::SP_DialogSaveButton); }

}  // namespace quiltmere
