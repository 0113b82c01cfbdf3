// The language the windows speak: the user's first language that Quiltmere
// has a translation for, else English, with Qt's own texts (the file dialog,
// the message boxes' buttons, the boxes' context menus) in the same language.
// The program has no setting of its own for it: it follows the system's
// (LANGUAGE, LC_ALL, LC_MESSAGES and LANG on Linux, the user's display
// language on Windows), as QLocale::system().uiLanguages() lists them.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace quiltmere {

// The languages Quiltmere has a translation for, by the translations
// compiled into it: "de", "en", "es", "fr", "ja".
QStringList TranslatedLanguages();

// The user's languages, the most wanted first, as the system names them:
// QLocale::system().uiLanguages() (LANGUAGE, else LC_ALL, LC_MESSAGES or
// LANG on Linux; the display languages on Windows), except that under the C
// locale there is none but "C", as for gettext's programs: LANGUAGE counts
// only where the locale names a language.
QStringList SystemLanguages();

// The language for a user whose languages are `uiLanguages`, the most wanted
// first, as QLocale::uiLanguages() gives them ("de-DE", "fr", "C"): the first
// of them that Quiltmere speaks, English included; "en" when it speaks none
// of them (the C locale among them).
QString ChooseLanguage(const QStringList& uiLanguages);

// Quiltmere's translation into `language` and Qt's own, installed on the
// application for the object's lifetime. The program's texts are English;
// its English translation holds the singular and plural of the texts with a
// count ("1 value differs", "3 values differ"), and Qt's texts are English
// too.
class Translation {
public:
    explicit Translation(const QString& language);
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    // Whether the translation of Quiltmere's texts, and of Qt's, was found
    // and installed.
    bool ProgramTexts() const { return program_; }
    bool QtTexts() const { return qt_; }

private:
    QTranslator programTranslator_;
    QTranslator qtTranslator_;
    bool program_ = false;
    bool qt_ = false;
};

}  // namespace quiltmere
