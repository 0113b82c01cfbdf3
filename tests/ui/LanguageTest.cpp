// The window in the user's language: which language the program takes from
// the system's list, the window and Qt's own dialogs in it with the game's
// texts as the game has them, Japanese drawn with glyphs, and every text of
// the Linguist sources translated in every language.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QAbstractFileIconProvider>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGlyphRun>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "EditorDriver.h"
#include "Language.h"
#include "Merge.h"
#include "FileWords.h"
#include "NoticeWords.h"
#include "PartyFile.h"
#include "QtPath.h"
#include "StateFixture.h"

namespace quiltmere {
namespace {

using test::EditorDriver;
using test::QPath;

struct Choice {
    const char* name;
    QStringList uiLanguages;
    const char* language;
};

const Choice kChoices[] = {
    {"German of Germany", {"de-DE"}, "de"},
    {"German of Austria, as LANG spells it", {"de_AT"}, "de"},
    {"French of Canada before English", {"fr-CA", "en-US"}, "fr"},
    {"Spanish of Latin America", {"es-419", "es"}, "es"},
    {"Japanese", {"ja-JP", "ja"}, "ja"},
    {"English before German", {"en-GB", "de-DE"}, "en"},
    {"an untranslated language before German", {"it-IT", "de-DE"}, "de"},
    {"an untranslated language alone", {"pt-BR", "pt"}, "en"},
    {"the C locale", {"C"}, "en"},
    {"no language at all", {}, "en"},
};

TEST(Language, TheFirstOfTheUsersLanguagesThatIsTranslatedElseEnglish) {
    for (const Choice& c : kChoices) EXPECT_EQ(ChooseLanguage(c.uiLanguages).toStdString(), c.language) << c.name;
}

TEST(Language, TheTranslationsAreCompiledIn) {
    EXPECT_EQ(TranslatedLanguages(), QStringList({"de", "en", "es", "fr", "ja"}));
}

// The language the runner's environment names (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG; under Wine the display language these give Windows) is the one the
// program takes, and English under the C locale whatever LANGUAGE says.
// Run by ctest with each language's environment.
TEST(SystemLanguage, IsTheOneTheEnvironmentNames) {
    if (!qEnvironmentVariableIsSet("QUILTMERE_EXPECT_LANGUAGE")) GTEST_SKIP() << "run with a language's environment";
    const QString expected = qEnvironmentVariable("QUILTMERE_EXPECT_LANGUAGE");
    const QString chosen = ChooseLanguage(SystemLanguages());
    EXPECT_EQ(chosen, expected) << SystemLanguages().join(u' ').toStdString();
    // The window made under it, as the program makes it at its start.
    const Translation translation(chosen);
    const EditorWindow window;
    const QString file = test::Find<QMenu>(window, "mnuFile")->title();
    if (expected == QLatin1String("en")) {
        EXPECT_EQ(file, "&File");
    } else {
        EXPECT_EQ(file, QCoreApplication::translate("MenuWords", "&File"));
        EXPECT_NE(file, "&File");
    }
}

// What a player of each language reads in the window and in Qt's dialogs,
// as that language's desktop words it.
struct Words {
    const char* language;
    const char* fileMenu;      // the window's
    const char* noAilments;
    const char* openButton;    // Qt's: the Open dialog's
    const char* cancelButton;
    const char* copyEntry;     // a box's context menu
    const char* okButton;      // a message box's
    const char* loadFailed;    // how the window's warning begins
    const char* folderType;    // the Open dialog's type of a folder, from the window's catalogue
    const char* windowsType;   // the same where Windows calls it a file folder
    const char* detailsButton; // Qt's button in the save's question, as the question names it
};

const Words kWords[] = {
    {"de", "&Datei", "Gesund", "&Öffnen", "Abbrechen", "&Kopieren", "OK", "„", "Ordner", "Ordner", "„Details einblenden“"},
    {"es", "&Archivo", "Sano", "&Abrir", "Cancelar", "&Copiar", "Aceptar", "No se pudo cargar «", "Carpeta",
     "Carpeta de archivos", "«Mostrar los detalles»"},
    {"fr", "&Fichier", "Sain", "&Ouvrir", "Annuler", "Cop&ier", "OK", "Impossible de charger «", "Dossier",
     "Dossier de fichiers", "«\u00a0Montrer les détails\u00a0»"},
    {"ja", "ファイル(&F)", "異常なし", "開く(&O)", "キャンセル", "コピー(&C)", "OK", "「", "フォルダー", "ファイル フォルダー",
     "「詳細を表示」"},
};

void PrintTo(const Words& words, std::ostream* os) { *os << words.language; }

class InLanguage : public testing::TestWithParam<Words> {
protected:
    const Translation translation_{QString::fromUtf8(GetParam().language)};
    test::ScratchDir dir;
    EditorDriver editor;
};

TEST_P(InLanguage, TheWindowSpeaksItAndTheGameKeepsItsOwnTexts) {
    const Words& w = GetParam();
    ASSERT_TRUE(translation_.ProgramTexts()) << w.language;
    EXPECT_EQ(editor.Find<QMenu>("mnuFile")->title(), QString::fromUtf8(w.fileMenu));
    EXPECT_EQ(editor.Find<QCheckBox>("chkAilments")->text(), QString::fromUtf8(w.noAilments));
    // The title, the statistics' captions and the item names stay the game's.
    EXPECT_EQ(editor.window().windowTitle(), "Quiltmere v1.0");
    for (const auto& [label, text] : {std::pair{"Label1(0)", "HP:"}, {"Label1(6)", "M P.:"}, {"Label1(7)", "Hit %:"},
                                      {"Label1(9)", "MDef:"}, {"Label1(11)", "Def:"}}) {
        EXPECT_EQ(editor.Find<QLabel>(label)->text(), text) << label;
    }
    const auto* items = editor.Find<QComboBox>("cboItem");
    EXPECT_EQ(items->itemText(24), "24-Elixer");
    EXPECT_EQ(items->itemText(255), "255-Ekume");
}

TEST_P(InLanguage, QtsOwnDialogsAndMenusSpeakItToo) {
    const Words& w = GetParam();
    ASSERT_TRUE(translation_.QtTexts()) << "Qt's translation for " << w.language << " (qt6-translations-l10n)";
    // The Open dialog's buttons.
    QString open, cancel;
    const bool shown = test::AnswerModal<QFileDialog>([&] { editor.Shortcut(Qt::Key_L); }, [&](QFileDialog* dialog) {
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        open = buttons->button(QDialogButtonBox::Open) != nullptr ? buttons->button(QDialogButtonBox::Open)->text()
                                                                   : dialog->labelText(QFileDialog::Accept);
        cancel = buttons->button(QDialogButtonBox::Cancel)->text();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(open, QString::fromUtf8(w.openButton));
    EXPECT_EQ(cancel, QString::fromUtf8(w.cancelButton));
    // A box's context menu.
    const std::unique_ptr<QMenu> menu(editor.Find<QLineEdit>("txtMoney")->createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) entries << action->text().section(u'\t', 0, 0);
    EXPECT_TRUE(entries.contains(QString::fromUtf8(w.copyEntry))) << entries.join(u'|').toStdString();
    // A message box: the window's warning and Qt's button.
    const std::filesystem::path shortFile = dir.File("short.st3", test::Bytes(300, 7));
    QString text, ok;
    test::AnswerModal<QMessageBox>([&] { editor.LoadThroughDialog(QPath(shortFile)); }, [&](QMessageBox* box) {
        text = box->text();
        ok = box->button(QMessageBox::Ok)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(w.loadFailed))) << text.toStdString();
    EXPECT_TRUE(text.contains("300")) << text.toStdString();
    EXPECT_EQ(ok, QString::fromUtf8(w.okButton));
}

// Where Qt's translation lacks a text of its own dialogs, or words it too
// long for its place, the window's catalogue words it; and the save's
// question names Qt's details button as the box shows it.
TEST_P(InLanguage, QtsTextsTheCatalogueWordsAndTheButtonTheQuestionNames) {
    const Words& w = GetParam();
#ifdef Q_OS_WIN
    const char* const folder = w.windowsType;
#else
    const char* const folder = w.folderType;
#endif
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QPath(dir.path()))).toStdString(), folder);

    QStringList lines;
    for (int i = 1; i <= 5; ++i) lines << QStringLiteral("Item #%1").arg(i);
    const QString question = FileWords::ChangedOnDisk(QStringLiteral("slot.st0"), lines);
    EXPECT_TRUE(question.contains(QString::fromUtf8(w.detailsButton))) << question.toStdString();
    QMessageBox box(QMessageBox::Question, QString(), question, QMessageBox::Save | QMessageBox::Cancel);
    box.setDetailedText(FileWords::ChangedOnDiskDetails(lines));
    QStringList buttons;
    for (const QAbstractButton* b : box.buttons()) buttons << b->text().remove(u'&');
    EXPECT_TRUE(std::ranges::any_of(buttons, [](const QString& b) { return b.startsWith(FileWords::DetailsButton()); }))
        << FileWords::DetailsButton().toStdString() << " among " << buttons.join(u'|').toStdString();
}

// Each menu, and the menu bar with the notice bar's buttons (which take
// their keys from anywhere in the window), give each access key once, so
// that Alt and a letter reach one command in every language.
TEST_P(InLanguage, EachAccessKeyReachesOneCommand) {
    const auto expectDistinct = [](const QString& where, const QStringList& texts) {
        std::map<QString, QString> taken;
        for (const QString& text : texts) {
            const QString key = QKeySequence::mnemonic(text).toString();
            if (key.isEmpty()) continue;
            const auto [place, fresh] = taken.emplace(key, text);
            EXPECT_TRUE(fresh) << where.toStdString() << ": " << key.toStdString() << " for both \""
                               << place->second.toStdString() << "\" and \"" << text.toStdString() << "\"";
        }
    };
    QStringList bar;
    for (const QAction* action : editor.window().menuBar()->actions()) {
        bar << action->text();
        if (const QMenu* menu = action->menu()) {
            QStringList entries;
            for (const QAction* entry : menu->actions()) entries << entry->text();
            expectDistinct(menu->objectName(), entries);
        }
    }
    // The bar's answers, the window's actions "cmdMerge" and the others.
    const QList<QAction*> answers = editor.window().findChildren<QAction*>(QRegularExpression(QStringLiteral("^cmd")));
    EXPECT_GE(answers.size(), 5);
    for (const QAction* answer : answers) bar << answer->text();
    expectDistinct(QStringLiteral("the menu bar and the notice bar"), bar);
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, testing::ValuesIn(kWords),
                         [](const testing::TestParamInfo<Words>& info) { return std::string(info.param.language); });

// A count takes the plural form of the window's language: one form for 1
// and another for more in English, German and Spanish; French's singular
// for 0 and 1; Japanese's one form for all.
struct Count {
    const char* language;
    std::size_t changed;
    const char* says;  // how the bar's sentence about them begins after the file's name
};

const Count kCounts[] = {
    {"en", 1, "1 value changed there."},
    {"en", 3, "3 values changed there."},
    {"de", 1, "1 Wert hat sich dort geändert."},
    {"de", 3, "3 Werte haben sich dort geändert."},
    {"es", 1, "allí cambió 1 valor."},
    {"es", 3, "allí cambiaron 3 valores."},
    {"fr", 0, "0 valeur y a changé."},
    {"fr", 1, "1 valeur y a changé."},
    {"fr", 3, "3 valeurs y ont changé."},
    {"ja", 1, "1 個の値が変更されています。"},
    {"ja", 3, "3 個の値が変更されています。"},
};

TEST(PluralForms, OfTheLanguageTakeTheCount) {
    for (const Count& c : kCounts) {
        const Translation translation(QString::fromUtf8(c.language));
        Merged merged;
        merged.changedThere = c.changed;
        const QString text = NoticeWords::FileChanged(QStringLiteral("slot.st0"), merged, false, 0);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << c.language << " " << c.changed << ": " << text.toStdString();
    }
}

// Under Japanese the window's captions are drawn in a font that has their
// glyphs (Noto Sans CJK JP from fonts-noto-cjk on Linux, the system's UI
// font on Windows), not as empty boxes.
TEST(JapaneseGlyphs, EveryCharacterOfTheCaptionsHasAGlyph) {
    const Translation japanese(QStringLiteral("ja"));
    EditorDriver editor;
    for (const char* name : {"chkAilments", "Label1(12)", "Label3"}) {
        const auto* widget = editor.Find<QWidget>(name);
        ASSERT_NE(widget, nullptr) << name;
        const QString text = widget->property("text").toString();
        ASSERT_TRUE(text.contains(QRegularExpression(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"))))
            << name << " shows no Japanese: " << text.toStdString();
        QTextLayout layout(text, widget->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (const quint32 glyph : run.glyphIndexes()) {
                ++glyphs;
                EXPECT_NE(glyph, 0u) << name << ": \"" << text.toStdString() << "\" has a missing glyph in "
                                     << run.rawFont().familyName().toStdString();
            }
        }
        EXPECT_GE(glyphs, text.size()) << name;
    }
}

// Each Linguist source compiled into the runner (":/ts/quiltmere_<language>.ts"):
// every text has a finished translation, with the same placeholders as the
// text, one access key where the text has one, and a form for each plural
// of the language.
struct Message {
    QString context, source;
    bool numerus = false, finished = true;
    QStringList forms;  // the translation, or its plural forms
};

std::vector<Message> ReadMessages(const QString& file) {
    QFile ts(file);
    EXPECT_TRUE(ts.open(QIODevice::ReadOnly)) << file.toStdString();
    QXmlStreamReader xml(&ts);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("message")) {
            messages.push_back({context, {}, xml.attributes().value("numerus") == QLatin1String("yes"), true, {}});
        }
        if (xml.name() == QLatin1String("source")) messages.back().source = xml.readElementText();
        if (xml.name() == QLatin1String("translation")) {
            messages.back().finished = xml.attributes().value("type").isEmpty();
            if (!messages.back().numerus) messages.back().forms << xml.readElementText();
        }
        if (xml.name() == QLatin1String("numerusform")) messages.back().forms << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << file.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

std::multiset<std::string> Placeholders(const QString& text) {
    std::multiset<std::string> found;
    static const QRegularExpression placeholder(QStringLiteral("%(n|[0-9]+)"));
    for (const auto& match : placeholder.globalMatch(text)) found.insert(match.captured().toStdString());
    return found;
}

int AccessKeys(const QString& text) { return static_cast<int>(text.count(QRegularExpression("&[^& ]"))); }

TEST(Translations, EveryTextIsFinishedInEveryLanguage) {
    // The plural forms each language has, and whether its first is for one
    // alone (and so may name no count).
    const std::map<QString, std::pair<int, bool>> plurals = {
        {"de", {2, true}}, {"en", {2, true}}, {"es", {2, true}}, {"fr", {2, false}}, {"ja", {1, false}}};
    const QStringList files = QDir(QStringLiteral(":/ts")).entryList({QStringLiteral("quiltmere_*.ts")});
    EXPECT_EQ(files.size(), 5) << files.join(u' ').toStdString();
    for (const QString& file : files) {
        const QString language = file.sliced(qsizetype(sizeof("quiltmere_") - 1)).chopped(qsizetype(sizeof(".ts") - 1));
        const std::vector<Message> messages = ReadMessages(QStringLiteral(":/ts/") + file);
        EXPECT_FALSE(messages.empty()) << language.toStdString();
        for (const Message& m : messages) {
            const std::string where = language.toStdString() + ", " + m.context.toStdString() + ": \"" +
                                      m.source.toStdString() + "\"";
            EXPECT_TRUE(m.finished) << where << " is not finished";
            if (m.numerus) {
                ASSERT_EQ(static_cast<int>(m.forms.size()), plurals.at(language).first) << where;
            } else if (language == QLatin1String("en")) {
                ADD_FAILURE() << where << ": the English file holds only the texts with a count";
            }
            for (qsizetype i = 0; i < m.forms.size(); ++i) {
                const QString& form = m.forms[i];
                EXPECT_FALSE(form.trimmed().isEmpty()) << where << " has no translation";
                std::multiset<std::string> wanted = Placeholders(m.source);
                const std::multiset<std::string> got = Placeholders(form);
                if (i == 0 && plurals.at(language).second && !got.contains("%n")) {
                    wanted.erase("%n");  // "1 value differs"
                }
                EXPECT_EQ(got, wanted) << where << ": the translation \"" << form.toStdString()
                                       << "\" has other placeholders";
                EXPECT_EQ(AccessKeys(form), AccessKeys(m.source)) << where << ": \"" << form.toStdString() << "\"";
            }
        }
    }
}

}  // namespace
}  // namespace quiltmere
