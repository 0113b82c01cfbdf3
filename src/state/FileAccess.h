// The only way load and save reach a file: open an existing file, ask the
// open handle what it is, read and write at an offset, sync and close.
// SystemFiles is the platform's own (SystemFilesPosix.cpp or
// SystemFilesWindows.cpp, chosen by the build); a test or a fuzz target
// passes a FileSystem of its own, such as a file held in memory or one that
// fails a chosen call. What the system tells of a file followed is in
// FileNotices.h.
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

}  // namespace quiltmere
