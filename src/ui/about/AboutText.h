// What the About box says, put together from the build settings.
#pragma once

#include <QString>
#include <QStringList>

#include "WebAddress.h"

namespace quiltmere {

// The About text's lines, first to last, without line ends.
QStringList AboutLines();

// The About text: the lines, each ending in CR LF but the last, so that the
// text ends with WebAddress().
QString AboutText();

}  // namespace quiltmere
