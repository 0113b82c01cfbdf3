// The sources of notices of a followed file, each waiting for the system in
// Qt's event loop and telling what changed (FileNotices.h): the platform's
// own by name (inotify on Linux, the folders' change notices on Windows),
// waited on with a QSocketNotifier or QWinEventNotifier; and Qt's watcher,
// which watches the file and its folder whole, so that every change in the
// folder is told as a name that may lead elsewhere now. The editor follows
// with the platform's own, and with Qt's watcher only where those cannot
// start.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FileNotices.h"

namespace quiltmere {

// Makes the source a follower takes.
using NoticeSource = std::function<std::unique_ptr<FileNotices>()>;

// The platform's notices by name; null where they cannot start.
std::unique_ptr<FileNotices> PlatformNamedNotices();
// Qt's watcher.
std::unique_ptr<FileNotices> WatcherNotices();
// The platform's notices by name, or Qt's watcher where those cannot start.
std::unique_ptr<FileNotices> PlatformNotices();

// Every source this platform has, by a name for the tests' tables.
struct NamedSource {
    std::string name;
    NoticeSource make;
    bool byName;          // tells of the file's names only, not of every change in its folders
    bool foldersOnTheWay;  // tells when a folder on the way, or one above it, is renamed or removed
    bool whileGone;       // watches the name while no file stands there
};
std::vector<NamedSource> NoticeSources();

}  // namespace quiltmere
