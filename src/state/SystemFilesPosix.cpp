// SystemFiles on POSIX: open(2), fstat(2), pread(2), pwrite(2),
// fdatasync(2) and close(2) on one file descriptor.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace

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
