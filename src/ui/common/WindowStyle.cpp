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
    // Fusion, and the native style of Windows, which draws the controls at
    // the sizes the layout was made for. (Qt's plain Windows style leaves
    // the slot scroll bar's 11-pixel arrow buttons blank.)
    static const QStringList kHolding{QStringLiteral("fusion"), QStringLiteral("windowsvista")};
    return kHolding.contains(styleName.toLower());
}

void UseFixedLayoutStyle() {
    const QStyle* desktop = QApplication::style();
    if (desktop == nullptr || HoldsFixedLayout(desktop->name())) return;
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
