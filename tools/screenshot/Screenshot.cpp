// Shows the editor with a state file loaded and saves pictures of it and of
// the About box, as they are drawn on the screen, for the README, in the
// language the environment names (LANGUAGE, LANG), as the program takes it.
//
// Usage: quiltmere_screenshot STATE_FILE EDITOR_PNG ABOUT_PNG
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "AboutWindow.h"
#include "EditorWindow.h"
#include "Language.h"
#include "ProgramArt.h"

namespace {

bool Save(QWidget& window, const QString& file) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    QTest::qWait(200);  // let the first paint settle
    return window.grab().save(file, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: quiltmere_screenshot STATE_FILE EDITOR_PNG ABOUT_PNG\n", stderr);
        return 2;
    }
    QApplication::setWindowIcon(quiltmere::ProgramIcon());
    const quiltmere::Translation translation(quiltmere::ChooseLanguage(quiltmere::SystemLanguages()));
    quiltmere::EditorWindow editor;
    editor.LoadFile(QString::fromLocal8Bit(argv[1]));
    if (editor.CurrentFile().isEmpty()) {
        std::fprintf(stderr, "%s did not load\n", argv[1]);
        return 1;
    }
    if (!Save(editor, QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot save %s\n", argv[2]);
        return 1;
    }
    quiltmere::AboutWindow about(&editor);
    if (!Save(about, QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "cannot save %s\n", argv[3]);
        return 1;
    }
    return 0;
}
