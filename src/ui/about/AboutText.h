// What the About box says and the address the editor links to, put together
// from the build settings.
#pragma once

#include <QString>
#include <QStringList>

namespace quiltmere {

// The program's web address, as lblLink shows it and the About text ends.
QString WebAddress();

// The About text's lines, first to last, without line ends.
QStringList AboutLines();

// The About text: the lines, each ending in CR LF but the last, so that the
// text ends with the web address.
QString AboutText();

}  // namespace quiltmere
