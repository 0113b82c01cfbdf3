#include "WindowStyle.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace quiltmere {

namespace {

// Fusion's drawing with another style's colours: that style's own palette,
// and the colours it puts over the platform theme's (Adwaita-Dark's dark
// ones, say), as it would give them itself.
class FusionInColoursOf : public QProxyStyle {
public:
    explicit FusionInColoursOf(QStyle* colours)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), colours_(colours) {}

    QPalette standardPalette() const override { return colours_->standardPalette(); }

    using QProxyStyle::polish;
    void polish(QPalette& palette) override {
        QProxyStyle::polish(palette);
        colours_->polish(palette);
    }

private:
    std::unique_ptr<QStyle> colours_;
};

}  // namespace

bool HoldsFixedLayout(const QString& styleName) {
    // Fusion, and up to Qt 6.6 the native style of Windows 10, which draws
    // the controls at the sizes the layout was made for. (Qt's plain Windows
    // style leaves the slot scroll bar's 11-pixel arrow buttons blank. The
    // native style of Windows 11, from Qt 6.7 on, draws 16-pixel check
    // boxes, a 12-pixel scroll bar with smaller arrows, 8-pixel margins in
    // every box and a taller menu bar; and the Windows 10 style of the same
    // plugin frames a box at its sides only where the system draws no
    // themed controls, as under Wine.)
    const QString name = styleName.toLower();
    return name == QLatin1String("fusion") || (kNativeStyleHoldsLayout && name == QLatin1String("windowsvista"));
}

QString FixedLayoutStyle(const QString& desktop, const QStringList& available) {
    if (HoldsFixedLayout(desktop)) return {};
    // On Windows 11, the native style of Windows 10, which comes with it.
    if (kNativeStyleHoldsLayout && desktop.compare(QLatin1String("windows11"), Qt::CaseInsensitive) == 0 &&
        available.contains(QLatin1String("windowsvista"), Qt::CaseInsensitive)) {
        return QStringLiteral("windowsvista");
    }
    return QStringLiteral("fusion");
}

void UseFixedLayoutStyle() {
    const QStyle* desktop = QApplication::style();
    // Listing the installed styles reads every style plugin's description.
    if (desktop == nullptr || HoldsFixedLayout(desktop->name())) return;
    const QString replacement = FixedLayoutStyle(desktop->name(), QStyleFactory::keys());
    if (replacement.isEmpty()) return;
    if (replacement != QLatin1String("fusion")) {
        QApplication::setStyle(replacement);
        return;
    }
    // The application deletes the style it replaces: the colours come from
    // a style of the same name of our own.
    QStyle* colours = QStyleFactory::create(desktop->name());
    if (colours == nullptr) {
        QApplication::setStyle(QStringLiteral("Fusion"));  // the platform theme's colours
        return;
    }
    QApplication::setStyle(new FusionInColoursOf(colours));
}

}  // namespace quiltmere
