// The fonts the windows are laid out for, and what they resolve to: the font
// itself where it is installed, or its metric twin (fontconfig's alias on
// Linux, the test runner's substitution under Wine). A font that resolves to
// anything else is wider or narrower than the layout, and captions run under
// their boxes.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QString>

#include "WindowFonts.h"

namespace quiltmere {
namespace {

struct NamedFont {
    const char* role;
    QFont font;
    const char* family;
    const char* twin;
    const char* builtTwin;
};

TEST(WindowFonts, AreTheLayoutsFontsAndResolveToThemOrTheirMetricTwins) {
    const NamedFont cases[] = {
        {"the window's font", fonts::WindowFont(), "Arial", "Liberation Sans", fonts::kWindowTwin},
        {"the fixed-pitch font", fonts::FixedFont(9.75), "Courier New", "Liberation Mono", fonts::kFixedTwin},
    };
    for (const NamedFont& c : cases) {
        SCOPED_TRACE(c.role);
        EXPECT_EQ(c.font.family(), c.family);
        EXPECT_STREQ(c.builtTwin, c.twin);
        const QString resolved = QFontInfo(c.font).family();
        EXPECT_TRUE(resolved == c.family || resolved == c.twin) << resolved.toStdString();
    }
}

}  // namespace
}  // namespace quiltmere
