/*
 * Takes write access away from a file in the constructor, tests the effect by opening it, and
 * gives access back in the destructor. The flags for what was actually changed link the two, so
 * the destructor undoes only steps that succeeded. Reasons for failure gather in one string,
 * joined by "; ".
 */
#include "ReadOnlyFile.h"

#include <fstream>
#include <system_error>

#if defined(__linux__)
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace quiltmere::test {

namespace fs = std::filesystem;

namespace {

constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// Opening with in and out neither creates a missing file nor empties an existing one, so the probe
// leaves the contents alone.
bool OpensForWriting(const fs::path& file) {
    std::fstream probe(file, std::ios::in | std::ios::out | std::ios::binary);
    return probe.is_open();
}

#if defined(__linux__)
// Sets or clears the immutable attribute; on failure says why.
bool SetImmutable(const fs::path& file, bool on, std::string& why) {
    // Reading access is enough for the attribute calls, and O_NONBLOCK keeps the open from waiting
    // if the path is a pipe.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::string("cannot open the file to set its attributes: ") + std::strerror(errno);
        return false;
    }
    int flags = 0;
    // The flags are read first because setting them replaces the whole set; the file's other
    // attributes must survive.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    // errno is read before close, which could overwrite it.
    if (!done) why = std::string("the immutable attribute cannot be set here: ") + std::strerror(errno);
    ::close(fd);
    return done;
}
#endif

}  // namespace

ReadOnlyFile::ReadOnlyFile(fs::path file) : file_(std::move(file)) {
#if defined(__linux__)
    if (::geteuid() == 0) immutable_ = SetImmutable(file_, true, whyNot_);
#endif
    if (!immutable_) {
        std::error_code ec;
        fs::permissions(file_, kWrite, fs::perm_options::remove, ec);
        bitsRemoved_ = !ec;
        if (ec) whyNot_ += (whyNot_.empty() ? "" : "; ") + ("write permission cannot be removed: " + ec.message());
    }
    // The probe decides, not the success of the steps above: root without the immutable attribute
    // can remove the bits and still open the file, which leaves refused_ false.
    refused_ = (immutable_ || bitsRemoved_) && !OpensForWriting(file_);
    if (!refused_ && (immutable_ || bitsRemoved_)) {
        whyNot_ += (whyNot_.empty() ? "" : "; ") +
                   std::string(immutable_ ? "the immutable file" : "the file without write permission") +
                   " still opens for writing (a user who may write anything?)";
    }
}

ReadOnlyFile::~ReadOnlyFile() {
#if defined(__linux__)
    std::string ignored;
    // An immutable file cannot be deleted, not even by root, so this must come before any clean-up
    // of its folder.
    if (immutable_) SetImmutable(file_, false, ignored);
#endif
    std::error_code ec;
    if (bitsRemoved_) fs::permissions(file_, fs::perms::owner_write, fs::perm_options::add, ec);
}

}  // namespace quiltmere::test
