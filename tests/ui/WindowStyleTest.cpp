// The style the windows take over the desktop's: the desktop's own where the
// fixed layout holds under it, else the one that holds it there.
#include <gtest/gtest.h>

#include <QStringList>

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

}  // namespace
}  // namespace quiltmere
