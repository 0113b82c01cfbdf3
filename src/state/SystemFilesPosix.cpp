// SystemFiles on POSIX: open(2), fstat(2), pread(2), pwrite(2),
// fdatasync(2) and close(2) on one file descriptor. FileNotices on Linux:
// inotify(7), IN_CLOSE_WRITE on the file and IN_MOVE_SELF and IN_DELETE_SELF
// on its folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/inotify.h>
#endif

#include <cerrno>
#include <cstring>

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
        // name: a file renamed over the old one needs a watch of its own.
        // Watching the same one again gives the same watch.
        Set(file_, file, IN_CLOSE_WRITE);
        Set(folder_, file.parent_path(), IN_MOVE_SELF | IN_DELETE_SELF | IN_ONLYDIR);
        return file_ >= 0;
    }

    void Stop() override {
        for (int* wd : {&file_, &folder_}) {
            if (*wd >= 0) ::inotify_rm_watch(fd_, *wd);
            *wd = -1;
        }
    }

    int Descriptor() const override { return fd_; }

    Told Take() override {
        Told told;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;  // EAGAIN: nothing more waits
            for (ssize_t at = 0; at < got;) {
                inotify_event event;
                std::memcpy(&event, buffer + at, sizeof event);
                if (event.wd == file_ && (event.mask & IN_CLOSE_WRITE) != 0) told.closed = true;
                if (event.wd == folder_ && (event.mask & (IN_MOVE_SELF | IN_DELETE_SELF)) != 0) told.folderMoved = true;
                at += static_cast<ssize_t>(sizeof event + event.len);
            }
        }
        return told;
    }

private:
    void Set(int& wd, const std::filesystem::path& path, std::uint32_t mask) {
        const int now = ::inotify_add_watch(fd_, path.c_str(), mask);
        if (wd >= 0 && wd != now) ::inotify_rm_watch(fd_, wd);
        wd = now;
    }

    int fd_;
    int file_ = -1;
    int folder_ = -1;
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
