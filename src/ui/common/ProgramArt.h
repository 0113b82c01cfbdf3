// The program's pictures, compiled in from resources/ (rendered from its SVG
// pictures by scripts/render-art.sh).
#pragma once

#include <QIcon>
#include <QPixmap>

namespace quiltmere {

// The program icon, the window icon of every window: drawn at every size
// from the picture for that size (or the next larger one), and listing the
// sizes up to 64 pixels, those a window manager draws a window's icon at.
QIcon ProgramIcon();

// The 32 x 32 picture the About box shows, for a screen of `pixelRatio`
// pixels to each of the window's: drawn at that many times the pixels
// (rendered at twice and three times; other ratios from the next larger
// one), with that ratio.
QPixmap AboutPicture(qreal pixelRatio = 1.0);

}  // namespace quiltmere
