// Files held in memory, for tests and fuzz targets that load and save
// without touching the disk. A path names an entry; an open handle keeps the
// entry it opened even when another entry takes the path's place, as an
// inode does. Every write is logged.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "FileAccess.h"
#include "StateFixture.h"

namespace quiltmere::test {

struct MemoryEntry {
    FileKind kind = FileKind::Regular;
    Bytes bytes;
    FileIdentity identity;
};

// Where a write landed.
struct WriteSpan {
    std::uint64_t offset;
    std::size_t size;
};

class MemoryFiles : public FileSystem {
public:
    MemoryFiles() { writes_.reserve(8); }  // a save's writes, and a roll-back's
    // Puts a new file (with a new identity) at `path`, in place of whatever
    // was there.
    void Put(const std::filesystem::path& path, Bytes bytes, FileKind kind = FileKind::Regular);
    // Changes the bytes of the file at `path` in place, keeping its identity.
    void Overwrite(const std::filesystem::path& path, Bytes bytes);
    void Remove(const std::filesystem::path& path) { entries_.erase(path); }
    // Runs `change` once, just before the next read of any handle, or just
    // after the next close: another program at work in between.
    void BeforeNextRead(std::function<void()> change) { beforeRead_ = std::move(change); }
    void AfterNextClose(std::function<void()> change) { afterClose_ = std::move(change); }

    const Bytes& BytesAt(const std::filesystem::path& path) const { return entries_.at(path)->bytes; }
    bool Exists(const std::filesystem::path& path) const { return entries_.contains(path); }
    const std::vector<WriteSpan>& Writes() const { return writes_; }
    // Handles opened and not yet closed.
    int OpenHandles() const { return openHandles_; }

    Opened Open(const std::filesystem::path& path, Access access) override;

private:
    friend class MemoryFile;
    std::map<std::filesystem::path, std::shared_ptr<MemoryEntry>> entries_;
    std::vector<WriteSpan> writes_;
    std::uint64_t nextIndex_ = 1;
    int openHandles_ = 0;
    std::function<void()> beforeRead_;
    std::function<void()> afterClose_;
};

}  // namespace quiltmere::test
