// Quiltmere: the party editor for save-state files.
#include <QApplication>

#include "EditorWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quiltmere"));
    quiltmere::EditorWindow window;
    window.show();
    return QApplication::exec();
}
