// Watches the system calls that reach one real file: while a
// SystemCallWatch lives, every read, write, sync and close on a handle of
// that file is written down in order, and a call planned to fail returns the
// failure with the error given, as the system would (a close planned to fail
// still releases the handle, as Linux does). On Linux the calls are pread,
// pwrite, fsync or fdatasync and close, caught by definitions of those
// functions in the runner itself (SystemCallWatchPosix.cpp); on Windows
// ReadFile, WriteFile, FlushFileBuffers and CloseHandle, caught in the
// runner's own import table while a watch lives (SystemCallWatchWindows.cpp).
// Either way every call is passed on to the system's own function.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "FileAccess.h"

namespace quiltmere::test {

// The calls as they are written down; Sync stands for fsync and fdatasync,
// and for FlushFileBuffers.
enum class SystemCall { Read, Write, Sync, Close };

class SystemCallWatch {
public:
    explicit SystemCallWatch(const std::filesystem::path& file);
    ~SystemCallWatch();
    SystemCallWatch(const SystemCallWatch&) = delete;
    SystemCallWatch& operator=(const SystemCallWatch&) = delete;

    // The `nth` call of that kind (from 1) on the file fails with `error`:
    // an errno value on Linux, a system error code on Windows.
    void Fail(SystemCall call, int nth, int error);
    // The calls on the file so far, in order.
    std::vector<SystemCall> Calls() const;

    // For the caught functions: whether a watch is in force, and, for a call
    // on the file `of`, writes it down when that is the watched file and
    // returns the error it is to fail with, or 0.
    static bool Watching();
    static int Noted(const FileIdentity& of, SystemCall call);

private:
    int Note(const FileIdentity& of, SystemCall call);

    FileIdentity file_;
    mutable std::mutex mutex_;
    std::vector<SystemCall> calls_;
    struct Planned {
        SystemCall call;
        int nth;
        int error;
    };
    std::vector<Planned> plan_;
};

// The system's own words for `error` (an errno value, or a system error
// code on Windows), trimmed as the file layer trims them.
std::string SystemWordsFor(int error);

// Catches the calls, or lets them go again (where the runner does not catch
// them all the time).
void CatchSystemCalls(bool on);

#ifdef _WIN32
// Every handle opened by name (CreateFileW) while a HandleOpenings lives, on
// any file or folder, with the sharing it allows others: caught in the
// runner's import table as the calls above are.
class HandleOpenings {
public:
    struct Opening {
        std::filesystem::path path;
        unsigned long sharing;  // FILE_SHARE_READ, FILE_SHARE_WRITE, FILE_SHARE_DELETE
        bool opened;            // a handle came of it
    };

    HandleOpenings();
    ~HandleOpenings();
    HandleOpenings(const HandleOpenings&) = delete;
    HandleOpenings& operator=(const HandleOpenings&) = delete;

    std::vector<Opening> Openings() const;
};
#endif

}  // namespace quiltmere::test
