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
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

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

namespace {

// Windows tells of the changes in a folder by name (ReadDirectoryChangesW),
// never of a file's close. While the file stands, its folder is watched and
// each change is matched by name against the file's, its long name or its
// short one (the system may give either): a write, or a change of its size,
// times or attributes, is `written`; a file or folder renamed in under the
// name `replaced`; the name made anew, removed or renamed away `renamed`.
// An event about any other name is dropped as it is read. Lost notices (more
// changes than the buffer holds) and a folder that can no longer be watched
// (removed, say) are `renamed` too, so that the watch is set anew. While no
// file stands under the name nothing is watched: a watch holds its folder
// open, and a folder another program removes would keep its name until the
// watch let go. The caller looks for the file then.
class FolderNotices final : public FileNotices {
public:
    // Reset by hand: the caller's event loop and a stop's wait for a
    // request's end may wait on it at the same time, and both are let go.
    FolderNotices() : event_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~FolderNotices() override {
        Stop();
        if (event_ != nullptr) ::CloseHandle(event_);
    }
    FolderNotices(const FolderNotices&) = delete;
    FolderNotices& operator=(const FolderNotices&) = delete;

    bool Watch(const std::filesystem::path& file) override {
        Stop();
        const DWORD attributes = ::GetFileAttributesW(file.c_str());
        if (event_ == nullptr || attributes == INVALID_FILE_ATTRIBUTES) return false;
        folder_ = ::CreateFileW(file.parent_path().c_str(), FILE_LIST_DIRECTORY,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
        if (folder_ == INVALID_HANDLE_VALUE) return false;
        names_ = {file.filename().wstring()};
        wchar_t shortPath[MAX_PATH];
        const DWORD length = ::GetShortPathNameW(file.c_str(), shortPath, MAX_PATH);
        if (length > 0 && length < MAX_PATH) {
            std::wstring shortName = std::filesystem::path(shortPath).filename().wstring();
            if (!IsOurs(shortName)) names_.push_back(std::move(shortName));
        }
        if (!Ask()) {
            Stop();
            return false;
        }
        return true;
    }

    void Stop() override {
        if (folder_ != INVALID_HANDLE_VALUE) {
            if (asked_) {
                // The system writes into the buffer until the request ends.
                DWORD got = 0;
                ::CancelIoEx(folder_, &asked_at_);
                (void)::GetOverlappedResult(folder_, &asked_at_, &got, TRUE);
            }
            ::CloseHandle(folder_);
            folder_ = INVALID_HANDLE_VALUE;
        }
        asked_ = false;
        names_.clear();
        // A request that ended before the stop tells of nothing now.
        if (event_ != nullptr) ::ResetEvent(event_);
    }

    int Descriptor() const override { return -1; }
    void* Event() const override { return event_; }

    Told Take() override {
        Told told;
        if (!asked_) {
            ::ResetEvent(event_);
            return told;
        }
        DWORD got = 0;
        if (!::GetOverlappedResult(folder_, &asked_at_, &got, FALSE)) {
            if (::GetLastError() == ERROR_IO_INCOMPLETE) return told;  // nothing yet
            // Notices lost (ERROR_NOTIFY_ENUM_DIR), or the folder is gone.
            told.renamed = true;
        } else if (got == 0) {
            told.renamed = true;  // more changed than the buffer held
        } else {
            Read(got, told);
        }
        // The next request signals again when it ends.
        ::ResetEvent(event_);
        if (!Ask()) told.renamed = true;
        return told;
    }

private:
    static constexpr DWORD kChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                                      FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SIZE |
                                      FILE_NOTIFY_CHANGE_LAST_WRITE;

    bool Ask() {
        asked_at_ = OVERLAPPED{};
        asked_at_.hEvent = event_;
        asked_ = ::ReadDirectoryChangesW(folder_, buffer_, sizeof buffer_, FALSE, kChanges, nullptr, &asked_at_,
                                         nullptr) != 0;
        return asked_;
    }

    bool IsOurs(std::wstring_view name) const {
        return std::any_of(names_.begin(), names_.end(), [name](const std::wstring& ours) {
            return ::CompareStringOrdinal(name.data(), static_cast<int>(name.size()), ours.data(),
                                          static_cast<int>(ours.size()), TRUE) == CSTR_EQUAL;
        });
    }

    void Read(DWORD got, Told& told) const {
        const std::size_t header = offsetof(FILE_NOTIFY_INFORMATION, FileName);
        for (std::size_t at = 0; at + header <= got;) {
            FILE_NOTIFY_INFORMATION record;
            std::memcpy(&record, buffer_ + at, header);
            if (at + header + record.FileNameLength > got) break;
            std::wstring name(record.FileNameLength / sizeof(wchar_t), L'\0');
            std::memcpy(name.data(), buffer_ + at + header, name.size() * sizeof(wchar_t));
            if (IsOurs(name)) {
                switch (record.Action) {
                    case FILE_ACTION_MODIFIED: told.written = true; break;
                    case FILE_ACTION_RENAMED_NEW_NAME: told.replaced = true; break;
                    default: told.renamed = true; break;  // added, removed, renamed away
                }
            }
            if (record.NextEntryOffset == 0) break;
            at += record.NextEntryOffset;
        }
    }

    HANDLE event_;
    HANDLE folder_ = INVALID_HANDLE_VALUE;
    OVERLAPPED asked_at_{};
    bool asked_ = false;
    std::vector<std::wstring> names_;  // the file's long name, and its short one where that differs
    alignas(DWORD) unsigned char buffer_[16 * 1024];
};

}  // namespace

std::unique_ptr<FileNotices> SystemFileNotices() { return std::make_unique<FolderNotices>(); }

}  // namespace quiltmere
