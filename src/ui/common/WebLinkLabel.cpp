#include "WebLinkLabel.h"

#include <QDesktopServices>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScopedValueRollback>
#include <QStyle>
#include <algorithm>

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

    // The colour is chosen when the label shows, on what is painted then.
    setFont(fonts::FixedFont(9.75));
    setCursor(Qt::PointingHandCursor);
    adjustSize();
}

std::pair<QColor, QColor> WebLinkLabel::PaintedBehind() {
    // The window drawn where the label stands, everything in it but the
    // label's text: the window's background, and what the widgets under
    // the label paint there (the tab strip's pane, the group box's frame).
    QWidget* top = window();
    QImage behind(size(), QImage::Format_RGB32);
    behind.fill(palette().color(QPalette::Window));
    {
        const QScopedValueRollback measuring(measuring_, true);
        QPainter painter(&behind);
        top->render(&painter, QPoint(), QRegion(QRect(mapTo(top, QPoint(0, 0)), size())),
                    QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    // A background is a few colours in long runs: each run is weighed once.
    QColor darkest = behind.pixelColor(0, 0), lightest = darkest;
    double low = RelativeLuminance(darkest), high = low;
    QRgb last = behind.pixel(0, 0);
    for (int y = 0; y < behind.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(behind.constScanLine(y));
        for (int x = 0; x < behind.width(); ++x) {
            if (line[x] == last) continue;
            last = line[x];
            const QColor pixel = QColor::fromRgb(last);
            const double l = RelativeLuminance(pixel);
            if (l < low) low = l, darkest = pixel;
            if (l > high) high = l, lightest = pixel;
        }
    }
    return {darkest, lightest};
}

void WebLinkLabel::ShowLinkColour() {
    // Chosen again when the label shows, where it shows.
    if (!isVisible() || width() <= 0 || height() <= 0) return;
    const QPoint place = mapTo(window(), QPoint(0, 0));
    const QString chosenFor = QStringLiteral("%1 %2 %3 %4,%5 %6")
                                  .arg(style()->name())
                                  .arg(quintptr(style()))
                                  .arg(parentWidget() != nullptr ? parentWidget()->palette().cacheKey() : 0)
                                  .arg(place.x())
                                  .arg(place.y())
                                  .arg(quintptr(window()));
    if (chosenFor == chosenFor_) return;
    chosenFor_ = chosenFor;
    const auto [darkest, lightest] = PaintedBehind();
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, LinkColourOn(palette, darkest, lightest));
    setPalette(palette);  // changes nothing when the colour stays
}

void WebLinkLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    switch (event->type()) {
        case QEvent::PaletteChange:
        case QEvent::ParentChange:
            // A new scheme reaches the widgets under the label before it:
            // they are older than it, or hold it.
            ShowLinkColour();
            break;
        case QEvent::StyleChange:
            // A new style reaches the widgets in no set order: once all of
            // them have it.
            if (!colourDue_) {
                colourDue_ = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        colourDue_ = false;
                        chosenFor_.clear();
                        ShowLinkColour();
                    },
                    Qt::QueuedConnection);
            }
            break;
        default: break;
    }
}

void WebLinkLabel::paintEvent(QPaintEvent* event) {
    if (!measuring_) QLabel::paintEvent(event);
}

void WebLinkLabel::showEvent(QShowEvent* event) {
    ShowLinkColour();
    QLabel::showEvent(event);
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
