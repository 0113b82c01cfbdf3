#include "WebLinkLabel.h"

#include <QDesktopServices>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <optional>
#include <utility>

#include "Contrast.h"
#include "WindowFonts.h"

namespace quiltmere {

namespace {

// The link's own blue, as it reads on a light window.
const QColor kLinkBlue(0, 0, 192);
// A light blue for the links of dark windows whose scheme names none that
// reads there.
const QColor kLightLinkBlue(138, 180, 248);

// The darkest and the lightest pixel of what the widgets under `label` have
// just painted where it stands (the window's background, the tab strip's
// pane, which Fusion paints lighter than the window, a group box's frame),
// read from the image the window is being painted into as the label's own
// painting begins: the window's backing store, or the picture of a grab.
// None when the label is painted in part (the rest still holds its text) or
// into something other than an image.
std::optional<std::pair<QColor, QColor>> PaintedBehind(QWidget& label, const QPaintEvent& event) {
    if (!QRegion(label.rect()).subtracted(event.region()).isEmpty()) return std::nullopt;
    const QPainter painter(&label);
    const QPaintDevice* device = painter.isActive() ? painter.paintEngine()->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image) return std::nullopt;
    const auto& image = *static_cast<const QImage*>(device);
    const QRect place = painter.deviceTransform().mapRect(label.rect()) & image.rect();
    if (place.isEmpty()) return std::nullopt;
    // A background is a few colours in long runs: each run is weighed once.
    QRgb last = image.pixel(place.topLeft());
    QColor darkest = QColor::fromRgb(last), lightest = darkest;
    double low = RelativeLuminance(darkest), high = low;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            if (rgb == last) continue;
            last = rgb;
            const QColor pixel = QColor::fromRgb(rgb);
            const double l = RelativeLuminance(pixel);
            if (l < low) low = l, darkest = pixel;
            if (l > high) high = l, lightest = pixel;
        }
    }
    return std::pair(darkest, lightest);
}

}  // namespace

QColor WebLinkLabel::LinkColourOn(const QPalette& palette, const QColor& darkest, const QColor& lightest) {
    const auto reads = [&](const QColor& c) {
        return std::min(ContrastRatio(c, darkest), ContrastRatio(c, lightest));
    };
    for (const QColor& candidate : {kLinkBlue, palette.color(QPalette::Link), kLightLinkBlue}) {
        if (reads(candidate) >= kReadableContrast) return candidate;
    }
    // Still blue where one reads: the light blue towards white on a dark
    // background, the own blue towards black on a light one.
    const QColor black(Qt::black), white(Qt::white);
    const bool dark = ContrastRatio(white, lightest) >= ContrastRatio(black, darkest);
    const QColor from = dark ? kLightLinkBlue : kLinkBlue, to = dark ? white : black;
    for (int step = 1; step < 10; ++step) {
        const double t = step / 10.0;
        const QColor mixed = QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                                              from.greenF() + (to.greenF() - from.greenF()) * t,
                                              from.blueF() + (to.blueF() - from.blueF()) * t);
        if (reads(mixed) >= kReadableContrast) return mixed;
    }
    return reads(black) >= reads(white) ? black : white;
}

WebLinkLabel::WebLinkLabel(const QString& address, QWidget* parent)
    : QLabel(parent), address_(address, QUrl::StrictMode) {
    setTextFormat(Qt::PlainText);
    setText(address);
    setAccessibleName(tr("Web address"));
    setAccessibleDescription(tr("Opens %1 in the web browser").arg(address));

    // The colour is chosen as the label is painted, on what is painted then.
    setFont(fonts::FixedFont(9.75));
    setCursor(Qt::PointingHandCursor);
    adjustSize();
}

void WebLinkLabel::paintEvent(QPaintEvent* event) {
    if (const auto behind = PaintedBehind(*this, *event)) {
        const QColor colour = LinkColourOn(palette(), behind->first, behind->second);
        if (colour != palette().color(QPalette::WindowText)) {
            QPalette palette = this->palette();
            palette.setColor(QPalette::WindowText, colour);
            setPalette(palette);
        }
    }
    QLabel::paintEvent(event);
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
