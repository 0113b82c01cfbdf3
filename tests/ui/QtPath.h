// A file system path as the text a user types or the window shows. Paths go
// through UTF-16 so that names beyond ASCII survive on every platform
// (std::filesystem::path::string() is in the ANSI code page on Windows).
#pragma once

#include <QString>
#include <filesystem>

namespace quiltmere::testing {

inline QString QPath(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }

}  // namespace quiltmere::testing
