// The program's pictures, compiled in from resources/ (rendered from its SVG
// pictures by scripts/render-art.sh).
#pragma once

#include <QIcon>
#include <QPixmap>

namespace quiltmere {

// The program icon at every size it is drawn at: the window icon of every
// window.
QIcon ProgramIcon();

// The 32 x 32 picture the About box shows, for a screen of `pixelRatio`
// pixels to each of the window's: drawn at that many times the pixels
// (rendered at twice and three times; other ratios from the next larger
// one), with that ratio.
QPixmap AboutPicture(qreal pixelRatio = 1.0);

}  // namespace quiltmere
