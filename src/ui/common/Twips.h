// The window is laid out in twips (1/1440 inch). At 96 dots per inch that is
// 15 twips to a pixel; Qt scales these logical pixels with the screen's
// device pixel ratio.
#pragma once

#include <QRect>

namespace quiltmere {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) { return twips / kTwipsPerPixel; }

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace quiltmere
