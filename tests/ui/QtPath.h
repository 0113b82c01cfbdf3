// A file system path as Qt writes it, the form the open dialog and a
// dropped file's URL give the window: UTF-16, so that names beyond ASCII
// survive on every platform (std::filesystem::path::string() is in the ANSI
// code page on Windows), and "/" between folders on Windows too.
#pragma once

#include <QString>
#include <filesystem>

namespace quiltmere::test {

inline QString QPath(const std::filesystem::path& path) { return QString::fromStdU16String(path.generic_u16string()); }

}  // namespace quiltmere::test
