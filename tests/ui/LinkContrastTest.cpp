// The web address under the money reads at 4.5:1 or more on what is painted
// behind it, as the window draws it: a tab widget's pane and a group box's
// frame, which Fusion paints lighter than the window. Under the light
// default, qt6ct's "darker" scheme, Adwaita-Dark, and the scheme a platform
// theme gives (the link.* tests run the last one under qt6ct and under GTK's
// dark theme through Qt's gtk3 platform theme).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "Contrast.h"
#include "DesktopStyle.h"
#include "EditorWindow.h"

namespace quiltmere {
namespace {

// The label as the window draws it, from the window's own pixels where it
// stands: the background is its most common colour, the text's strongest
// pixel the one that stands farthest from it.
struct Drawn {
    QColor background;
    QColor strongest;
    double ratio = 1;
};

Drawn DrawnLink(QWidget& window, const QLabel& link) {
    const QRect place(link.mapTo(&window, QPoint(0, 0)), link.size());
    const QImage image = window.grab(place).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    }
    Drawn drawn;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) most = it.value(), drawn.background = QColor::fromRgb(it.key());
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = ContrastRatio(QColor::fromRgb(it.key()), drawn.background);
        if (ratio > drawn.ratio) drawn.ratio = ratio, drawn.strongest = QColor::fromRgb(it.key());
    }
    return drawn;
}

// Shows an editor window and checks its link as drawn: the link's colour
// and its strongest drawn pixel stand at 4.5:1 or more against the
// background painted behind it.
Drawn ExpectLinkReads() {
    EditorWindow window;
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto* link = window.findChild<QLabel*>("lblLink");
    EXPECT_NE(link, nullptr);
    if (link == nullptr) return {};
    const Drawn drawn = DrawnLink(window, *link);
    const QColor colour = link->palette().color(QPalette::WindowText);
    EXPECT_GE(ContrastRatio(colour, drawn.background), kReadableContrast)
        << colour.name().toStdString() << " on " << drawn.background.name().toStdString();
    EXPECT_GE(drawn.ratio, kReadableContrast) << "the drawn text's strongest pixel, "
                                              << drawn.strongest.name().toStdString() << " on "
                                              << drawn.background.name().toStdString();
    return drawn;
}

// qt6ct's colour scheme `name` as qt6ct gives it to the application: the
// colours of each group in the order of QPalette's roles.
std::optional<QPalette> Qt6ctScheme(const QString& name) {
    const QString path = QStringLiteral("/usr/share/qt6ct/colors/%1.conf").arg(name);
    if (!QFile::exists(path)) return std::nullopt;
    const QSettings scheme(path, QSettings::IniFormat);
    QPalette palette;
    const std::pair<QPalette::ColorGroup, const char*> groups[] = {
        {QPalette::Active, "ColorScheme/active_colors"},
        {QPalette::Inactive, "ColorScheme/inactive_colors"},
        {QPalette::Disabled, "ColorScheme/disabled_colors"},
    };
    for (const auto& [group, key] : groups) {
        const QStringList colours = scheme.value(key).toStringList();
        for (int role = 0; role < colours.size() && role < QPalette::NColorRoles; ++role) {
            palette.setColor(group, static_cast<QPalette::ColorRole>(role), QColor(colours[role].trimmed()));
        }
    }
    return palette;
}

struct LinkScheme {
    const char* name;
    const char* style;
    std::function<std::optional<QPalette>()> palette;  // none: the style's own
    const char* missing;                               // why it can be missing
};

void PrintTo(const LinkScheme& s, std::ostream* os) { *os << s.name; }

const LinkScheme kLinkSchemes[] = {
    {"light_default", "Fusion", [] { return std::optional<QPalette>(); }, ""},
    {"qt6ct_darker", "Fusion", [] { return Qt6ctScheme(QStringLiteral("darker")); },
     "qt6ct's colour schemes are not installed (scripts/deps.sh installs qt6ct)"},
    {"adwaita_dark", "Adwaita-Dark", [] { return std::optional<QPalette>(); },
     "the Adwaita-Dark style is not installed (scripts/deps.sh installs adwaita-qt6)"},
};

class LinkInScheme : public testing::TestWithParam<LinkScheme> {};

TEST_P(LinkInScheme, ReadsOnWhatIsPaintedBehindIt) {
    const LinkScheme& s = GetParam();
    const std::optional<QPalette> palette = s.palette();
    if (!QStyleFactory::keys().contains(s.style, Qt::CaseInsensitive) ||
        (std::string_view(s.name) == "qt6ct_darker" && !palette)) {
        GTEST_SKIP() << s.missing;
    }
    const test::DesktopStyle style(s.style);
    if (palette) QApplication::setPalette(*palette);
    const Drawn drawn = ExpectLinkReads();
    if (std::string_view(s.name) != "light_default") {
        EXPECT_LT(RelativeLuminance(drawn.background), 0.2) << "a dark scheme: " << drawn.background.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, LinkInScheme, testing::ValuesIn(kLinkSchemes),
                         [](const auto& info) { return std::string(info.param.name); });

// Under the platform theme the runner started with, and the style the
// program takes over it; the link.* tests run it under qt6ct and GTK's dark
// theme, and tell it to expect a dark background (QUILTMERE_EXPECT_DARK=1).
TEST(LinkUnderPlatformTheme, ReadsOnWhatIsPaintedBehindIt) {
    if (qEnvironmentVariableIsEmpty("QUILTMERE_EXPECT_DARK")) {
        GTEST_SKIP() << "runs in the link.* tests, under a platform theme";
    }
    const test::DesktopStyle style(QApplication::style()->name());
    const Drawn drawn = ExpectLinkReads();
    EXPECT_LT(RelativeLuminance(drawn.background), 0.2)
        << "the platform theme's dark scheme: " << drawn.background.name().toStdString();
}

// Counts the paint events a widget receives.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// A repaint of part of the link (another window uncovering a corner of it,
// say) keeps its colour: the rest of the window's image there still holds
// the link's own text, which is not what lies behind it.
TEST(LinkContrast, KeepsItsColourWhenPartOfItIsPainted) {
    EditorWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* link = window.findChild<QLabel*>("lblLink");
    ASSERT_NE(link, nullptr);
    const QColor colour = link->palette().color(QPalette::WindowText);
    ASSERT_EQ(colour, QColor(0, 0, 192)) << "the link's own blue on the light default";
    const PaintCount paints(link);
    for (const QRect part : {QRect(0, 0, link->width() / 2, link->height()),
                             QRect(link->width() / 4, link->height() / 4, link->width() / 2, link->height() / 2)}) {
        const int before = paints.count;
        link->update(part);
        ASSERT_TRUE(QTest::qWaitFor([&] { return paints.count > before; }));
        const QColor now = link->palette().color(QPalette::WindowText);
        EXPECT_EQ(now, colour) << now.name().toStdString();
    }
}

}  // namespace
}  // namespace quiltmere
