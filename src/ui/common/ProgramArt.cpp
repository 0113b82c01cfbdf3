#include "ProgramArt.h"

#include <QDirIterator>

namespace quiltmere {

QIcon ProgramIcon() {
    // One square picture per size, icons/quiltmere-N.png.
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/quiltmere/icons"), {QStringLiteral("quiltmere-*.png")}, QDir::Files);
    while (pictures.hasNext()) icon.addFile(pictures.next());
    return icon;
}

QPixmap AboutPicture() { return QPixmap(QStringLiteral(":/quiltmere/about.png")); }

}  // namespace quiltmere
