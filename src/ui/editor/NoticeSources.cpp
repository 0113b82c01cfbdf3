#include "NoticeSources.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <chrono>
#ifdef Q_OS_WIN
#include <QWinEventNotifier>
#endif

namespace quiltmere {

namespace {

#ifdef Q_OS_WIN
// Windows tells of every change in the file's folder, another file's too,
// and each is dropped as it is read. When a wake comes sooner than a
// gathering's time after one that told nothing of the file, it waits for
// the rest of that time, and then takes all that came meanwhile at once
// (the buffer holds a burst): another program's churn costs at most 5
// wakes a second, and a change of the file amid it comes at most that much
// later. A wake after news of the file is taken at once.
constexpr std::chrono::milliseconds kGathering{200};
#endif

// The platform's queued notices, taken whenever the system signals that
// some wait.
class NamedNotices final : public FileNotices {
public:
    explicit NamedNotices(std::unique_ptr<QueuedNotices> queued) : queued_(std::move(queued)) {
        if (const int descriptor = queued_->WaitOn().descriptor; descriptor >= 0) {
            descriptor_ = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
            QObject::connect(descriptor_.get(), &QSocketNotifier::activated, [this] { Take(); });
        }
#ifdef Q_OS_WIN
        gathering_.setSingleShot(true);
        QObject::connect(&gathering_, &QTimer::timeout, [this] {
            Waiting(true);
            Take();
        });
#endif
        WaitForNewEvents();
    }
    ~NamedNotices() override {
        // The notifiers go before what they wait on.
#ifdef Q_OS_WIN
        events_.clear();
#endif
        descriptor_.reset();
    }

    bool Watch(const std::filesystem::path& file) override {
        const bool watching = queued_->Watch(file);
        WaitForNewEvents();
        return watching;
    }
    void Stop() override { queued_->Stop(); }

private:
    void Take() {
        const Told told = queued_->Take();
#ifdef Q_OS_WIN
        taken_.start();
        toldNothing_ = !told.Any();
#endif
        Tell(told);
    }

#ifdef Q_OS_WIN
    void Woken() {
        const auto since = std::chrono::milliseconds(taken_.isValid() ? taken_.elapsed() : kGathering.count());
        if (since >= kGathering || !toldNothing_) {
            Take();
        } else if (!gathering_.isActive()) {
            Waiting(false);
            gathering_.start(kGathering - since);
        }
    }

    void Waiting(bool on) {
        for (const auto& event : events_) event->setEnabled(on);
    }
#endif

    // A watch set anew may have added events to wait on.
    void WaitForNewEvents() {
#ifdef Q_OS_WIN
        const std::vector<void*> events = queued_->WaitOn().events;
        for (std::size_t i = events_.size(); i < events.size(); ++i) {
            events_.push_back(std::make_unique<QWinEventNotifier>(events[i]));
            events_.back()->setEnabled(!gathering_.isActive());
            QObject::connect(events_.back().get(), &QWinEventNotifier::activated, [this] { Woken(); });
        }
#endif
    }

    std::unique_ptr<QueuedNotices> queued_;
    std::unique_ptr<QSocketNotifier> descriptor_;
#ifdef Q_OS_WIN
    std::vector<std::unique_ptr<QWinEventNotifier>> events_;
    QTimer gathering_;      // the rest of a gathering, while the events are not waited on
    QElapsedTimer taken_;   // since the notices were last taken
    bool toldNothing_ = false;  // of the file, when they were
#endif
};

// On Windows a watch on a folder holds it open: a folder that another program
// removes keeps its name, and cannot be made anew, until the watch lets go.
#ifdef Q_OS_WIN
constexpr bool kWatchHoldsFolder = true;
#else
constexpr bool kWatchHoldsFolder = false;
#endif

// Qt's watcher on the file and its folder whole. A write into the file is
// `written`; the file gone from the watched (its name lost) and any change
// in the folder are `renamed`, so that the watches follow the name.
class Watcher final : public FileNotices {
public:
    Watcher() {
        QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, [this] {
            // A write into the file changes nothing of what is watched; a
            // file gone from the name is no longer among the watched.
            Told told;
            (watcher_.files().contains(file_) ? told.written : told.renamed) = true;
            Tell(told);
        });
        QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { Tell({.renamed = true}); });
    }

    bool Watch(const std::filesystem::path& file) override {
        file_ = QFileInfo(file).absoluteFilePath();
        // A watch on a file follows what the name pointed to when it was
        // set: a new file renamed over it, or a file removed and written
        // anew, needs a new watch under the same name.
        if (watcher_.files().contains(file_)) watcher_.removePath(file_);
        const bool present = QFileInfo::exists(file_);
        if (present) watcher_.addPath(file_);
        const QString folder = FolderToWatch(present);
        for (const QString& watched : watcher_.directories()) {
            if (watched != folder) watcher_.removePath(watched);
        }
        if (!folder.isEmpty() && !watcher_.directories().contains(folder)) watcher_.addPath(folder);
        return !watcher_.files().isEmpty() || !watcher_.directories().isEmpty();
    }

    void Stop() override {
        const QStringList watched = watcher_.files() + watcher_.directories();
        if (!watched.isEmpty()) watcher_.removePaths(watched);
    }

private:
    // The folder to watch: the file's own, or while that is gone the nearest
    // one above it that still stands, which tells when a folder comes back
    // under the name; empty when none is watched.
    QString FolderToWatch(bool filePresent) const {
        // Where watching a folder would hold it, none is watched while the
        // file is gone (its removal lets go of the folder before the folder
        // can go).
        if (!filePresent && kWatchHoldsFolder) return {};
        QString folder = QFileInfo(file_).absolutePath();
        while (!QFileInfo(folder).isDir()) {
            const QString above = QFileInfo(folder).absolutePath();
            if (above == folder) return {};
            folder = above;
        }
        return folder;
    }

    QFileSystemWatcher watcher_;
    QString file_;
};

}  // namespace

std::unique_ptr<FileNotices> PlatformNamedNotices() {
    std::unique_ptr<QueuedNotices> queued = SystemQueuedNotices();
    if (queued == nullptr) return nullptr;
    return std::make_unique<NamedNotices>(std::move(queued));
}

std::unique_ptr<FileNotices> WatcherNotices() { return std::make_unique<Watcher>(); }

std::unique_ptr<FileNotices> PlatformNotices() {
    if (std::unique_ptr<FileNotices> named = PlatformNamedNotices()) return named;
    return WatcherNotices();
}

std::vector<NamedSource> NoticeSources() {
    std::vector<NamedSource> sources;
    if (SystemQueuedNotices() != nullptr) {
        sources.push_back({"by_name", PlatformNamedNotices, true, true, !kWatchHoldsFolder});
    }
    sources.push_back({"qt_watcher", WatcherNotices, false, false, !kWatchHoldsFolder});
    return sources;
}

}  // namespace quiltmere
