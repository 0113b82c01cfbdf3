// The program's pictures, compiled in from resources/ (rendered from its SVG
// pictures by scripts/render-art.sh).
#pragma once

#include <QIcon>
#include <QPixmap>

namespace quiltmere {

// The program icon at every size it is drawn at: the window icon of every
// window.
QIcon ProgramIcon();

// The 32 x 32 picture the About box shows.
QPixmap AboutPicture();

}  // namespace quiltmere
