#include "FileFollower.h"

#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QWidget>
#ifdef Q_OS_WIN
#include <QWinEventNotifier>
#endif

namespace quiltmere {

namespace {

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
    clock_.start();
    look_.setSingleShot(true);
    connect(&look_, &QTimer::timeout, this, &FileFollower::Look);
    absent_.setInterval(kAbsentMilliseconds);
    connect(&absent_, &QTimer::timeout, this, [this] {
        if (!QFileInfo::exists(file_)) return;
        Rearm();
        Tell();
    });
    if (notices_->Descriptor() >= 0) {
        auto* told = new QSocketNotifier(notices_->Descriptor(), QSocketNotifier::Read, this);
        connect(told, &QSocketNotifier::activated, this, &FileFollower::TakeNotices);
        return;
    }
#ifdef Q_OS_WIN
    if (notices_->Event() != nullptr) {
        told_ = std::make_unique<QWinEventNotifier>(notices_->Event());
        connect(told_.get(), &QWinEventNotifier::activated, this, &FileFollower::TakeNotices);
        return;
    }
#endif
    watcher_ = std::make_unique<QFileSystemWatcher>();
    connect(watcher_.get(), &QFileSystemWatcher::fileChanged, this, [this] {
        // A write into the file changes nothing of what is watched; a file
        // gone from the name is no longer among the watched.
        if (!watcher_->files().contains(file_)) Rearm();
        Notice(FileNotice::Changed);
    });
    connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, this, [this] {
        Rearm();
        Notice(FileNotice::Changed);
    });
}

FileFollower::~FileFollower() = default;

void FileFollower::TakeNotices() {
    const FileNotices::Told t = notices_->Take();
    // The name may lead elsewhere now: the watches follow it at once.
    if (t.Rewatch()) Rearm();
    if (const std::optional<FileNotice> notice = NoticeOf(t)) Notice(*notice);
}

void FileFollower::Follow(const QString& file) {
    if (watcher_) {
        const QStringList watched = watcher_->files() + watcher_->directories();
        if (!watched.isEmpty()) watcher_->removePaths(watched);
    }
    look_.stop();
    wait_.Looked();
    file_ = QFileInfo(file).absoluteFilePath();
    Rearm();
}

void FileFollower::LookAfter(QWidget* dialog) { dialog->installEventFilter(this); }

bool FileFollower::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        // The pause lets the step that opened the dialog finish first (a
        // save, after its question); a look due sooner stays.
        const int quiet = static_cast<int>(LookWait::kQuiet.count());
        if (!look_.isActive() || look_.remainingTime() > quiet) look_.start(quiet);
    }
    return false;
}

void FileFollower::Notice(FileNotice notice) {
    const LookWait::Time wait = wait_.Notice(notice, LookWait::Time{clock_.elapsed()});
    if (wait.count() == 0) {
        Look();
    } else {
        look_.start(wait);
    }
}

void FileFollower::Look() {
    // Where the folder is watched whole, the file may have come back under
    // its name meanwhile; where names are told, the watches followed them.
    if (watcher_) Rearm();
    Tell();
}

void FileFollower::Tell() {
    look_.stop();
    wait_.Looked();
    emit MayHaveChanged();
}

void FileFollower::Rearm() {
    if (watcher_) {
        RearmWholeFolder();
        return;
    }
    const bool watching = notices_->Watch(QFileInfo(file_).filesystemAbsoluteFilePath());
    // Where nothing is watched while no file stands under the name, a look
    // once a second finds one that comes back.
    if (!watching && kWatchHoldsFolder) {
        if (!absent_.isActive()) absent_.start();
    } else {
        absent_.stop();
    }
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

void FileFollower::RearmWholeFolder() {
    // A watch on a file follows what the name pointed to when it was set: a
    // new file renamed over it, or a file removed and written anew, needs a
    // new watch under the same name.
    if (watcher_->files().contains(file_)) watcher_->removePath(file_);
    const bool present = QFileInfo::exists(file_);
    if (present) watcher_->addPath(file_);
    const QString folder = FolderToWatch(present);
    for (const QString& watched : watcher_->directories()) {
        if (watched != folder) watcher_->removePath(watched);
    }
    if (!folder.isEmpty() && !watcher_->directories().contains(folder)) watcher_->addPath(folder);
    // The look when the window becomes active finds a file that came back
    // too; this one finds it while the user is elsewhere.
    if (!present && kWatchHoldsFolder) {
        if (!absent_.isActive()) absent_.start();
    } else {
        absent_.stop();
    }
}

}  // namespace quiltmere
