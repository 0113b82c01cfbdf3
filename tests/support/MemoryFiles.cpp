/*
 * Opens, reads, writes and closes files kept as shared in-memory entries. Open looks up the path
 * and hands its entry to a handle, which works on that entry from then on without going back to
 * the path. Handles report writes, the count of open handles and the one-shot hooks to the
 * MemoryFiles that made them, so it must outlive their use.
 */
#include "MemoryFiles.h"

#include <algorithm>
#include <utility>

namespace quiltmere::test {

class MemoryFile final : public OpenFile {
public:
    MemoryFile(MemoryFiles& files, std::shared_ptr<MemoryEntry> entry, Access access)
        : files_(files), entry_(std::move(entry)), access_(access) {
        ++files_.openHandles_;
    }
    // A handle dropped without Close stays counted in OpenHandles().
    ~MemoryFile() override = default;

    IoResult Facts(FileFacts& facts) override {
        if (!entry_) return IoResult::Failed("used after close");
        facts = {entry_->kind, entry_->bytes.size(), entry_->identity};
        return IoResult::Ok();
    }

    IoResult ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) override {
        if (!entry_) return IoResult::Failed("used after close");
        // The hook is taken out before it runs, so it fires once and may itself read or set a new
        // one. It runs before the size is looked at, so bytes it changes through Overwrite are
        // what this read sees.
        if (auto change = std::exchange(files_.beforeRead_, nullptr)) change();
        const Bytes& bytes = entry_->bytes;
        if (offset >= bytes.size()) return IoResult::Ok();
        // A read across the end is cut short: 4 bytes asked for at offset 8 of 10 move 2.
        const std::size_t n = std::min<std::size_t>(into.size(), bytes.size() - offset);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), n, into.begin());
        return IoResult::Moved(n);
    }

    IoResult WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        if (!entry_) return IoResult::Failed("used after close");
        if (access_ != Access::ReadWrite) return IoResult::Failed("Bad file descriptor");
        Bytes& stored = entry_->bytes;
        // Writing past the end fills the gap with zeros: 2 bytes at offset 6 of a 4-byte file make
        // it 8 long, with bytes 4 and 5 zero.
        if (offset + bytes.size() > stored.size()) stored.resize(offset + bytes.size());
        std::copy(bytes.begin(), bytes.end(), stored.begin() + static_cast<std::ptrdiff_t>(offset));
        files_.writes_.push_back({offset, bytes.size()});
        return IoResult::Moved(bytes.size());
    }

    IoResult Sync() override { return entry_ ? IoResult::Ok() : IoResult::Failed("used after close"); }

    IoResult Close() override {
        if (!entry_) return IoResult::Failed("closed twice");
        // Dropping the entry marks the handle closed, so a second Close fails before it can lower
        // the count again. The hook below then finds this handle already counted out.
        entry_.reset();
        --files_.openHandles_;
        if (auto change = std::exchange(files_.afterClose_, nullptr)) change();
        return IoResult::Ok();
    }

private:
    MemoryFiles& files_;
    std::shared_ptr<MemoryEntry> entry_;
    Access access_;
};

void MemoryFiles::Put(const std::filesystem::path& path, Bytes bytes, FileKind kind) {
    // A new entry, not a changed one: handles opened earlier keep the old bytes and identity.
    entries_[path] = std::make_shared<MemoryEntry>(MemoryEntry{kind, std::move(bytes), {1, nextIndex_++}});
}

// Open handles share this entry and see the new bytes at once. A path without an entry makes at()
// throw.
void MemoryFiles::Overwrite(const std::filesystem::path& path, Bytes bytes) { entries_.at(path)->bytes = std::move(bytes); }

Opened MemoryFiles::Open(const std::filesystem::path& path, Access access) {
    const auto found = entries_.find(path);
    if (found == entries_.end()) return {nullptr, OpenProblem::NotFound, "No such file or directory"};
    // A folder opens for reading, and Facts then reports its kind; only ReadWrite is refused here.
    if (found->second->kind == FileKind::Folder && access == Access::ReadWrite) {
        return {nullptr, OpenProblem::Folder, "Is a directory"};
    }
    return {std::make_unique<MemoryFile>(*this, found->second, access), OpenProblem::None, {}};
}

}  // namespace quiltmere::test
