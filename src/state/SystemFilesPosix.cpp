// SystemFiles on POSIX: open(2), fstat(2), pread(2), pwrite(2),
// fdatasync(2) and close(2) on one file descriptor. QueuedNotices on Linux:
// inotify(7) on the file, the links and folders on the way to it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/inotify.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <string_view>
#include <vector>

#include "FileAccess.h"
#include "FileNotices.h"

namespace quiltmere {

namespace {

std::string SystemText(int error) { return SystemWords(std::strerror(error)); }

IoResult Failed() { return IoResult::Failed(SystemText(errno)); }

FileKind KindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::Regular;
    if (S_ISDIR(mode)) return FileKind::Folder;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::Device;
    if (S_ISFIFO(mode)) return FileKind::Pipe;
    if (S_ISSOCK(mode)) return FileKind::Socket;
    return FileKind::Other;
}

class PosixFile final : public OpenFile {
public:
    explicit PosixFile(int fd) : fd_(fd) {}
    ~PosixFile() override {
        if (fd_ >= 0) ::close(fd_);
    }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    IoResult Facts(FileFacts& facts) override {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) return Failed();
        facts.kind = KindOf(st.st_mode);
        facts.size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
        facts.identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
        return IoResult::Ok();
    }

    IoResult ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) override {
        ssize_t got;
        do {
            got = ::pread(fd_, into.data(), into.size(), static_cast<off_t>(offset));
        } while (got < 0 && errno == EINTR);
        return got < 0 ? Failed() : IoResult::Moved(static_cast<std::size_t>(got));
    }

    IoResult WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        ssize_t put;
        do {
            put = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        } while (put < 0 && errno == EINTR);
        return put < 0 ? Failed() : IoResult::Moved(static_cast<std::size_t>(put));
    }

    IoResult Sync() override {
        int done;
        do {
            done = ::fdatasync(fd_);
        } while (done != 0 && errno == EINTR);
        return done != 0 ? Failed() : IoResult::Ok();
    }

    IoResult Close() override {
        // The descriptor is released even when close reports an error (also
        // EINTR on Linux), so it is never closed a second time.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) != 0 ? Failed() : IoResult::Ok();
    }

private:
    int fd_;
};

#ifdef __linux__
// The watches follow the way to the file step by step, as the kernel
// resolves it, and ask the kernel only for what can change where the way
// leads, so that other files in the same folders cost nothing at all:
// - the file itself: a writer's close and a write (IN_CLOSE_WRITE,
//   IN_MODIFY), and its name lost (IN_ATTRIB, for the link count, as it is
//   removed or another file is renamed over it; IN_MOVE_SELF, renamed away;
//   IN_DELETE_SELF);
// - each symbolic link on the way, the link itself and not what it leads to
//   (IN_DONT_FOLLOW), for its name lost the same way: a link re-pointed, as
//   `ln -sfn` does it (a new link renamed over it), is told by the link;
// - every folder on the way, the one that holds the file or a link and each
//   one above it, for itself renamed or removed (IN_MOVE_SELF,
//   IN_DELETE_SELF): another folder put under its name is then found as the
//   watches are set anew;
// - and while a step is missing (the file removed, its folder renamed away),
//   the nearest folder that stands, for its entries made, removed and
//   renamed (IN_CREATE, IN_DELETE, IN_MOVED_FROM, IN_MOVED_TO), matched by
//   name against the missing step's: an event about any other name is
//   dropped as it is read.
// Folders are watched as they were reached, free of links. Each time the
// watches are set, those no longer on the way are let go of.
class InotifyNotices final : public QueuedNotices {
public:
    using Told = FileNotices::Told;

    InotifyNotices() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~InotifyNotices() override {
        if (fd_ >= 0) ::close(fd_);
    }
    InotifyNotices(const InotifyNotices&) = delete;
    InotifyNotices& operator=(const InotifyNotices&) = delete;

    bool Watch(const std::filesystem::path& file) override {
        if (fd_ < 0) return false;
        // A watch belongs to the file or folder (the inode), not to its
        // name; watching the same one again gives the same watch.
        std::vector<Watched> watches;
        Walk(file, watches);
        for (const Watched& old : watches_) {
            const bool kept =
                std::any_of(watches.begin(), watches.end(), [&](const Watched& w) { return w.wd == old.wd; });
            if (!kept) ::inotify_rm_watch(fd_, old.wd);
        }
        watches_ = std::move(watches);
        return !watches_.empty();
    }

    void Stop() override {
        for (const Watched& w : watches_) ::inotify_rm_watch(fd_, w.wd);
        watches_.clear();
    }

    Ready WaitOn() const override { return {fd_, {}}; }

    Told Take() override {
        Told told;
        alignas(inotify_event) char buffer[16 * 1024];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;  // EAGAIN: nothing more waits
            for (ssize_t at = 0; at < got;) {
                inotify_event event;
                std::memcpy(&event, buffer + at, sizeof event);
                const char* name = buffer + at + sizeof event;
                Note(event, std::string_view(name, ::strnlen(name, event.len)), told);
                at += static_cast<ssize_t>(sizeof event + event.len);
            }
            // A read that left room for one more event took all that waited.
            if (static_cast<std::size_t>(got) + sizeof(inotify_event) + NAME_MAX + 1 <= sizeof buffer) break;
        }
        return told;
    }

private:
    static constexpr std::uint32_t kWritten = IN_CLOSE_WRITE | IN_MODIFY;
    static constexpr std::uint32_t kNameLost = IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF;
    static constexpr std::uint32_t kFolderGone = IN_MOVE_SELF | IN_DELETE_SELF;
    static constexpr std::uint32_t kEntries = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
    // As many links as the kernel follows in one path.
    static constexpr int kMostLinks = 40;

    enum class Kind { File, Link, Folder };
    struct Watched {
        int wd;
        Kind kind;
        std::uint32_t mask;
        std::vector<std::string> names;  // a folder's missing steps, matched by name
    };

    void Note(const inotify_event& event, std::string_view name, Told& told) const {
        if ((event.mask & (IN_Q_OVERFLOW | IN_UNMOUNT)) != 0) {
            told.renamed = true;  // whatever was lost, the way is followed anew
            return;
        }
        const auto w = std::find_if(watches_.begin(), watches_.end(), [&](const Watched& x) { return x.wd == event.wd; });
        if (w == watches_.end()) return;  // a watch let go of
        switch (w->kind) {
            case Kind::File:
                if ((event.mask & IN_CLOSE_WRITE) != 0) told.closed = true;
                if ((event.mask & IN_MODIFY) != 0) told.written = true;
                [[fallthrough]];
            case Kind::Link:
                if ((event.mask & kNameLost) != 0) told.renamed = true;
                return;
            case Kind::Folder:
                if ((event.mask & kFolderGone) != 0) {
                    told.replaced = true;
                } else if (std::find(w->names.begin(), w->names.end(), name) != w->names.end()) {
                    if ((event.mask & IN_MOVED_TO) != 0) {
                        told.replaced = true;
                    } else if ((event.mask & kEntries) != 0) {
                        told.renamed = true;
                    }
                }
                return;
        }
    }

    // Each watch is set before its name is looked up for the last time, so
    // that a change after the look is told.
    void Walk(const std::filesystem::path& file, std::vector<Watched>& watches) {
        std::deque<std::filesystem::path> rest(file.begin(), file.end());
        std::filesystem::path at = "/";
        int links = 0;
        while (!rest.empty()) {
            const std::filesystem::path step = std::move(rest.front());
            rest.pop_front();
            if (step == "/") {
                at = "/";
                continue;
            }
            if (step.empty() || step == ".") continue;
            if (step == "..") {
                at = at.parent_path();  // `at` holds no link: its parent is the real one
                continue;
            }
            const std::filesystem::path next = at / step;
            const bool last = rest.empty();
            struct stat st {};
            bool stands = ::lstat(next.c_str(), &st) == 0;
            // A folder on the way, watched for itself renamed or removed. The
            // watch goes on what the name leads to as it is set (a link is
            // refused there): where the folder went meanwhile it is followed
            // as a missing step; one the user may pass through but not read
            // stays unwatched.
            if (stands && S_ISDIR(st.st_mode) && !last &&
                (Add(watches, next, kFolderGone | IN_ONLYDIR | IN_DONT_FOLLOW, Kind::Folder) ||
                 (errno != ENOENT && errno != ENOTDIR))) {
                at = next;
                continue;
            }
            if (stands && (S_ISLNK(st.st_mode) || last)) {
                Add(watches, at, kFolderGone | IN_ONLYDIR, Kind::Folder);
                const bool link = S_ISLNK(st.st_mode);
                Add(watches, next, (link ? kNameLost : kNameLost | kWritten) | IN_DONT_FOLLOW,
                    link ? Kind::Link : Kind::File);
                if (!link) return;
                const std::string target = LinkTarget(next);
                if (target.empty() || ++links > kMostLinks) return;
                const std::filesystem::path to(target);
                for (auto part = std::make_reverse_iterator(to.end()); part != std::make_reverse_iterator(to.begin());
                     ++part) {
                    rest.push_front(*part);
                }
                continue;
            }
            // Missing, or no folder where one should be: the nearest folder
            // tells when something comes under the name. Should something
            // have come meanwhile, its entry's notice is on its way.
            Add(watches, at, kFolderGone | kEntries | IN_ONLYDIR, Kind::Folder, step.string());
            return;
        }
    }

    bool Add(std::vector<Watched>& watches, const std::filesystem::path& path, std::uint32_t mask, Kind kind,
             std::string name = {}) {
        const int wd = ::inotify_add_watch(fd_, path.c_str(), mask);
        if (wd < 0) return false;
        auto known = std::find_if(watches.begin(), watches.end(), [wd](const Watched& w) { return w.wd == wd; });
        if (known == watches.end()) {
            watches.push_back({wd, kind, mask, {}});
            known = watches.end() - 1;
        } else if ((known->mask | mask) != known->mask) {
            // The same folder twice on the way: it is asked for both.
            known->mask |= mask;
            (void)::inotify_add_watch(fd_, path.c_str(), known->mask);
        }
        if (!name.empty()) known->names.push_back(std::move(name));
        return true;
    }

    static std::string LinkTarget(const std::filesystem::path& link) {
        std::string target(PATH_MAX, '\0');
        const ssize_t got = ::readlink(link.c_str(), target.data(), target.size());
        if (got <= 0 || static_cast<std::size_t>(got) >= target.size()) return {};
        target.resize(static_cast<std::size_t>(got));
        return target;
    }

    int fd_;
    std::vector<Watched> watches_;
};
#endif

}  // namespace

std::unique_ptr<QueuedNotices> SystemQueuedNotices() {
#ifdef __linux__
    auto notices = std::make_unique<InotifyNotices>();
    if (notices->WaitOn().descriptor < 0) return nullptr;
    return notices;
#else
    return nullptr;
#endif
}

Opened SystemFiles::Open(const std::filesystem::path& path, Access access) {
    // O_NONBLOCK: a FIFO put in the file's place opens at once instead of
    // waiting for a writer; the checks on the handle then refuse it.
    int flags = (access == Access::Read ? O_RDONLY : O_RDWR) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const auto openWith = [&path](int withFlags) {
        int fd;
        do {
            fd = ::open(path.c_str(), withFlags);
        } while (fd < 0 && errno == EINTR);
        return fd;
    };
#ifdef O_NOATIME
    // A read leaves the time the file was last read as it was, where the
    // system lets the program (on the user's own files): looking at another
    // slot changes nothing of it. Another user's file is read as any reader
    // reads it.
    if (access == Access::Read) flags |= O_NOATIME;
    int fd = openWith(flags);
    if (fd < 0 && errno == EPERM && access == Access::Read) fd = openWith(flags & ~O_NOATIME);
#else
    int fd = openWith(flags);
#endif
    if (fd < 0) {
        const int error = errno;
        const OpenProblem problem = error == ENOENT ? OpenProblem::NotFound
                                    : error == EISDIR ? OpenProblem::Folder
                                                      : OpenProblem::Other;
        return {nullptr, problem, SystemText(error)};
    }
    return {std::make_unique<PosixFile>(fd), OpenProblem::None, {}};
}

}  // namespace quiltmere
