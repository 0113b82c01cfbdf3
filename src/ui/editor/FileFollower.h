// Tells the editor when the file it shows may have been written by another
// program. When it looks is LookWait's rule: at once after a writer's close
// or a name renamed in whole, otherwise once the notices have been quiet for
// a moment, and during a burst that never goes quiet at least every while.
// It reads nothing itself; the editor compares what the file holds. What
// changed comes from the source of notices its owner gives it
// (NoticeSources.h): with the platform's notices by name only an event
// about the file or a name on the way to it comes to a look, and another
// file in the folder made, removed, renamed or touched costs no read and no
// change of the watches; with Qt's watcher every change in the folder is a
// notice and the watches are set again with it. Where nothing is watched
// while no file stands under the name (on Windows, where a watch would hold
// the folder), a look once a second finds a file that comes back. Nothing
// runs while nothing changes otherwise. The watches hold nothing that stops
// another program from replacing, renaming or removing the file or its
// folder.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "FileNotices.h"
#include "LookWait.h"

class QWidget;

namespace quiltmere {

class FileFollower : public QObject {
    Q_OBJECT

public:
    FileFollower(std::unique_ptr<FileNotices> notices, QObject* parent);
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
    // Follows the name where it may lead elsewhere now, and looks.
    void Taken(const FileNotices::Told& told);
    // Looks at once, or once the wait that `notice` leaves has passed.
    void Notice(FileNotice notice);
    void Tell();

    std::unique_ptr<FileNotices> notices_;
    LookWait wait_;
    QElapsedTimer clock_;  // the times LookWait is given
    QTimer look_;          // the wait until the next look
    QTimer absent_;        // while no file stands under the name and nothing is watched
    QString file_;
};

}  // namespace quiltmere
