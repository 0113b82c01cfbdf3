// The Windows side of SystemCallWatch: while a watch lives, the runner's own
// import table (the table of the system's functions that every call from the
// program goes through) holds catching functions in place of ReadFile,
// WriteFile, FlushFileBuffers and CloseHandle; each passes the call on to the
// system's own, which the table holds again once the watch goes.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "SystemCallWatch.h"

// The import table's entries, named as the linker names them.
extern "C" {
extern decltype(&::ReadFile) quiltmereImportedReadFile __asm__("__imp_ReadFile");
extern decltype(&::WriteFile) quiltmereImportedWriteFile __asm__("__imp_WriteFile");
extern decltype(&::FlushFileBuffers) quiltmereImportedFlushFileBuffers __asm__("__imp_FlushFileBuffers");
extern decltype(&::CloseHandle) quiltmereImportedCloseHandle __asm__("__imp_CloseHandle");
extern decltype(&::CreateFileW) quiltmereImportedCreateFileW __asm__("__imp_CreateFileW");
}

namespace quiltmere::test {

namespace {

// The system's own functions, as the table held them before it was changed.
template <typename Function>
struct Entry {
    Function& slot;
    Function own = nullptr;
};
Entry<decltype(&::ReadFile)> readFile{quiltmereImportedReadFile};
Entry<decltype(&::WriteFile)> writeFile{quiltmereImportedWriteFile};
Entry<decltype(&::FlushFileBuffers)> flushFileBuffers{quiltmereImportedFlushFileBuffers};
Entry<decltype(&::CloseHandle)> closeHandle{quiltmereImportedCloseHandle};

// What a caught call does first: the error to fail with, or 0 to go on.
int Planned(HANDLE handle, SystemCall call) {
    if (!SystemCallWatch::Watching()) return 0;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info)) return 0;
    const FileIdentity identity{info.dwVolumeSerialNumber,
                                (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
    return SystemCallWatch::Noted(identity, call);
}

BOOL Failing(int error) {
    ::SetLastError(static_cast<DWORD>(error));
    return FALSE;
}

BOOL WINAPI CaughtReadFile(HANDLE handle, LPVOID into, DWORD size, LPDWORD got, LPOVERLAPPED at) {
    if (const int error = Planned(handle, SystemCall::Read)) return Failing(error);
    return readFile.own(handle, into, size, got, at);
}

BOOL WINAPI CaughtWriteFile(HANDLE handle, LPCVOID bytes, DWORD size, LPDWORD put, LPOVERLAPPED at) {
    if (const int error = Planned(handle, SystemCall::Write)) return Failing(error);
    return writeFile.own(handle, bytes, size, put, at);
}

BOOL WINAPI CaughtFlushFileBuffers(HANDLE handle) {
    if (const int error = Planned(handle, SystemCall::Sync)) return Failing(error);
    return flushFileBuffers.own(handle);
}

BOOL WINAPI CaughtCloseHandle(HANDLE handle) {
    const int error = Planned(handle, SystemCall::Close);
    const BOOL closed = closeHandle.own(handle);
    return error != 0 ? Failing(error) : closed;
}

// Puts `with` into the table's entry; the page may be read-only.
template <typename Function>
void Put(Function& slot, Function with) {
    DWORD was = 0;
    ::VirtualProtect(&slot, sizeof slot, PAGE_READWRITE, &was);
    std::atomic_ref<Function>(slot).store(with);
    ::VirtualProtect(&slot, sizeof slot, was, &was);
}

template <typename Function>
void Catch(Entry<Function>& entry, Function caught, bool on) {
    if (on) {
        entry.own = entry.slot;
        Put(entry.slot, caught);
    } else {
        Put(entry.slot, entry.own);
    }
}

Entry<decltype(&::CreateFileW)> createFileW{quiltmereImportedCreateFileW};

// The openings written down while a HandleOpenings lives.
std::mutex openingsMutex;
std::vector<HandleOpenings::Opening> openings;

HANDLE WINAPI CaughtCreateFileW(LPCWSTR path, DWORD access, DWORD sharing, LPSECURITY_ATTRIBUTES security,
                                DWORD disposition, DWORD flags, HANDLE model) {
    const HANDLE handle = createFileW.own(path, access, sharing, security, disposition, flags, model);
    const DWORD error = ::GetLastError();
    {
        const std::lock_guard lock(openingsMutex);
        openings.push_back({path, sharing, handle != INVALID_HANDLE_VALUE});
    }
    ::SetLastError(error);
    return handle;
}

}  // namespace

HandleOpenings::HandleOpenings() {
    {
        const std::lock_guard lock(openingsMutex);
        openings.clear();
    }
    Catch(createFileW, &CaughtCreateFileW, true);
}

HandleOpenings::~HandleOpenings() { Catch(createFileW, &CaughtCreateFileW, false); }

std::vector<HandleOpenings::Opening> HandleOpenings::Openings() const {
    const std::lock_guard lock(openingsMutex);
    return openings;
}

std::string SystemWordsFor(int error) {
    char* buffer = nullptr;
    const DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(error), 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text(buffer != nullptr ? buffer : "", length);
    ::LocalFree(buffer);
    return SystemWords(text);
}

void CatchSystemCalls(bool on) {
    Catch(readFile, &CaughtReadFile, on);
    Catch(writeFile, &CaughtWriteFile, on);
    Catch(flushFileBuffers, &CaughtFlushFileBuffers, on);
    Catch(closeHandle, &CaughtCloseHandle, on);
}

}  // namespace quiltmere::test
