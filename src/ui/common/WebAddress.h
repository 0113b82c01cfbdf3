// The program's web address, a setting of the build: the editor shows it
// under the money and the About text ends with it.
#pragma once

#include <QString>

namespace quiltmere {

QString WebAddress();

}  // namespace quiltmere
