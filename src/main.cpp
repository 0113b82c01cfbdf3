// Quiltmere: the party editor for save-state files.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "BuildSettings.h"
#include "EditorWindow.h"
#include "Language.h"
#include "WindowSystemWords.h"
#include "ProgramArt.h"
#include "WindowStyle.h"
#include "WindowSystem.h"

int main(int argc, char** argv) {
    // Qt aborts, naming nothing to install, when no window system can start.
    const quiltmere::WindowSystemChoice windowSystem = quiltmere::ChooseWindowSystem(argc, argv);
    if (windowSystem.CannotStart()) {
        // Said in the user's language, which needs an application but no
        // window system.
        QCoreApplication app(argc, argv);
        const quiltmere::Translation translation(quiltmere::ChooseLanguage(quiltmere::SystemLanguages()));
        std::fprintf(stderr, "%s\n", qPrintable(quiltmere::WindowSystemWords::CannotOpenWindow(windowSystem.problem)));
        return EXIT_FAILURE;
    }
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (!windowSystem.platform.isEmpty()) qputenv("QT_QPA_PLATFORM", windowSystem.platform.toLocal8Bit());
    QApplication app(argc, argv);
    // Programs started from here (the browser) choose their own.
    if (!windowSystem.platform.isEmpty() && asked.isEmpty()) qunsetenv("QT_QPA_PLATFORM");
    if (!windowSystem.platform.isEmpty() && !asked.isEmpty()) qputenv("QT_QPA_PLATFORM", asked);
    // Under a desktop style drawn for larger controls, Fusion in the
    // desktop's colours.
    quiltmere::UseFixedLayoutStyle();
    // The windows and Qt's dialogs in the user's language, as the system
    // tells it.
    const quiltmere::Translation translation(quiltmere::ChooseLanguage(quiltmere::SystemLanguages()));
    QApplication::setApplicationName(QStringLiteral("Quiltmere"));
    QApplication::setWindowIcon(quiltmere::ProgramIcon());
    // share/applications/<id>.desktop
    QGuiApplication::setDesktopFileName(QString::fromLatin1(quiltmere::settings::kAppStreamId));
    quiltmere::EditorWindow window;
    window.show();
    if (windowSystem.problem != quiltmere::WindowSystemProblem::None) {
        const QString words = quiltmere::WindowSystemWords::RunsOnOtherWindowSystem(windowSystem.platform, windowSystem.problem);
        std::fprintf(stderr, "%s\n", qPrintable(words));
        QMessageBox::information(&window, QApplication::applicationName(), words);
    }
    return QApplication::exec();
}
