// The editor window's title: the program's name and version, the same in
// every language ("Quiltmere v1.0"), which its message boxes carry too; and,
// once a file has loaded, the file's name before it with the place of the
// mark of unsaved edits ("slot.st0[*] — Quiltmere v1.0", which reads
// "slot.st0* — Quiltmere v1.0" while the window is modified).
#pragma once

#include <QString>

namespace quiltmere {

QString ProgramTitle();

QString FileTitle(const QString& file);

}  // namespace quiltmere
