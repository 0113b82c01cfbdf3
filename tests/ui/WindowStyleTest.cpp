// The style the windows take over the desktop's: the desktop's own where the
// fixed layout holds under it, else the one that holds it there; and where
// the desktop's style cannot be made a second time for its colours, Fusion
// in its own (the platform theme's), never the desktop's style.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCommonStyle>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>

#include "WindowStyle.h"

namespace quiltmere {
namespace {

struct StyleCase {
    const char* desktop;
    QStringList available;
    const char* taken;  // "" for the desktop's own
};

TEST(FixedLayoutStyle, KeepsAStyleThatHoldsTheLayoutElseTakesOneThatDoes) {
    const QStringList linux{"Adwaita", "Adwaita-Dark", "Windows", "Fusion"};
    const QStringList windows{"windows11", "windowsvista", "Windows", "Fusion"};
    // The Windows 10 native style where this Qt's holds the layout, else Fusion.
    const char* vista = kNativeStyleHoldsLayout ? "" : "fusion";
    const char* forWindows11 = kNativeStyleHoldsLayout ? "windowsvista" : "fusion";
    const StyleCase cases[] = {
        {"Fusion", linux, ""},
        {"fusion", linux, ""},
        {"windowsvista", windows, vista},
        {"windows11", windows, forWindows11},
        {"Windows11", windows, forWindows11},
        {"windows11", {"windows11", "Windows", "Fusion"}, "fusion"},
        {"Windows", windows, "fusion"},
        {"Adwaita", linux, "fusion"},
        {"Adwaita-Dark", linux, "fusion"},
        {"kvantum", {"kvantum", "Fusion"}, "fusion"},
    };
    for (const StyleCase& c : cases) {
        EXPECT_EQ(FixedLayoutStyle(c.desktop, c.available).toStdString(), c.taken) << c.desktop;
    }
}

// A desktop's style that QStyleFactory cannot make a second time (one a
// platform theme made itself, say): it has no name to make it by, and dark
// colours of its own.
class UnnamedDarkStyle : public QCommonStyle {
public:
    QPalette standardPalette() const override { return QPalette(QColor(0x20, 0x30, 0x40)); }
    // Over the platform theme's colours, as Adwaita-Dark puts its own.
    using QCommonStyle::polish;
    void polish(QPalette& palette) override { palette = standardPalette(); }
};

// The application's style and palette as Fusion alone gives them here.
struct Drawn {
    QString style;
    QPalette palette;
};

Drawn UnderStyle(QStyle* style) {
    QApplication::setStyle(style);
    QApplication::setPalette(QPalette());  // the style's and the platform's
    return {QApplication::style()->name(), QApplication::palette()};
}

TEST(UseFixedLayoutStyle, TakesFusionInItsOwnColoursWhereTheDesktopsStyleCannotBeMadeAgain) {
    const QString before = QApplication::style()->name();
    const Drawn fusion = UnderStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    const Drawn desktop = UnderStyle(new UnnamedDarkStyle);
    ASSERT_EQ(QStyleFactory::create(desktop.style), nullptr) << "the style can be made again";
    ASSERT_NE(desktop.palette.color(QPalette::Window), fusion.palette.color(QPalette::Window));

    UseFixedLayoutStyle();
    EXPECT_EQ(QApplication::style()->name().toLower().toStdString(), "fusion");
    const QPalette taken = QApplication::palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                           QPalette::Button, QPalette::ButtonText, QPalette::Highlight}) {
        EXPECT_EQ(taken.color(role).name().toStdString(), fusion.palette.color(role).name().toStdString())
            << "role " << role;
    }

    UnderStyle(QStyleFactory::create(before));
}

}  // namespace
}  // namespace quiltmere
