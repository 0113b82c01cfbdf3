// The only way load and save reach a file: open an existing file, ask the
// open handle what it is, read and write at an offset, sync and close.
// SystemFiles is the platform's own (SystemFilesPosix.cpp or
// SystemFilesWindows.cpp, chosen by the build); a test or a fuzz target
// passes a FileSystem of its own, such as a file held in memory or one that
// fails a chosen call. FileNotices, from the same files, tells when another
// program has written a file or put another in its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace quiltmere {

// Which file a handle is open on: device and inode on POSIX, volume serial
// number and file index on Windows. Another file put in its place under the
// same name has another identity.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t index = 0;
    bool operator==(const FileIdentity&) const = default;
};

enum class FileKind { Regular, Folder, Device, Pipe, Socket, Other };

// What the open handle is.
struct FileFacts {
    FileKind kind = FileKind::Other;
    std::uint64_t size = 0;
    FileIdentity identity;
};

// The system's own words for an error as the file layers pass them on:
// without the full stop, spaces and line break that the system may end its
// sentence with, so that the words can stand inside the editor's sentence.
inline std::string SystemWords(std::string text) {
    while (!text.empty() && (text.back() == '.' || text.back() == ' ' || text.back() == '\r' || text.back() == '\n')) {
        text.pop_back();
    }
    return text;
}

// The outcome of one call: the number of bytes it moved, or the system's
// own words for why it failed.
struct IoResult {
    std::size_t bytes = 0;
    std::optional<std::string> error;

    static IoResult Ok() { return {0, std::nullopt}; }
    static IoResult Moved(std::size_t bytes) { return {bytes, std::nullopt}; }
    static IoResult Failed(std::string why) { return {0, std::move(why)}; }
    explicit operator bool() const { return !error; }
};

// An open file. Reads and writes are single calls at an offset that may move
// fewer bytes than asked (a read moves 0 at the end of the file); they never
// move a file position that another call depends on. Interrupted calls are
// repeated by the implementation. Close is called once, last.
class OpenFile {
public:
    virtual ~OpenFile() = default;
    virtual IoResult Facts(FileFacts& facts) = 0;
    virtual IoResult ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) = 0;
    virtual IoResult WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
    // Puts the written data on the storage device, as far as the system can.
    virtual IoResult Sync() = 0;
    virtual IoResult Close() = 0;
};

enum class Access { Read, ReadWrite };

// Why an open failed, as far as load and save tell the cases apart.
enum class OpenProblem { None, NotFound, Folder, Other };

struct Opened {
    std::unique_ptr<OpenFile> file;  // null when the open failed
    OpenProblem problem = OpenProblem::None;
    std::string error;  // the system's own words, when it failed
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Opens an existing file; never creates, truncates or extends one. An
    // open never waits (for a pipe's other end, say) and never makes the
    // file the program's controlling terminal, and the handle is not
    // inherited by programs started later.
    virtual Opened Open(const std::filesystem::path& path, Access access) = 0;
};

// The platform's files.
class SystemFiles final : public FileSystem {
public:
    Opened Open(const std::filesystem::path& path, Access access) override;
};

// What the system tells of a file followed: that a program which had the
// file open for writing has closed it (a write into it is complete), that
// it was written, and that a name on the way to it changed (the file's own
// name, the name of each symbolic link met on the way, the folders holding
// them renamed or removed, and, while a step of the way is missing, that
// name made or renamed in), so that the name may now lead to another file.
// Nothing is told of other files in the same folders. On Linux that is
// inotify (SystemFilesPosix.cpp says which events of what). On Windows it is
// the file's folder, by name, while the file stands (SystemFilesWindows.cpp):
// a writer's close is never told there, nor a folder on the way renamed,
// and while the name is empty nothing is watched. The watches hold nothing
// that stops the file or its folders from being replaced, renamed or
// removed (a folder watched on Windows that another program removes is gone
// once its removal is taken and the watch set anew).
class FileNotices {
public:
    struct Told {
        bool closed = false;   // the file, after writing: the write is complete
        bool written = false;  // the file, written, perhaps still being written
        // A missing step's name now holds a file, folder or link renamed
        // there whole; or a folder on the way was renamed or removed.
        bool replaced = false;
        // The file or a link on the way lost its name (removed, renamed away,
        // another renamed over it; or its times or rights changed, which the
        // system tells alike), or a missing step's name was made or removed;
        // also when the system lost notices.
        bool renamed = false;
        // What the name leads to may have changed: the watches are set anew.
        bool Rewatch() const { return replaced || renamed; }
    };

    virtual ~FileNotices() = default;
    // Watches the way to `file` as it stands now, and the file when one
    // stands there, in place of what was watched before. While a step of
    // the way is missing, the nearest folder that stands is watched for that
    // step's name. False when nothing is watched (no such notices on this
    // platform).
    virtual bool Watch(const std::filesystem::path& file) = 0;
    // Stops watching.
    virtual void Stop() = 0;
    // A descriptor that becomes readable when notices wait, for the caller's
    // event loop; -1 where the platform tells nothing, or tells by an event.
    virtual int Descriptor() const = 0;
    // On Windows: an event object that is signalled when notices wait, for
    // the caller's event loop; null elsewhere.
    virtual void* Event() const { return nullptr; }
    // Takes every notice that waits.
    virtual Told Take() = 0;
};

// Where the platform tells of neither.
class NoFileNotices final : public FileNotices {
public:
    bool Watch(const std::filesystem::path&) override { return false; }
    void Stop() override {}
    int Descriptor() const override { return -1; }
    Told Take() override { return {}; }
};

// The platform's notices.
std::unique_ptr<FileNotices> SystemFileNotices();

}  // namespace quiltmere
