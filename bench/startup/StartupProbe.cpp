// One start of a window, for the start-up comparison: either the program
// itself, from its own main() on (the window system's check, the style, the
// icon, the editor), the editor's controls and fonts built plainly
// (PlainControls.cpp), or a bare main window with a menu bar; each quits as
// soon as the event loop has nothing left to do after the window shows.
// bench/startup/startup.py times whole runs of this program and reads their
// peak memory.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <cstdio>
#include <cstring>
#include <memory>

#include "PlainControls.h"

// The program's main(), compiled into this probe under this name.
int QuiltmereMain(int argc, char** argv);

namespace {

// As soon as the application exists: quit once the event loop is idle (about
// to wait for new events), which is after the window has shown.
void QuitWhenIdle() {
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, qApp,
                     &QCoreApplication::quit, Qt::QueuedConnection);
}
Q_COREAPP_STARTUP_FUNCTION(QuitWhenIdle)

int BareWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Exit"));
    window.setCentralWidget(new QWidget);
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    const auto is = [&](const char* kind) { return argc == 2 && std::strcmp(argv[1], kind) == 0; };
    // The program, or the window built in the probe, sees no argument of the
    // probe's.
    char* arguments[] = {argv[0], nullptr};
    if (is("editor")) return QuiltmereMain(1, arguments);
    if (is("controls")) return PlainControls(1, arguments);
    if (is("bare")) return BareWindow(1, arguments);
    std::fprintf(stderr, "usage: %s editor|controls|bare\n", argv[0]);
    return 2;
}
