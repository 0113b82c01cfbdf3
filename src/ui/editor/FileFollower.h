// Tells the editor when the file it shows may have been written by another
// program. Where the system tells when a writer has closed the file, or
// that the file's folder was renamed or removed (Linux), that is told at
// once. Other notices, for the file and for
// its folder (so that a file replaced by a rename, or a folder replaced by
// another, is still followed), are gathered into one call once they have
// been quiet for a moment, and during a burst that never goes quiet at
// least every while. It reads nothing itself; the editor compares what the
// file holds. Nothing runs while nothing changes, except on Windows while
// no file stands under the name: the watches there would hold the folder,
// so a look once a second finds a file that comes back. The watches hold
// nothing that stops another program from replacing, renaming or removing
// the file or its folder.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "FileAccess.h"

class QWidget;

namespace quiltmere {

class FileFollower : public QObject {
    Q_OBJECT

public:
    explicit FileFollower(QObject* parent);

    // Follows `file` from now on, in place of the file followed before.
    void Follow(const QString& file);
    // Sets the watches again for what stands under the file's name now.
    void Rearm();
    // Calls MayHaveChanged once more, a pause after `dialog` has closed.
    void LookAfter(QWidget* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // At once after a writer has closed the file or its folder has gone;
    // after other notices, once they have been quiet for a moment or have
    // gone on for a while.
    void MayHaveChanged();

private:
    // Starts the quiet pause again; the longest wait goes on running.
    void Notice();
    // Sets the watches again and tells.
    void Look();
    void Tell();
    // The folder to watch: the file's own, or while that is gone the
    // nearest one above it that still stands; empty when none is watched.
    QString FolderToWatch(bool filePresent) const;

    QFileSystemWatcher watcher_;
    std::unique_ptr<FileNotices> notices_;
    QTimer settle_;   // starts again with every notice
    QTimer latest_;   // does not: the longest a notice waits for its look
    QTimer absent_;   // while no file stands under the name, where folders are not watched then
    QString file_;
};

}  // namespace quiltmere
