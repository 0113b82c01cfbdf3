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
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FileAccess.h"
#include "FileNotices.h"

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

// The sharing every folder handle of the notices allows: while the editor
// watches, other programs and the player may still read, write, rename and
// remove the folder and what is in it.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Windows tells of the changes in a folder by name (ReadDirectoryChangesW,
// overlapped), never of a file's close. While the file stands, every folder
// on the way to it is watched: its own folder for the file's name, and each
// folder above for the name of the next folder on the way. Each change is
// matched by name, the long one or the short one (the system may give
// either), as the Linux notices match names. In the file's folder a write,
// or a change of the file's size, times or attributes, is `written`; a file
// or folder renamed in under the name `replaced`; the name made anew,
// removed or renamed away `renamed`. In a folder above, the next folder
// renamed, removed or made under its name is `replaced`: the way may lead
// elsewhere. An event about any other name is dropped as it is read, and a
// folder above is asked only for folders' names, so that another file there
// does not even end a request. Lost notices (more changes than the buffer
// held, ERROR_NOTIFY_ENUM_DIR) and a folder that can no longer be watched
// (removed, say) are `renamed`: the caller looks once and the watch is set
// anew. A folder above that cannot be opened (no right to list it) is left
// unwatched. While no file stands under the name nothing is watched: a
// watch holds its folder open, and a folder another program removes would
// keep its name until the watch let go. The caller looks for the file then.
class FolderNotices final : public QueuedNotices {
public:
    FolderNotices() = default;
    ~FolderNotices() override {
        Stop();
        for (HANDLE event : events_) ::CloseHandle(event);
    }
    FolderNotices(const FolderNotices&) = delete;
    FolderNotices& operator=(const FolderNotices&) = delete;

    bool Watch(const std::filesystem::path& file) override {
        Stop();
        if (::GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
        if (!Add(file.parent_path(), file, kFileChanges, kFileBuffer)) {
            Stop();
            return false;
        }
        for (std::filesystem::path step = file.parent_path();;) {
            const std::filesystem::path above = step.parent_path();
            if (above == step || above.empty() || step.filename().empty()) break;
            (void)Add(above, step, FILE_NOTIFY_CHANGE_DIR_NAME, kFolderBuffer);
            step = above;
        }
        return true;
    }

    void Stop() override {
        for (Folder& folder : folders_) {
            if (folder.asked) {
                // The system writes into the buffer until the request ends.
                DWORD got = 0;
                ::CancelIoEx(folder.handle, &folder.at);
                (void)::GetOverlappedResult(folder.handle, &folder.at, &got, TRUE);
            }
            ::CloseHandle(folder.handle);
        }
        folders_.clear();
        // A request that ended before the stop tells of nothing now.
        for (HANDLE event : events_) ::ResetEvent(event);
    }

    Ready WaitOn() const override { return {-1, std::vector<void*>(events_.begin(), events_.end())}; }

    FileNotices::Told Take() override {
        FileNotices::Told told;
        // Each request that has ended is read and asked again, until a round
        // finds none ended: one that ends later signals its event anew. A
        // request still waiting costs no call.
        for (bool ended = true; ended;) {
            ended = false;
            for (Folder& folder : folders_) {
                if (!folder.asked || !HasOverlappedIoCompleted(&folder.at)) continue;
                ::ResetEvent(folder.at.hEvent);
                DWORD got = 0;
                if (!::GetOverlappedResult(folder.handle, &folder.at, &got, FALSE)) {
                    if (::GetLastError() == ERROR_IO_INCOMPLETE) continue;
                    // Notices lost (ERROR_NOTIFY_ENUM_DIR), or the folder is
                    // gone: the caller looks once and watches anew.
                    folder.asked = false;
                    told.renamed = true;
                    continue;
                }
                if (got == 0) {
                    told.renamed = true;  // more changed than the buffer held
                } else {
                    Read(folder, got, told);
                }
                if (!Ask(folder)) told.renamed = true;
                ended = true;
            }
        }
        return told;
    }

private:
    static constexpr DWORD kFileChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                                          FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SIZE |
                                          FILE_NOTIFY_CHANGE_LAST_WRITE;
    // The file's folder's buffer holds a burst of other files' changes
    // (each a few records of some 40 bytes) between two wakes: the most a
    // request may ask for on a network share too. The folders above are
    // asked for folders' names only.
    static constexpr DWORD kFileBuffer = 64 * 1024;
    static constexpr DWORD kFolderBuffer = 4 * 1024;

    struct Folder {
        HANDLE handle = INVALID_HANDLE_VALUE;
        DWORD changes = 0;
        bool holdsFile = false;            // the file's own folder, else one above
        std::vector<std::wstring> names;   // the next step's long name, and its short one where that differs
        OVERLAPPED at{};
        bool asked = false;
        std::unique_ptr<DWORD[]> buffer;  // DWORD-aligned, as the records are
        DWORD size = 0;
    };

    // Opens `folder` to watch it for `step`'s name.
    bool Add(const std::filesystem::path& folder, const std::filesystem::path& step, DWORD changes, DWORD size) {
        const HANDLE handle = ::CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY, kShareAll, nullptr, OPEN_EXISTING,
                                            FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return false;
        if (events_.size() <= folders_.size()) {
            // Reset by hand: the caller's event loop and a stop's wait for a
            // request's end may wait on it at the same time, and both are
            // let go.
            const HANDLE event = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
            if (event == nullptr) {
                ::CloseHandle(handle);
                return false;
            }
            events_.push_back(event);
        }
        Folder added;
        added.handle = handle;
        added.changes = changes;
        added.holdsFile = changes == kFileChanges;
        added.names = {step.filename().wstring()};
        wchar_t shortPath[MAX_PATH];
        const DWORD length = ::GetShortPathNameW(step.c_str(), shortPath, MAX_PATH);
        if (length > 0 && length < MAX_PATH) {
            std::wstring shortName = std::filesystem::path(shortPath).filename().wstring();
            if (!Matches(added, shortName)) added.names.push_back(std::move(shortName));
        }
        added.buffer = std::make_unique<DWORD[]>(size / sizeof(DWORD));
        added.size = size;
        added.at.hEvent = events_[folders_.size()];
        folders_.push_back(std::move(added));
        if (!Ask(folders_.back())) {
            ::CloseHandle(folders_.back().handle);
            folders_.pop_back();
            return false;
        }
        return true;
    }

    static bool Ask(Folder& folder) {
        const HANDLE event = folder.at.hEvent;
        folder.at = OVERLAPPED{};
        folder.at.hEvent = event;
        folder.asked = ::ReadDirectoryChangesW(folder.handle, folder.buffer.get(), folder.size, FALSE,
                                               folder.changes, nullptr, &folder.at, nullptr) != 0;
        return folder.asked;
    }

    static bool Matches(const Folder& folder, std::wstring_view name) {
        return std::any_of(folder.names.begin(), folder.names.end(), [name](const std::wstring& ours) {
            return ::CompareStringOrdinal(name.data(), static_cast<int>(name.size()), ours.data(),
                                          static_cast<int>(ours.size()), TRUE) == CSTR_EQUAL;
        });
    }

    static void Read(const Folder& folder, DWORD got, FileNotices::Told& told) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(folder.buffer.get());
        const std::size_t header = offsetof(FILE_NOTIFY_INFORMATION, FileName);
        for (std::size_t at = 0; at + header <= got;) {
            FILE_NOTIFY_INFORMATION record;
            std::memcpy(&record, bytes + at, header);
            if (at + header + record.FileNameLength > got) break;
            // The name, in place: the records and their names are aligned
            // as the system wrote them.
            const std::wstring_view name(reinterpret_cast<const wchar_t*>(bytes + at + header),
                                         record.FileNameLength / sizeof(wchar_t));
            if (Matches(folder, name)) {
                if (!folder.holdsFile) {
                    told.replaced = true;  // a folder on the way renamed, removed or made
                } else {
                    switch (record.Action) {
                        case FILE_ACTION_MODIFIED: told.written = true; break;
                        case FILE_ACTION_RENAMED_NEW_NAME: told.replaced = true; break;
                        default: told.renamed = true; break;  // added, removed, renamed away
                    }
                }
            }
            if (record.NextEntryOffset == 0) break;
            at += record.NextEntryOffset;
        }
    }

    std::vector<HANDLE> events_;   // one for each folder's request; kept while the notices last
    // The file's folder first, then each one above it; a request's OVERLAPPED
    // stays where the system was given it.
    std::deque<Folder> folders_;
};

}  // namespace

std::unique_ptr<QueuedNotices> SystemQueuedNotices() { return std::make_unique<FolderNotices>(); }

}  // namespace quiltmere
