/*
 * Builds the About text from fixed labels and the UTF-8 strings of the build settings; each empty
 * QString in the list becomes a blank line once AboutText() has joined the lines.
 */
#include "AboutText.h"

#include "BuildSettings.h"

namespace quiltmere {

QStringList AboutLines() {
    return {
        QStringLiteral("Quiltmere"),
        QString(),
        QStringLiteral("Programming: ") + QString::fromUtf8(settings::kProgrammingCredit),
        QStringLiteral("Offsets & Lists: ") + QString::fromUtf8(settings::kOffsetsCredit),
        QString(),
        QStringLiteral("Any bugs, comments, questions or whatever:"),
        QString::fromUtf8(settings::kContactAddress),
        QString(),
        QString::fromUtf8(settings::kClosingLine),
        WebAddress(),
    };
}

QString AboutText() { return AboutLines().join(QStringLiteral("\r\n")); }

}  // namespace quiltmere
