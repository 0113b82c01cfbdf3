// The words about files: every sentence the user reads about a load, a
// reload, a merge, a comparison or a save, made from what the core
// reports, the question a save asks when the file changed on disk, and the
// Open dialog's filter.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <vector>

#include "Differences.h"
#include "StateFile.h"

namespace quiltmere {

enum class FileTask { Load, Reload, Merge, Save, Compare };

class FileWords {
    Q_DECLARE_TR_FUNCTIONS(FileWords)

public:
    // The warning shown when loading or saving `file` (as the user would
    // write it) did not succeed: the file, what went wrong (ending with the
    // system's own words when a system call failed) and, for a save, that the
    // edits are still there.
    static QString Failed(FileTask task, const QString& file, const FileOutcome& outcome);
    // What became of the file, and why, without the file's name.
    static QString Outcome(FileTask task, const FileOutcome& outcome);

    // The question asked when the regions of `file` changed on disk since the
    // last load or save; `lines` are the differences (DifferenceLines), and
    // none when another file with the same values took its place. It names
    // their count and the first few; the details hold them all when there
    // are more (and are empty otherwise).
    static QString ChangedOnDisk(const QString& file, const QStringList& lines);
    static QString ChangedOnDiskDetails(const QStringList& lines);
    static QString SaveOverChanges();
    // The question's button that shows the details, as Qt's box words it.
    static QString DetailsButton();
    // One line for each difference, the file's value first:
    // "HP (right) of Chr #2: 3333 in the file, 468 here".
    static QStringList DifferenceLines(const std::vector<Difference>& differences);

    // The Open dialog's filter for state files.
    static QString OpenFilter();
};

}  // namespace quiltmere
