#include "FileFollower.h"

#include <QEvent>
#include <QFileInfo>
#include <QWidget>

namespace quiltmere {

namespace {

// An emulator writes a state in a few calls; one look after them is enough.
constexpr int kSettleMilliseconds = 150;

// On Windows a watch on a folder holds it open: a folder that another program
// removes keeps its name, and cannot be made anew, until the watch lets go.
#ifdef Q_OS_WIN
constexpr bool kWatchHoldsFolder = true;
#else
constexpr bool kWatchHoldsFolder = false;
#endif

}  // namespace

FileFollower::FileFollower(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, [this] {
        Rearm();  // the file may have come back under its name meanwhile
        emit MayHaveChanged();
    });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileFollower::Notice);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FileFollower::Notice);
}

void FileFollower::Follow(const QString& file) {
    const QStringList watched = watcher_.files() + watcher_.directories();
    if (!watched.isEmpty()) watcher_.removePaths(watched);
    settle_.stop();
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
    Rearm();
    settle_.start();  // (re)starts the pause
}

void FileFollower::Rearm() {
    // A watch on a file follows what the name pointed to when it was set: a
    // new file renamed over it, or a file removed and written anew, needs a
    // new watch under the same name.
    if (watcher_.files().contains(file_)) watcher_.removePath(file_);
    const bool present = QFileInfo::exists(file_);
    if (present) watcher_.addPath(file_);
    // The folder tells when a file comes back under the name. Where watching
    // it would hold it open, it is watched only while the file is there (its
    // removal lets go of the folder before the folder can go); the look when
    // the window becomes active finds a file that came back.
    const QString folder = QFileInfo(file_).absolutePath();
    const bool watchingFolder = watcher_.directories().contains(folder);
    const bool wanted = present || !kWatchHoldsFolder;
    if (wanted && !watchingFolder && QFileInfo::exists(folder)) watcher_.addPath(folder);
    if (!wanted && watchingFolder) watcher_.removePath(folder);
}

}  // namespace quiltmere
