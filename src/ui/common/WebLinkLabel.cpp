#include "WebLinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

#include "Contrast.h"
#include "WindowFonts.h"

namespace quiltmere {

namespace {

// The link's own blue, as it reads on a light window.
const QColor kLinkBlue(0, 0, 192);
// A light blue for the links of dark windows whose scheme names none that
// reads there.
const QColor kLightLinkBlue(138, 180, 248);

}  // namespace

QColor WebLinkLabel::LinkColourIn(const QPalette& palette) {
    return FirstReadable({kLinkBlue, palette.color(QPalette::Link), kLightLinkBlue},
                         palette.color(QPalette::Window), kReadableContrast);
}

WebLinkLabel::WebLinkLabel(const QString& address, QWidget* parent)
    : QLabel(parent), address_(address, QUrl::StrictMode) {
    setTextFormat(Qt::PlainText);
    setText(address);
    setAccessibleName(tr("Web address"));
    setAccessibleDescription(tr("Opens %1 in the web browser").arg(address));

    ShowLinkColour();
    setFont(fonts::FixedFont(9.75));
    setCursor(Qt::PointingHandCursor);
    adjustSize();
}

void WebLinkLabel::ShowLinkColour() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, LinkColourIn(palette));
    setPalette(palette);  // changes nothing when the colour stays
}

void WebLinkLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) ShowLinkColour();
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
