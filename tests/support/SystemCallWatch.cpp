/*
 * Stands in front of the C library's pread, pwrite, fsync, fdatasync and close, logs those on one
 * watched file and makes planned ones fail. A caught call asks Planned, which finds the active
 * watch and lets its Note match the descriptor, log the call and look up a failure. The call then
 * fails with that errno or goes on to the real function. Without a watch, calls just pass through.
 */
#include "SystemCallWatch.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace quiltmere::test {

namespace {

// The watch in force, if any: one at a time, for the test that made it.
std::atomic<SystemCallWatch*>& Active() {
    static std::atomic<SystemCallWatch*> active{nullptr};
    return active;
}

// The C library's own function of that name.
template <typename Function>
Function* Real(const char* name) {
    // RTLD_NEXT searches past this program's own definitions; a plain lookup could find the
    // catching function again and recurse without end.
    void* found = ::dlsym(RTLD_NEXT, name);
    if (found == nullptr) std::abort();
    return reinterpret_cast<Function*>(found);
}

// What a caught call does first: the errno to fail with, or 0 to go on.
int Planned(int fd, SystemCall call) {
    SystemCallWatch* watch = Active().load();
    return watch == nullptr ? 0 : watch->Note(fd, call);
}

}  // namespace

SystemCallWatch::SystemCallWatch(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) throw std::runtime_error("cannot watch " + file.string());
    // The file is known by device and inode, so a descriptor opened through another path to it
    // counts too, while a file renamed into its place does not.
    device_ = st.st_dev;
    inode_ = st.st_ino;
    SystemCallWatch* none = nullptr;
    // Published last, so a call caught on another thread finds the identity already filled in. If
    // a watch is already active this throws, and as the destructor of a half-built object does not
    // run, the first stays in force.
    if (!Active().compare_exchange_strong(none, this)) throw std::logic_error("one system call watch at a time");
}

SystemCallWatch::~SystemCallWatch() { Active().store(nullptr); }

// `nth` counts from the start of the watch, not from this call: a plan for a number already passed
// has no effect.
void SystemCallWatch::Fail(SystemCall call, int nth, int error) {
    const std::lock_guard lock(mutex_);
    plan_.push_back({call, nth, error});
}

std::vector<SystemCall> SystemCallWatch::Calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

int SystemCallWatch::Note(int fd, SystemCall call) {
    struct stat st {};
    // A bad descriptor is not logged; the real call then reports its own error.
    if (::fstat(fd, &st) != 0 || st.st_dev != device_ || st.st_ino != inode_) return 0;
    const std::lock_guard lock(mutex_);
    calls_.push_back(call);
    // The call was logged just above and so counts itself. With Fail(Write, 2, EIO) the first
    // write gets 1 and goes on, the second gets 2 and fails. Failed calls count as well, and fsync
    // and fdatasync share one count.
    const int nth = static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
    const auto planned =
        std::find_if(plan_.begin(), plan_.end(), [&](const Planned& p) { return p.call == call && p.nth == nth; });
    return planned == plan_.end() ? 0 : planned->error;
}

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
    // Looked up once, at the first call. A planned failure returns before the real function runs,
    // so no bytes move.
    static auto* real = Real<ssize_t(int, void*, size_t, off_t)>("pread");
    if (const int error = Planned(fd, SystemCall::Read)) return Failing<ssize_t>(error);
    return real(fd, buf, count, offset);
}

// Programs built for 64-bit file offsets may call this name instead of pread, so both are caught
// and logged as Read.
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
    // Asked before the real close, because Note needs the descriptor still open for fstat. The
    // real close runs even when a failure is planned, and errno is set after it so that it cannot
    // be overwritten.
    const int error = Planned(fd, SystemCall::Close);
    const int closed = real(fd);
    return error != 0 ? Failing<int>(error) : closed;
}

}  // extern "C"
