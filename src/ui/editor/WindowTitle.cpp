#include "WindowTitle.h"

#include <QFileInfo>

#include "BuildSettings.h"

namespace quiltmere {

QString ProgramTitle() { return QStringLiteral("Quiltmere v%1").arg(QLatin1String(settings::kVersion)); }

QString FileTitle(const QString& file) {
    // A file name with "[*]" in it stands as it is: Qt reads only the last
    // "[*]" of the title as the mark's place, and "[*][*]" as one "[*]".
    QString name = QFileInfo(file).fileName();
    name.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    return QStringLiteral("%1[*] \u2014 %2").arg(name, ProgramTitle());
}

}  // namespace quiltmere
