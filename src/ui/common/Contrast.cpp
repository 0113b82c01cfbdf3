#include "Contrast.h"

#include <algorithm>
#include <array>

namespace quiltmere {

namespace {

// The fifth root of x, 0 to 1: Newton's steps down from 1, until a step no
// longer takes it lower.
constexpr double FifthRoot(double x) {
    if (x <= 0) return 0;
    double root = 1;
    for (int step = 0; step < 200; ++step) {
        const double next = (4 * root + x / (root * root * root * root)) / 5;
        if (next >= root) break;
        root = next;
    }
    return root;
}

// The 256 values of an sRGB channel made linear, worked out by the compiler:
// s to the power 2.4 is s² times the fifth root of s². (The guidelines take
// the channels in 8 bits. A call of std::pow at start would bring 240 KiB of
// the maths library into memory, a sixth of what the window adds to a bare
// one.)
constexpr std::array<double, 256> kLinear = [] {
    std::array<double, 256> linear{};
    for (int value = 0; value < 256; ++value) {
        const double channel = value / 255.0;
        const double s = (channel + 0.055) / 1.055;
        linear[value] = channel <= 0.04045 ? channel / 12.92 : s * s * FifthRoot(s * s);
    }
    return linear;
}();

}  // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * kLinear[rgb.red()] + 0.7152 * kLinear[rgb.green()] + 0.0722 * kLinear[rgb.blue()];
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
