#include "AboutText.h"

#include <QCoreApplication>

#include "BuildSettings.h"

namespace quiltmere {

namespace {

// The defaults of the build settings the About box shows (see
// src/ui/common/CMakeLists.txt), for their translations; a packager's own
// words have none and stay as they are.
[[maybe_unused]] constexpr const char* kSettingDefaults[] = {
    QT_TRANSLATE_NOOP("quiltmere::AboutText", "The Quiltmere developers"),
    QT_TRANSLATE_NOOP("quiltmere::AboutText", "The Quiltmere contributors"),
    QT_TRANSLATE_NOOP("quiltmere::AboutText", "Updates and news are posted at:"),
};

QString Tr(const char* text) { return QCoreApplication::translate("quiltmere::AboutText", text); }

}  // namespace

QStringList AboutLines() {
    return {
        QStringLiteral("Quiltmere"),
        QString(),
        QCoreApplication::translate("quiltmere::AboutText", "Programming: %1").arg(Tr(settings::kProgrammingCredit)),
        QCoreApplication::translate("quiltmere::AboutText", "Offsets & Lists: %1").arg(Tr(settings::kOffsetsCredit)),
        QString(),
        QCoreApplication::translate("quiltmere::AboutText", "Any bugs, comments, questions or whatever:"),
        QString::fromUtf8(settings::kContactAddress),
        QString(),
        Tr(settings::kClosingLine),
        WebAddress(),
    };
}

QString AboutText() { return AboutLines().join(QStringLiteral("\r\n")); }

}  // namespace quiltmere
