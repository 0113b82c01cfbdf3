// Quiltmere: the party editor for save-state files.
#include <QApplication>

#include "EditorWindow.h"
#include "ProgramArt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quiltmere"));
    QApplication::setWindowIcon(quiltmere::ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("quiltmere"));  // share/applications/quiltmere.desktop
    quiltmere::EditorWindow window;
    window.show();
    return QApplication::exec();
}
