/*
 * Hands out the build's UTF-8 web address setting as a QString.
 */
#include "WebAddress.h"

#include "BuildSettings.h"

namespace quiltmere {

QString WebAddress() { return QString::fromUtf8(settings::kWebAddress); }

}  // namespace quiltmere
