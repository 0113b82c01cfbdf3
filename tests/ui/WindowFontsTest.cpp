// The fonts the windows are laid out for, and what they resolve to: the font
// itself where it is installed, or its metric twin (fontconfig's alias on
// Linux, the test runner's substitution under Wine). A font that resolves to
// anything else is wider or narrower than the layout, and captions run under
// their boxes.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QList>
#include <QString>
#include <algorithm>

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

TEST(WindowFonts, AreTheLayoutsFontsOrTheirMetricTwinsAndResolveToThem) {
    const NamedFont cases[] = {
        {"the window's font", fonts::WindowFont(), "Arial", "Liberation Sans", fonts::kWindowTwin},
        {"the fixed-pitch font", fonts::FixedFont(9.75), "Courier New", "Liberation Mono", fonts::kFixedTwin},
    };
    for (const NamedFont& c : cases) {
        SCOPED_TRACE(c.role);
        EXPECT_TRUE(c.font.family() == c.family || c.font.family() == c.twin) << c.font.family().toStdString();
        EXPECT_STREQ(c.builtTwin, c.twin);
        const QString resolved = QFontInfo(c.font).family();
        EXPECT_TRUE(resolved == c.family || resolved == c.twin) << resolved.toStdString();
    }
}

TEST(WindowFonts, AskForTheFontWhereInstalledElseItsTwinWhereInstalled) {
    // Named in ASCII, as the windows' fonts and their twins are.
    QList<QByteArray> installed;
    for (const QString& family : QFontDatabase::families()) {
        if (std::all_of(family.cbegin(), family.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
            installed.append(family.toLatin1());
        }
    }
    ASSERT_GE(installed.size(), 2);
    const QByteArray first = installed.at(0);
    const QByteArray second = installed.at(1);
    const char* const missing = "Quiltmere Missing Font";
    const char* const missingTwin = "Quiltmere Missing Twin";
    const struct {
        const char* what;
        const char* family;
        const char* twin;
        const char* asked;
    } cases[] = {
        {"both installed", first.constData(), second.constData(), first.constData()},
        {"the font alone installed", first.constData(), missingTwin, first.constData()},
        {"the twin alone installed", missing, second.constData(), second.constData()},
        {"neither installed: the system's replacement", missing, missingTwin, missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fonts::InstalledFamily(c.family, c.twin).toStdString(), c.asked);
    }
}

}  // namespace
}  // namespace quiltmere
