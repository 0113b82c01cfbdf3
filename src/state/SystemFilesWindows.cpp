// SystemFiles on Windows: CreateFileW with the path's wide characters,
// GetFileType and GetFileInformationByHandle, ReadFile and WriteFile at an
// offset given in an OVERLAPPED, FlushFileBuffers and CloseHandle on one
// handle; the system's words for an error come from FormatMessageW.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <limits>

#include "FileAccess.h"

namespace quiltmere {

namespace {

std::string Utf8(const wchar_t* text, int length) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(std::max(size, 0)), '\0');
    if (size > 0) ::WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

std::string SystemText(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0 || buffer == nullptr) return "system error " + std::to_string(error);
    std::string text = Utf8(buffer, static_cast<int>(length));
    ::LocalFree(buffer);
    return SystemWords(std::move(text));
}

IoResult Failed() { return IoResult::Failed(SystemText(::GetLastError())); }

OVERLAPPED At(std::uint64_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return at;
}

DWORD Clamped(std::size_t size) {
    return static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
}

class WindowsFile final : public OpenFile {
public:
    explicit WindowsFile(HANDLE handle) : handle_(handle) {}
    ~WindowsFile() override {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    }
    WindowsFile(const WindowsFile&) = delete;
    WindowsFile& operator=(const WindowsFile&) = delete;

    IoResult Facts(FileFacts& facts) override {
        const DWORD type = ::GetFileType(handle_);
        if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR) return Failed();
        if (type != FILE_TYPE_DISK) {
            facts.kind = type == FILE_TYPE_CHAR ? FileKind::Device
                         : type == FILE_TYPE_PIPE ? FileKind::Pipe
                                                  : FileKind::Other;
            facts.size = 0;
            facts.identity = {};
            return IoResult::Ok();
        }
        BY_HANDLE_FILE_INFORMATION info{};
        if (!::GetFileInformationByHandle(handle_, &info)) return Failed();
        facts.kind = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileKind::Folder : FileKind::Regular;
        facts.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
        facts.identity = {info.dwVolumeSerialNumber,
                          (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
        return IoResult::Ok();
    }

    IoResult ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) override {
        OVERLAPPED at = At(offset);
        DWORD got = 0;
        if (!::ReadFile(handle_, into.data(), Clamped(into.size()), &got, &at)) {
            if (::GetLastError() == ERROR_HANDLE_EOF) return IoResult::Ok();
            return Failed();
        }
        return IoResult::Moved(got);
    }

    IoResult WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        OVERLAPPED at = At(offset);
        DWORD put = 0;
        if (!::WriteFile(handle_, bytes.data(), Clamped(bytes.size()), &put, &at)) return Failed();
        return IoResult::Moved(put);
    }

    IoResult Sync() override { return ::FlushFileBuffers(handle_) ? IoResult::Ok() : Failed(); }

    IoResult Close() override {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return ::CloseHandle(handle) ? IoResult::Ok() : Failed();
    }

private:
    HANDLE handle_;
};

bool IsFolder(const std::filesystem::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

Opened SystemFiles::Open(const std::filesystem::path& path, Access access) {
    // While the editor holds the file, other programs may still read,
    // write, rename and remove it, as on POSIX: the emulator may hold it open
    // for writing, and the checks of a save (the regions as last seen, the
    // read-back) tell when it wrote in between.
    const DWORD rights = access == Access::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const auto open = [&path, sharing](DWORD withRights) {
        return ::CreateFileW(path.c_str(), withRights, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE handle = INVALID_HANDLE_VALUE;
    if (access == Access::Read) {
        // A read leaves the time the file was last read as it was, where the
        // system lets the program change the file's times (SetFileTime with
        // all ones, before the first read): looking at another slot changes
        // nothing of it. Otherwise the file is read as any reader reads it.
        handle = open(rights | FILE_WRITE_ATTRIBUTES);
        if (handle != INVALID_HANDLE_VALUE) {
            const FILETIME unchanged{0xFFFFFFFF, 0xFFFFFFFF};
            (void)::SetFileTime(handle, nullptr, &unchanged, nullptr);
        }
    }
    if (handle == INVALID_HANDLE_VALUE) handle = open(rights);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        OpenProblem problem = OpenProblem::Other;
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            problem = OpenProblem::NotFound;
        } else if (error == ERROR_ACCESS_DENIED && IsFolder(path)) {
            // A folder does not open as a file; the system calls that
            // "access denied", which would send the user looking at the
            // permissions.
            problem = OpenProblem::Folder;
        }
        return {nullptr, problem, SystemText(error)};
    }
    return {std::make_unique<WindowsFile>(handle), OpenProblem::None, {}};
}

// Windows tells of changes in a folder, never of a file's close: the editor
// waits for a quiet moment after a change instead.
std::unique_ptr<FileNotices> SystemFileNotices() { return std::make_unique<NoFileNotices>(); }

}  // namespace quiltmere
