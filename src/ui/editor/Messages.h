// The editor's words about files: every sentence the user reads about a
// load or a save, made from what the core reports.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "StateFile.h"

namespace quiltmere {

enum class FileTask { Load, Save };

class Messages {
    Q_DECLARE_TR_FUNCTIONS(Messages)

public:
    // The warning shown when loading or saving `file` (as the user would
    // write it) did not succeed: the file, what went wrong (ending with the
    // system's own words when a system call failed) and, for a save, that the
    // edits are still there.
    static QString Failed(FileTask task, const QString& file, const FileOutcome& outcome);

    // The question asked when the regions of `file` changed on disk since the
    // last load or save.
    static QString ChangedOnDisk(const QString& file);
    static QString SaveOverChanges();
};

}  // namespace quiltmere
