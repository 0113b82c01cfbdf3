// The test runner's entry point when the window is built: the window tests
// need a QApplication, which runs on the offscreen platform unless another is
// asked for.
#include <gtest/gtest.h>

#include <QApplication>

#include "Language.h"
#include "WindowFonts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
    // On Windows the offscreen platform does not ask the system for fonts:
    // it reads the font files of one folder, by default the system's.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        qputenv("QT_QPA_FONTDIR", qgetenv("SystemRoot") + "\\Fonts");
    }
#endif
    QApplication app(argc, argv);
#ifdef Q_OS_WIN
    // Where that folder has the metric twins of the window's fonts instead
    // of the fonts themselves (Wine's has neither; the test script gives it
    // Debian's Liberation fonts), the twins stand in.
    quiltmere::fonts::SubstituteMetricTwins();
#endif
    // The windows speak English, as under an English or C locale, whatever
    // the machine's language; the tests of other languages install theirs
    // over it.
    const quiltmere::Translation english(QStringLiteral("en"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
