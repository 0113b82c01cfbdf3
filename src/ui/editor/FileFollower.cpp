#include "FileFollower.h"

#include <QEvent>
#include <QFileInfo>
#include <QWidget>

namespace quiltmere {

namespace {

// Where nothing is watched while the file is gone: how often to look
// whether a file stands under the name again.
constexpr int kAbsentMilliseconds = 1000;

}  // namespace

FileFollower::FileFollower(std::unique_ptr<FileNotices> notices, QObject* parent)
    : QObject(parent), notices_(std::move(notices)) {
    clock_.start();
    look_.setSingleShot(true);
    connect(&look_, &QTimer::timeout, this, &FileFollower::Tell);
    absent_.setInterval(kAbsentMilliseconds);
    connect(&absent_, &QTimer::timeout, this, [this] {
        if (!QFileInfo::exists(file_)) return;
        Rearm();
        Tell();
    });
    notices_->Listen([this](const FileNotices::Told& told) { Taken(told); });
}

FileFollower::~FileFollower() { notices_->Listen({}); }

void FileFollower::Taken(const FileNotices::Told& told) {
    // The name may lead elsewhere now: the watches follow it at once.
    if (told.Rewatch()) Rearm();
    if (const std::optional<FileNotice> notice = NoticeOf(told)) Notice(*notice);
}

void FileFollower::Follow(const QString& file) {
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
        Tell();
    } else {
        look_.start(wait);
    }
}

void FileFollower::Tell() {
    look_.stop();
    wait_.Looked();
    emit MayHaveChanged();
}

void FileFollower::Rearm() {
    const bool watching = notices_->Watch(QFileInfo(file_).filesystemAbsoluteFilePath());
    // Where nothing is watched while no file stands under the name, a look
    // once a second finds one that comes back; the look when the window
    // becomes active finds it too.
    if (!watching && !QFileInfo::exists(file_)) {
        if (!absent_.isActive()) absent_.start();
    } else {
        absent_.stop();
    }
}

}  // namespace quiltmere
