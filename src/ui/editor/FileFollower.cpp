#include "FileFollower.h"

#include <QFileInfo>

namespace quiltmere {

namespace {

// An emulator writes a state in a few calls; one look after them is enough.
constexpr int kSettleMilliseconds = 150;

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

void FileFollower::Again() { settle_.start(); }

void FileFollower::Notice() {
    Rearm();
    settle_.start();  // (re)starts the pause
}

void FileFollower::Rearm() {
    // A watch on a file follows what the name pointed to when it was set: a
    // new file renamed over it, or a file removed and written anew, needs a
    // new watch under the same name.
    if (watcher_.files().contains(file_)) watcher_.removePath(file_);
    if (QFileInfo::exists(file_)) watcher_.addPath(file_);
    const QString folder = QFileInfo(file_).absolutePath();
    if (!watcher_.directories().contains(folder) && QFileInfo::exists(folder)) watcher_.addPath(folder);
}

}  // namespace quiltmere
