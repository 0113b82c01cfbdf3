/*
 * Leaves English out of the list of languages to run under and out of the test names, so that a
 * suffix such as "_de" marks a translated run.
 */
#include "UnderLanguage.h"

namespace quiltmere::test {

QStringList OtherLanguages() {
    QStringList languages = TranslatedLanguages();
    languages.removeAll(QStringLiteral("en"));
    return languages;
}

std::string StyleAndLanguageTestName(const testing::TestParamInfo<StyleAndLanguage>& info) {
    std::string name = StyleTestName({std::get<0>(info.param), info.index});
    const QString language = std::get<1>(info.param);
    if (language != QLatin1String("en")) name += '_' + language.toStdString();
    return name;
}

}  // namespace quiltmere::test
