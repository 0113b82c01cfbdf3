// Quiltmere: the party editor for save-state files.
#include <QApplication>

#include "BuildSettings.h"
#include "EditorWindow.h"
#include "ProgramArt.h"
#include "WindowStyle.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Under a desktop style drawn for larger controls, Fusion in the
    // desktop's colours.
    quiltmere::UseFixedLayoutStyle();
    QApplication::setApplicationName(QStringLiteral("Quiltmere"));
    QApplication::setWindowIcon(quiltmere::ProgramIcon());
    // share/applications/<id>.desktop
    QGuiApplication::setDesktopFileName(QString::fromLatin1(quiltmere::settings::kAppStreamId));
    quiltmere::EditorWindow window;
    window.show();
    return QApplication::exec();
}
