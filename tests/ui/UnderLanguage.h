// Tests under each language the windows speak besides English: Quiltmere's
// translation and Qt's installed over the runner's English for the test's
// lifetime, as the program installs them at its start.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <string>
#include <tuple>

#include "DesktopStyle.h"
#include "Language.h"

namespace quiltmere::test {

// The languages of the translations compiled in, English left out.
QStringList OtherLanguages();

// A fixture's parameter: a desktop style and a language ("en" for the
// runner's own).
using StyleAndLanguage = std::tuple<QString, QString>;

// The test's name: the style's, and the language after it unless English
// ("Fusion", "Fusion_de"), so that the English runs keep the names they
// have under each style alone.
std::string StyleAndLanguageTestName(const testing::TestParamInfo<StyleAndLanguage>& info);

// A base for a fixture whose parameter is a style and a language, both set
// before the fixture's windows are made.
class UnderStyleAndLanguage : public testing::WithParamInterface<StyleAndLanguage> {
protected:
    QString Language() const { return std::get<1>(GetParam()); }

    DesktopStyle style_{std::get<0>(GetParam())};
    Translation translation_{std::get<1>(GetParam())};
};

}  // namespace quiltmere::test
