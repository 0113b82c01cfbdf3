// Tells the editor when the file it shows may have been written by another
// program. When it looks is LookWait's rule: at once after a writer's close
// or a name renamed in whole, otherwise once the notices have been quiet for
// a moment, and during a burst that never goes quiet at least every while.
// It reads nothing itself; the editor compares what the file holds. The
// platform tells of the names on the way to the file (Linux) or of the
// file's name in its folder (Windows), and only an event about one of them,
// or about the file itself, comes to a look: another file in the folder
// made, removed, renamed or touched costs no read and no change of the
// watches. On Windows no folder is watched while no file stands under the
// name (a watch would hold the folder), so a look once a second finds a
// file that comes back. Where the platform tells of neither, the file and
// its folder are watched whole, every change in the folder is a notice and
// the watches are set again with it. Nothing runs while nothing changes
// otherwise. The watches hold nothing that stops another program from
// replacing, renaming or removing the file or its folder.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "FileAccess.h"
#include "LookWait.h"

class QFileSystemWatcher;
class QWidget;
class QWinEventNotifier;

namespace quiltmere {

class FileFollower : public QObject {
    Q_OBJECT

public:
    explicit FileFollower(QObject* parent);
    ~FileFollower() override;

    // Follows `file` from now on, in place of the file followed before.
    void Follow(const QString& file);
    // Sets the watches again for what stands under the file's name now.
    void Rearm();
    // Calls MayHaveChanged once more, a pause after `dialog` has closed.
    void LookAfter(QWidget* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // At once after a writer has closed the file or a name on the way to it
    // was renamed in or its folder went; after other notices, once they have
    // been quiet for a moment or have gone on for a while.
    void MayHaveChanged();

private:
    // Takes the platform's notices, and follows the name where it may lead
    // elsewhere now.
    void TakeNotices();
    // Looks at once, or once the wait that `notice` leaves has passed.
    void Notice(FileNotice notice);
    // Sets the watches again where the folder is watched whole, and tells.
    void Look();
    void Tell();
    // Where the folder is watched whole: the folder to watch, the file's own,
    // or while that is gone the nearest one above it that still stands;
    // empty when none is watched.
    QString FolderToWatch(bool filePresent) const;
    void RearmWholeFolder();

    std::unique_ptr<FileNotices> notices_;
#ifdef Q_OS_WIN
    // Waits on the notices' event; goes before the notices do.
    std::unique_ptr<QWinEventNotifier> told_;
#endif
    // Only where the platform's notices tell of nothing.
    std::unique_ptr<QFileSystemWatcher> watcher_;
    LookWait wait_;
    QElapsedTimer clock_;  // the times LookWait is given
    QTimer look_;          // the wait until the next look
    QTimer absent_;        // while no file stands under the name, where folders are not watched then
    QString file_;
};

}  // namespace quiltmere
