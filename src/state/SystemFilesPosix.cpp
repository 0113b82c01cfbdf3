// SystemFiles on POSIX: open(2), fstat(2), pread(2), pwrite(2),
// fdatasync(2) and close(2) on one file descriptor. FileNotices on Linux:
// inotify(7) on the file and on the folders that hold the names on the way
// to it, the events of those folders matched by name.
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
// The watches: the file's own (IN_CLOSE_WRITE, IN_MODIFY) and one on each
// folder that holds a name on the way to it: each symbolic link met on the
// way, in the folder the link stands in, and the last step, the file itself
// or, while something on the way is missing, the first step missing, in the
// nearest folder that stands. A folder's events about other names are dropped
// as they are read, without a look at anything. A folder is watched as it
// was reached, free of links, so that a link re-pointed (a new link renamed
// over it) is told by the link's own folder, and the folder it led to before
// is no longer watched once the watches are set anew.
class InotifyNotices final : public FileNotices {
public:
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
        std::vector<Folder> folders;
        int fileWatch = -1;
        Walk(file, folders, fileWatch);
        const auto kept = [&](int wd) {
            return wd == fileWatch ||
                   std::any_of(folders.begin(), folders.end(), [wd](const Folder& f) { return f.wd == wd; });
        };
        for (const Folder& old : folders_) {
            if (!kept(old.wd)) ::inotify_rm_watch(fd_, old.wd);
        }
        if (file_ >= 0 && !kept(file_)) ::inotify_rm_watch(fd_, file_);
        folders_ = std::move(folders);
        file_ = fileWatch;
        return file_ >= 0 || !folders_.empty();
    }

    void Stop() override {
        for (const Folder& folder : folders_) ::inotify_rm_watch(fd_, folder.wd);
        if (file_ >= 0) ::inotify_rm_watch(fd_, file_);
        folders_.clear();
        file_ = -1;
    }

    int Descriptor() const override { return fd_; }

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
    static constexpr std::uint32_t kFolderEvents =
        IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MOVE_SELF | IN_DELETE_SELF | IN_ONLYDIR;
    // As many links as the kernel follows in one path.
    static constexpr int kMostLinks = 40;

    struct Folder {
        int wd;
        std::vector<std::string> names;  // the names on the way that stand in it
    };

    void Note(const inotify_event& event, std::string_view name, Told& told) const {
        if ((event.mask & (IN_Q_OVERFLOW | IN_UNMOUNT)) != 0) {
            told.renamed = true;  // whatever was lost, the names are looked up anew
            return;
        }
        if (event.wd == file_) {
            if ((event.mask & IN_CLOSE_WRITE) != 0) told.closed = true;
            if ((event.mask & IN_MODIFY) != 0) told.written = true;
            return;
        }
        const auto folder =
            std::find_if(folders_.begin(), folders_.end(), [&](const Folder& f) { return f.wd == event.wd; });
        if (folder == folders_.end()) return;  // a watch let go of
        if ((event.mask & (IN_MOVE_SELF | IN_DELETE_SELF)) != 0) {
            told.replaced = true;
            return;
        }
        if (std::find(folder->names.begin(), folder->names.end(), name) == folder->names.end()) return;
        if ((event.mask & IN_MOVED_TO) != 0) {
            told.replaced = true;
        } else if ((event.mask & (IN_CREATE | IN_DELETE | IN_MOVED_FROM)) != 0) {
            told.renamed = true;
        }
    }

    // Follows `file` step by step as the kernel resolves it, and watches
    // what the class comment says. Each name's folder is watched before the
    // name is looked up for the last time, so that a change after the look
    // is told.
    void Walk(const std::filesystem::path& file, std::vector<Folder>& folders, int& fileWatch) {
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
            // Every step but a folder on the way is watched: a link, the
            // file, and what is missing or in a folder's place.
            if (!stands || last || !S_ISDIR(st.st_mode)) {
                WatchFolder(folders, at, step.string());
                stands = ::lstat(next.c_str(), &st) == 0;
            }
            if (!stands) return;
            if (S_ISLNK(st.st_mode)) {
                const std::string target = LinkTarget(next);
                if (target.empty() || ++links > kMostLinks) return;
                const std::filesystem::path to(target);
                for (auto part = std::make_reverse_iterator(to.end()); part != std::make_reverse_iterator(to.begin());
                     ++part) {
                    rest.push_front(*part);
                }
                continue;
            }
            if (last) {
                fileWatch = ::inotify_add_watch(fd_, next.c_str(), IN_CLOSE_WRITE | IN_MODIFY | IN_DONT_FOLLOW);
                return;
            }
            if (!S_ISDIR(st.st_mode)) return;  // no folder where one should be: its name is watched
            at = next;
        }
    }

    void WatchFolder(std::vector<Folder>& folders, const std::filesystem::path& folder, std::string name) {
        const int wd = ::inotify_add_watch(fd_, folder.c_str(), kFolderEvents);
        if (wd < 0) return;
        const auto known = std::find_if(folders.begin(), folders.end(), [wd](const Folder& f) { return f.wd == wd; });
        if (known == folders.end()) {
            folders.push_back({wd, {std::move(name)}});
        } else if (std::find(known->names.begin(), known->names.end(), name) == known->names.end()) {
            known->names.push_back(std::move(name));
        }
    }

    static std::string LinkTarget(const std::filesystem::path& link) {
        std::string target(PATH_MAX, '\0');
        const ssize_t got = ::readlink(link.c_str(), target.data(), target.size());
        if (got <= 0 || static_cast<std::size_t>(got) >= target.size()) return {};
        target.resize(static_cast<std::size_t>(got));
        return target;
    }

    int fd_;
    int file_ = -1;
    std::vector<Folder> folders_;
};
#endif

}  // namespace

std::unique_ptr<FileNotices> SystemFileNotices() {
#ifdef __linux__
    return std::make_unique<InotifyNotices>();
#else
    return std::make_unique<NoFileNotices>();
#endif
}

Opened SystemFiles::Open(const std::filesystem::path& path, Access access) {
    // O_NONBLOCK: a FIFO put in the file's place opens at once instead of
    // waiting for a writer; the checks on the handle then refuse it.
    const int flags = (access == Access::Read ? O_RDONLY : O_RDWR) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd;
    do {
        fd = ::open(path.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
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
