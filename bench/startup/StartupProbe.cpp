// One start of a window, for the start-up comparison: builds either the
// editor or a bare main window with a menu bar, shows it, and quits as soon
// as the event loop has nothing left to do. bench/startup.py times whole
// runs of this program and reads their peak memory.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

#include "EditorWindow.h"

int main(int argc, char** argv) {
    const bool editor = argc == 2 && std::strcmp(argv[1], "editor") == 0;
    const bool bare = argc == 2 && std::strcmp(argv[1], "bare") == 0;
    if (!editor && !bare) {
        std::fprintf(stderr, "usage: %s editor|bare\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    std::unique_ptr<QMainWindow> window;
    if (editor) {
        window = std::make_unique<quiltmere::EditorWindow>();
    } else {
        window = std::make_unique<QMainWindow>();
        window->menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Exit"));
        window->setCentralWidget(new QWidget);
    }
    window->show();
    // Idle: the event loop is about to wait for new events.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    return QApplication::exec();
}
