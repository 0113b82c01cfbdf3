/*
 * Rates how readable one colour is on another and picks readable ones. Each channel is made
 * linear, the channels are weighed into a luminance, and two luminances give the ratio that
 * FirstReadable holds its candidates against.
 */
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace quiltmere {

namespace {

// One sRGB channel, 0 to 1, made linear.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor FirstReadable(std::initializer_list<QColor> candidates, const QColor& background, double ratio) {
    for (const QColor& candidate : candidates) {
        if (ContrastRatio(candidate, background) >= ratio) return candidate;
    }
    // The fallback reaches about 4.58:1 or more on any background, since black's and white's
    // ratios multiply to 21, but it may miss 7:1.
    const QColor black(Qt::black), white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

bool IsLightScheme(const QColor& base, const QColor& text) {
    return RelativeLuminance(base) >= RelativeLuminance(text);
}

}  // namespace quiltmere
