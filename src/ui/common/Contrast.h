// How readable one colour is on another: the contrast ratio of the Web
// Content Accessibility Guidelines, from the colours' relative luminance
// (sRGB). Text wants at least 4.5:1 against what it stands on; anti-aliased
// digits read lower than their colour, so the marks aim at 7:1.
#pragma once

#include <QColor>
#include <initializer_list>

namespace quiltmere {

inline constexpr double kReadableContrast = 4.5;
inline constexpr double kEasilyReadableContrast = 7.0;

// 0 for black to 1 for white.
double RelativeLuminance(const QColor& colour);

// 1 (the same luminance) to 21 (black on white), whichever way round.
double ContrastRatio(const QColor& a, const QColor& b);

// The first of `candidates` that reaches `ratio` against `background`; when
// none does, black or white, whichever contrasts more.
QColor FirstReadable(std::initializer_list<QColor> candidates, const QColor& background, double ratio);

// Whether text in the palette's Text colour is darker than its Base, as in
// a light scheme.
bool IsLightScheme(const QColor& base, const QColor& text);

}  // namespace quiltmere
