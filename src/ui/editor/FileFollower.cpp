#include "FileFollower.h"

#include <QEvent>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QWidget>

namespace quiltmere {

namespace {

// An emulator writes a state in a few calls; one look after them is enough.
constexpr int kSettleMilliseconds = 150;
// A writer that goes on without a pause (or never closes the file) is
// looked at this often all the same: with the look itself, within a
// quarter of a second.
constexpr int kLatestMilliseconds = 200;
// Where no folder is watched while the file is gone: how often to look
// whether a file stands under the name again.
constexpr int kAbsentMilliseconds = 1000;

// On Windows a watch on a folder holds it open: a folder that another program
// removes keeps its name, and cannot be made anew, until the watch lets go.
#ifdef Q_OS_WIN
constexpr bool kWatchHoldsFolder = true;
#else
constexpr bool kWatchHoldsFolder = false;
#endif

}  // namespace

FileFollower::FileFollower(QObject* parent) : QObject(parent), notices_(SystemFileNotices()) {
    for (auto [timer, interval] : {std::pair{&settle_, kSettleMilliseconds}, std::pair{&latest_, kLatestMilliseconds}}) {
        timer->setSingleShot(true);
        timer->setInterval(interval);
        connect(timer, &QTimer::timeout, this, &FileFollower::Look);
    }
    absent_.setInterval(kAbsentMilliseconds);
    connect(&absent_, &QTimer::timeout, this, [this] {
        if (QFileInfo::exists(file_)) Look();
    });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] {
        // A write into the file changes nothing of what is watched; a file
        // gone from the name is no longer among the watched.
        if (!watcher_.files().contains(file_)) Rearm();
        Notice();
    });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        Rearm();
        Notice();
    });
    if (notices_->Descriptor() >= 0) {
        auto* told = new QSocketNotifier(notices_->Descriptor(), QSocketNotifier::Read, this);
        connect(told, &QSocketNotifier::activated, this, [this] {
            const FileNotices::Told t = notices_->Take();
            if (t.folderMoved) {
                // The folder's watch went with it: the name is watched anew,
                // whatever stands under it now.
                const QStringList folders = watcher_.directories();
                if (!folders.isEmpty()) watcher_.removePaths(folders);
                Rearm();
            }
            // No pause: the write is complete, or the name is empty.
            if (t.closed || t.folderMoved) Tell();
        });
    }
}

void FileFollower::Follow(const QString& file) {
    const QStringList watched = watcher_.files() + watcher_.directories();
    if (!watched.isEmpty()) watcher_.removePaths(watched);
    settle_.stop();
    latest_.stop();
    file_ = QFileInfo(file).absoluteFilePath();
    Rearm();
}

void FileFollower::LookAfter(QWidget* dialog) { dialog->installEventFilter(this); }

bool FileFollower::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        // The pause lets the step that opened the dialog finish first (a
        // save, after its question).
        settle_.start();
    }
    return false;
}

void FileFollower::Notice() {
    settle_.start();  // (re)starts the pause
    if (!latest_.isActive()) latest_.start();
}

void FileFollower::Look() {
    Rearm();  // the file may have come back under its name meanwhile
    Tell();
}

void FileFollower::Tell() {
    settle_.stop();
    latest_.stop();
    emit MayHaveChanged();
}

QString FileFollower::FolderToWatch(bool filePresent) const {
    // Where watching a folder would hold it, none is watched while the file
    // is gone (its removal lets go of the folder before the folder can go).
    if (!filePresent && kWatchHoldsFolder) return {};
    // Nothing above what is needed: the file's folder while it stands, and
    // while it is gone (renamed away, say) the nearest folder above it,
    // which tells when a folder comes back under the name.
    QString folder = QFileInfo(file_).absolutePath();
    while (!QFileInfo(folder).isDir()) {
        const QString above = QFileInfo(folder).absolutePath();
        if (above == folder) return {};
        folder = above;
    }
    return folder;
}

void FileFollower::Rearm() {
    // A watch on a file follows what the name pointed to when it was set: a
    // new file renamed over it, or a file removed and written anew, needs a
    // new watch under the same name.
    if (watcher_.files().contains(file_)) watcher_.removePath(file_);
    const bool present = QFileInfo::exists(file_);
    if (present) {
        watcher_.addPath(file_);
        notices_->Watch(QFileInfo(file_).filesystemAbsoluteFilePath());
    } else {
        notices_->Stop();
    }
    const QString folder = FolderToWatch(present);
    for (const QString& watched : watcher_.directories()) {
        if (watched != folder) watcher_.removePath(watched);
    }
    if (!folder.isEmpty() && !watcher_.directories().contains(folder)) watcher_.addPath(folder);
    // The look when the window becomes active finds a file that came back
    // too; this one finds it while the user is elsewhere.
    if (!present && kWatchHoldsFolder) {
        if (!absent_.isActive()) absent_.start();
    } else {
        absent_.stop();
    }
}

}  // namespace quiltmere
