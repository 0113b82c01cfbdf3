// Contrast between two colours, as the Web Content Accessibility Guidelines
// reckon it from relative luminance. The figures were worked out by hand
// from the guidelines' formula.
#include <gtest/gtest.h>

#include <QColor>
#include <cmath>

#include "Contrast.h"

namespace quiltmere {
namespace {

// One row of the table below. `name` is printed only when a check fails, so it should say which
// pair it was.
struct Pair {
    const char* name;
    QColor a, b;
    double ratio;
};

TEST(Contrast, RatiosOfKnownPairs) {
    // Each ratio is (lighter + 0.05) / (darker + 0.05) over the two luminances. Black on white
    // gives 1.05 / 0.05 = 21, the largest there is, and a colour on itself gives 1, the smallest.
    const Pair cases[] = {
        {"black on white", Qt::black, Qt::white, 21.0},
        {"a colour on itself", QColor(92, 64, 0), QColor(92, 64, 0), 1.0},
        {"mid grey on white", QColor(128, 128, 128), Qt::white, 3.949},
        {"white on the light amber", Qt::white, QColor(255, 236, 179), 1.173},
        {"black on the light amber", Qt::black, QColor(255, 236, 179), 17.90},
        {"the link's blue on a light window", QColor(0, 0, 192), QColor(239, 239, 239), 10.37},
        {"the link's blue on a dark window", QColor(0, 0, 192), QColor(53, 53, 53), 1.029},
        {"white on the dark amber", Qt::white, QColor(92, 64, 0), 9.596},
    };
    for (const Pair& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.005) << c.name;
        // Which colour is the text and which the background must not matter: the lighter one goes
        // on top of the fraction in either order.
        EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.005) << c.name << ", the other way round";
    }
}

TEST(Contrast, LuminanceRunsFromBlackToWhiteWithGreenBrightest) {
    EXPECT_DOUBLE_EQ(RelativeLuminance(Qt::black), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(Qt::white), 1.0);
    EXPECT_GT(RelativeLuminance(Qt::green), RelativeLuminance(Qt::red));
    EXPECT_GT(RelativeLuminance(Qt::red), RelativeLuminance(Qt::blue));
}

// The three channel weights add up to 1, so a grey's luminance is simply its one channel made
// linear. Both branches are reached: grey 10 is 10 / 255 = 0.0392 and takes the division, grey 11
// is 0.0431 and takes the power.
TEST(Contrast, LuminanceOfEveryGreyIsTheGuidelinesFormula) {
    for (int value = 0; value < 256; ++value) {
        const double channel = value / 255.0;
        const double linear = channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        EXPECT_NEAR(RelativeLuminance(QColor(value, value, value)), linear, 1e-12) << "grey " << value;
    }
}

TEST(Contrast, FirstReadableTakesTheFirstCandidateThatReachesTheRatio) {
    const QColor dark(53, 53, 53);
    const QColor lightBlue(138, 180, 248);
    struct Case {
        const char* name;
        // An initializer_list only refers to its elements. They live as long as `cases` because
        // they are written inside its braces; a Case copied to outlive the table would refer to
        // colours that are gone.
        std::initializer_list<QColor> candidates;
        QColor background;
        QColor chosen;
    };
    // The first two rows offer the same candidates and differ only in the background, where the
    // blue has a ratio of 10.37 on the light one and 1.029 on the dark one. In the last two no
    // candidate will do, and the answer is white or black, whichever stands out from the
    // background.
    const Case cases[] = {
        {"the first reads", {QColor(0, 0, 192), lightBlue}, QColor(239, 239, 239), QColor(0, 0, 192)},
        {"the first does not", {QColor(0, 0, 192), lightBlue}, dark, lightBlue},
        {"none reads, on dark", {QColor(0, 0, 192)}, dark, Qt::white},
        {"none reads, on light", {Qt::white}, QColor(255, 236, 179), Qt::black},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstReadable(c.candidates, c.background, kReadableContrast), c.chosen) << c.name;
}

}  // namespace
}  // namespace quiltmere
