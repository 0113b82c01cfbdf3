#include "WebLinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

#include "WindowFonts.h"

namespace quiltmere {

WebLinkLabel::WebLinkLabel(const QString& address, QWidget* parent)
    : QLabel(parent), address_(address, QUrl::StrictMode) {
    setTextFormat(Qt::PlainText);
    setText(address);
    setAccessibleName(tr("Web address"));
    setAccessibleDescription(tr("Opens %1 in the web browser").arg(address));

    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 192));
    setPalette(palette);
    setFont(fonts::FixedFont(9.75));
    setCursor(Qt::PointingHandCursor);
    adjustSize();
}

void WebLinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    event->accept();
}

void WebLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    pressed_ = false;
    event->accept();
    if (rect().contains(event->position().toPoint()) && address_.isValid()) QDesktopServices::openUrl(address_);
}

}  // namespace quiltmere
