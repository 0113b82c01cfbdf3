// The POSIX side of SystemCallWatch: definitions of the C library's file
// calls in the runner itself, which take precedence over the library's own
// and pass every call on to it.
#include "SystemCallWatch.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace quiltmere::test {

namespace {

// The C library's own function of that name.
template <typename Function>
Function* Real(const char* name) {
    void* found = ::dlsym(RTLD_NEXT, name);
    if (found == nullptr) std::abort();
    return reinterpret_cast<Function*>(found);
}

// What a caught call does first: the errno to fail with, or 0 to go on.
int Planned(int fd, SystemCall call) {
    if (!SystemCallWatch::Watching()) return 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return 0;
    return SystemCallWatch::Noted({static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)}, call);
}

}  // namespace

// The definitions below catch every call while the runner runs.
void CatchSystemCalls(bool) {}

std::string SystemWordsFor(int error) { return SystemWords(std::system_category().message(error)); }

}  // namespace quiltmere::test

// The caught functions. Each looks up its planned failure, then passes the
// call on.
using quiltmere::test::Planned;
using quiltmere::test::Real;
using quiltmere::test::SystemCall;

namespace {
template <typename Result>
Result Failing(int error) {
    errno = error;
    return static_cast<Result>(-1);
}
}  // namespace

extern "C" {

ssize_t pread(int fd, void* buf, size_t count, off_t offset) {
    static auto* real = Real<ssize_t(int, void*, size_t, off_t)>("pread");
    if (const int error = Planned(fd, SystemCall::Read)) return Failing<ssize_t>(error);
    return real(fd, buf, count, offset);
}

ssize_t pread64(int fd, void* buf, size_t count, off64_t offset) {
    static auto* real = Real<ssize_t(int, void*, size_t, off64_t)>("pread64");
    if (const int error = Planned(fd, SystemCall::Read)) return Failing<ssize_t>(error);
    return real(fd, buf, count, offset);
}

ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset) {
    static auto* real = Real<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    if (const int error = Planned(fd, SystemCall::Write)) return Failing<ssize_t>(error);
    return real(fd, buf, count, offset);
}

ssize_t pwrite64(int fd, const void* buf, size_t count, off64_t offset) {
    static auto* real = Real<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    if (const int error = Planned(fd, SystemCall::Write)) return Failing<ssize_t>(error);
    return real(fd, buf, count, offset);
}

int fsync(int fd) {
    static auto* real = Real<int(int)>("fsync");
    if (const int error = Planned(fd, SystemCall::Sync)) return Failing<int>(error);
    return real(fd);
}

int fdatasync(int fd) {
    static auto* real = Real<int(int)>("fdatasync");
    if (const int error = Planned(fd, SystemCall::Sync)) return Failing<int>(error);
    return real(fd);
}

int close(int fd) {
    static auto* real = Real<int(int)>("close");
    const int error = Planned(fd, SystemCall::Close);
    const int closed = real(fd);
    return error != 0 ? Failing<int>(error) : closed;
}

}  // extern "C"
