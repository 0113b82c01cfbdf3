// Watches the system calls that reach one real file, on Linux: while a
// SystemCallWatch lives, every pread, pwrite, fsync or fdatasync and close
// on a descriptor of that file is written down in order, and a call planned
// to fail returns -1 with the errno given, as the kernel would (a close
// planned to fail still releases the descriptor, as Linux does). The calls
// are caught by definitions of those functions in the test runner itself,
// which pass every call on to the C library's own.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace quiltmere::test {

// The calls as they are written down; Sync stands for fsync and fdatasync.
enum class SystemCall { Read, Write, Sync, Close };

class SystemCallWatch {
public:
    explicit SystemCallWatch(const std::filesystem::path& file);
    ~SystemCallWatch();
    SystemCallWatch(const SystemCallWatch&) = delete;
    SystemCallWatch& operator=(const SystemCallWatch&) = delete;

    // The `nth` call of that kind (from 1) on the file fails with `error`.
    void Fail(SystemCall call, int nth, int error);
    // The calls on the file so far, in order.
    std::vector<SystemCall> Calls() const;

    // For the caught functions: writes the call down when `fd` is a
    // descriptor of the watched file, and returns the errno it is to fail
    // with, or 0.
    int Note(int fd, SystemCall call);

private:
    unsigned long long device_ = 0;
    unsigned long long inode_ = 0;
    mutable std::mutex mutex_;
    std::vector<SystemCall> calls_;
    struct Planned {
        SystemCall call;
        int nth;
        int error;
    };
    std::vector<Planned> plan_;
};

}  // namespace quiltmere::test
