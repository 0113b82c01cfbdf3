// What the system tells of a file followed: that a program which had the
// file open for writing has closed it (a write into it is complete), that
// it was written, and that a name on the way to it changed, so that the name
// may now lead to another file. FileNotices is the one interface of every
// source of such notices; each source waits for the system in its own way
// and tells its listener what changed. The platform's own notices by name
// are QueuedNotices (SystemFilesPosix.cpp on Linux, SystemFilesWindows.cpp
// on Windows), which queue what the system tells until it is taken; the
// editor's sources wait on them in its event loop, or watch with Qt's
// watcher where they cannot start.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace quiltmere {

class FileNotices {
public:
    struct Told {
        bool closed = false;   // the file, after writing: the write is complete
        bool written = false;  // the file, written, perhaps still being written
        // A missing step's name now holds a file, folder or link renamed
        // there whole; or a folder on the way was renamed or removed.
        bool replaced = false;
        // The file or a link on the way lost its name (removed, renamed away,
        // another renamed over it; or its times or rights changed, which the
        // system tells alike), or a missing step's name was made or removed;
        // also when the system lost notices.
        bool renamed = false;
        // What the name leads to may have changed: the watches are set anew.
        bool Rewatch() const { return replaced || renamed; }
        bool Any() const { return closed || written || Rewatch(); }
        Told& operator|=(const Told& more) {
            closed |= more.closed;
            written |= more.written;
            replaced |= more.replaced;
            renamed |= more.renamed;
            return *this;
        }
    };
    // Called with what was told, on the thread whose event loop the source
    // waits in, once for each wake with all that was told then; never with
    // nothing told, and never from within Watch or Stop.
    using Listener = std::function<void(const Told&)>;

    virtual ~FileNotices() = default;
    // Watches the way to `file` as it stands now, and the file when one
    // stands there, in place of what was watched before. False when nothing
    // is watched: then nothing tells when a file comes under the name.
    virtual bool Watch(const std::filesystem::path& file) = 0;
    // Stops watching.
    virtual void Stop() = 0;
    void Listen(Listener listener) { listener_ = std::move(listener); }

protected:
    void Tell(const Told& told) const {
        if (listener_ && told.Any()) listener_(told);
    }

private:
    Listener listener_;
};

// The platform's notices by name, as the system queues them. Nothing is
// told of other files in the same folders. On Linux that is inotify
// (SystemFilesPosix.cpp says which events of what): the file, every folder
// and link on the way, and while a step of the way is missing the nearest
// folder that stands, for that step's name. On Windows it is the folders'
// change notices (SystemFilesWindows.cpp), by name, while the file stands:
// its own folder for the file, and each folder above for the name of the
// next one on the way; a writer's close is never told there, and while the
// name is empty nothing is watched. The watches hold nothing that stops the
// file or its folders from being replaced, renamed or removed (a folder
// watched on Windows that another program removes is gone once its removal
// is taken and the watch set anew).
class QueuedNotices {
public:
    // What the caller's event loop waits on: a descriptor that becomes
    // readable when notices wait (Linux), or event objects of which one is
    // signalled then (Windows). Each stays as long as the notices do; a
    // watch set anew may add events, never takes one away.
    struct Ready {
        int descriptor = -1;
        std::vector<void*> events;
    };

    virtual ~QueuedNotices() = default;
    // As FileNotices::Watch. While a step of the way is missing, the
    // nearest folder that stands is watched for that step's name where the
    // platform allows it.
    virtual bool Watch(const std::filesystem::path& file) = 0;
    virtual void Stop() = 0;
    virtual Ready WaitOn() const = 0;
    // Takes every notice that waits, and asks the system for the next ones.
    virtual FileNotices::Told Take() = 0;
};

// The platform's notices, or null where they cannot start.
std::unique_ptr<QueuedNotices> SystemQueuedNotices();

}  // namespace quiltmere
