#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace quiltmere {

namespace {

// Where the build puts the compiled translations: Quiltmere's own as
// quiltmere_<language>.qm and, in a program that cannot rely on an
// installed Qt (the Windows one), Qt's as qtbase_<language>.qm.
const QString kTranslations = QStringLiteral(":/i18n");

QString ProgramFile(const QString& language) {
    return QStringLiteral("%1/quiltmere_%2.qm").arg(kTranslations, language);
}

// Qt's translation of its own texts: the one compiled in, else the one of
// the Qt installed (Debian's qt6-translations-l10n on Linux).
QString QtFile(const QString& language) {
    const QString name = QStringLiteral("qtbase_%1.qm").arg(language);
    const QString inside = kTranslations + u'/' + name;
    if (QFileInfo::exists(inside)) return inside;
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(name);
}

// "de" of "de-DE", "de_DE" or "de".
QString LanguageOf(const QString& uiLanguage) {
    return uiLanguage.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
}

}  // namespace

QStringList TranslatedLanguages() {
    // Picked out by hand rather than by a name filter, whose pattern
    // matching would cost the start more memory than the rest of this.
    const QString prefix = QStringLiteral("quiltmere_");
    const QString suffix = QStringLiteral(".qm");
    QStringList languages;
    for (const QString& file : QDir(kTranslations).entryList(QDir::Files, QDir::Name)) {
        if (file.startsWith(prefix) && file.endsWith(suffix)) {
            languages << file.sliced(prefix.size()).chopped(suffix.size());
        }
    }
    return languages;
}

QStringList SystemLanguages() {
#ifdef Q_OS_UNIX
    // The locale of the program's messages: the first of these set.
    QByteArray messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qgetenv(variable);
        if (!messages.isEmpty()) break;
    }
    if (messages.isEmpty() || messages == "C" || messages == "POSIX" || messages.startsWith("C.")) {
        return {QStringLiteral("C")};
    }
#endif
    return QLocale::system().uiLanguages();
}

QString ChooseLanguage(const QStringList& uiLanguages) {
    const QString english = QStringLiteral("en");
    const QStringList translated = TranslatedLanguages();
    for (const QString& wanted : uiLanguages) {
        const QString language = LanguageOf(wanted);
        if (language == english || translated.contains(language)) return language;
    }
    return english;
}

Translation::Translation(const QString& language) {
    // Qt's texts are English. The translator installed last is asked first:
    // the program's, which words a few of Qt's own texts itself (QtTexts.h).
    if (language != QLatin1String("en")) {
        qt_ = qtTranslator_.load(QtFile(language)) && QCoreApplication::installTranslator(&qtTranslator_);
    }
    program_ = programTranslator_.load(ProgramFile(language)) && QCoreApplication::installTranslator(&programTranslator_);
}

Translation::~Translation() {
    if (program_) QCoreApplication::removeTranslator(&programTranslator_);
    if (qt_) QCoreApplication::removeTranslator(&qtTranslator_);
}

}  // namespace quiltmere
