#include "StateFile.h"

#include <algorithm>
#include <memory>
#include <span>

#include "LittleEndian.h"
#include "MoneyCodec.h"

namespace quiltmere {

namespace fs = std::filesystem;

namespace {

// The regions end with the party block, so one read of the file's first
// 529 bytes holds all three.
using Head = std::array<std::uint8_t, kMinStateSize>;

// One region of the file and the bytes it holds or is to hold.
struct Region {
    const char* name;
    std::size_t offset;
    std::span<const std::uint8_t> bytes;
};

// The regions in the order a save writes them.
std::array<Region, 3> InWriteOrder(const Regions& regions) {
    return {{{"the party", kPartyOffset, regions.party},
             {"the inventory", kInventoryOffset, regions.inventory},
             {"the money", kMoneyOffset, regions.money}}};
}

Regions RegionsOf(const Head& head) {
    Regions regions;
    std::copy_n(head.begin() + kMoneyOffset, kMoneySize, regions.money.begin());
    std::copy_n(head.begin() + kInventoryOffset, kInventorySlots, regions.inventory.begin());
    std::copy_n(head.begin() + kPartyOffset, kPartySize, regions.party.begin());
    return regions;
}

// The data that `regions` hold, with the member on display kept from
// `previous`.
PartyData Decode(const Regions& regions, const PartyData& previous) {
    PartyData data;
    data.CurChar = previous.CurChar;
    const std::span<const std::uint8_t> party(regions.party);
    for (std::size_t m = 0; m < kPartyMembers; ++m) {
        data.chars[m] = CharRecord::FromBytes(party.subspan(m * kRecordSize).first<kRecordSize>());
    }
    data.items = regions.inventory;
    data.MoneyLow = ReadInt16LE(regions.money, 0);  // offsets 28-29
    data.MoneyHigh = regions.money[2];              // offset 30
    return data;
}

std::string TooShort(std::uint64_t size) {
    return "the file is too short to be a state file (" + std::to_string(size) + " bytes; at least " +
           std::to_string(kMinStateSize) + " are needed)";
}

std::string OpenReason(const Opened& opened, Access access) {
    switch (opened.problem) {
        case OpenProblem::NotFound: return "the file does not exist: " + opened.error;
        case OpenProblem::Folder: return "it is a folder, not a file: " + opened.error;
        default:
            return std::string(access == Access::Read ? "the file could not be opened for reading: "
                                                      : "the file could not be opened for writing: ") +
                   opened.error;
    }
}

// Why the open handle is not a state file, if it is not: anything but a
// regular file of at least 529 bytes is refused.
std::optional<std::string> Unfit(OpenFile& file, FileFacts& facts) {
    if (const IoResult asked = file.Facts(facts); !asked) return "what the file is could not be found out: " + *asked.error;
    switch (facts.kind) {
        case FileKind::Regular: break;
        case FileKind::Folder: return "it is a folder, not a file";
        case FileKind::Device: return "it is a device, not a state file";
        case FileKind::Pipe: return "it is a pipe, not a state file";
        case FileKind::Socket: return "it is a socket, not a state file";
        case FileKind::Other: return "it is not a regular file";
    }
    if (facts.size < kMinStateSize) return TooShort(facts.size);
    return std::nullopt;
}

// Reads `into.size()` bytes at `offset`, call after call until they are all
// there, the file ends or a call fails.
struct Filled {
    std::size_t got = 0;
    std::optional<std::string> error;
};

Filled ReadFully(OpenFile& file, std::uint64_t offset, std::span<std::uint8_t> into) {
    Filled filled;
    while (filled.got < into.size()) {
        const IoResult read = file.ReadAt(offset + filled.got, into.subspan(filled.got));
        if (!read) {
            filled.error = read.error;
            break;
        }
        if (read.bytes == 0) break;  // the end of the file
        filled.got += std::min(read.bytes, into.size() - filled.got);
    }
    return filled;
}

// Writes all of `bytes` at `offset`, call after call; returns the system's
// words when a call fails.
std::optional<std::string> WriteFully(OpenFile& file, std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    std::size_t put = 0;
    while (put < bytes.size()) {
        const IoResult written = file.WriteAt(offset + put, bytes.subspan(put));
        if (!written) return written.error;
        if (written.bytes == 0) return "the system wrote nothing";
        put += std::min(written.bytes, bytes.size() - put);
    }
    return std::nullopt;
}

std::optional<std::string> WriteRegions(OpenFile& file, const Regions& regions) {
    for (const Region& region : InWriteOrder(regions)) {
        if (auto error = WriteFully(file, region.offset, region.bytes)) {
            return "writing " + std::string(region.name) + " failed: " + *error;
        }
    }
    return std::nullopt;
}

// Writes `original` back over the three regions and syncs it. Every region
// is tried even when another fails, so as much as possible is put back.
std::optional<std::string> RollBack(OpenFile& file, const Regions& original) {
    std::optional<std::string> failure;
    for (const Region& region : InWriteOrder(original)) {
        auto error = WriteFully(file, region.offset, region.bytes);
        if (error && !failure) failure = "writing " + std::string(region.name) + " back failed: " + *error;
    }
    if (const IoResult synced = file.Sync(); !synced && !failure) failure = "syncing it failed: " + *synced.error;
    return failure;
}

std::optional<std::string> RollBackAndClose(OpenFile& file, const Regions& original) {
    std::optional<std::string> failure = RollBack(file, original);
    if (const IoResult closed = file.Close(); !closed && !failure) failure = "closing it failed: " + *closed.error;
    return failure;
}

// After the handle that wrote could not be closed: opens the same file again
// (the same identity, or nothing is written) and puts it back.
std::optional<std::string> RollBackByReopening(FileSystem& files, const fs::path& path, const FileIdentity& identity,
                                               const Regions& original) {
    Opened again = files.Open(path, Access::ReadWrite);
    if (!again.file) return "opening it again failed: " + again.error;
    FileFacts facts;
    if (const IoResult asked = again.file->Facts(facts); !asked) {
        (void)again.file->Close();
        return "what the file is could not be found out again: " + *asked.error;
    }
    if (facts.kind != FileKind::Regular || facts.identity != identity) {
        (void)again.file->Close();
        return std::string("another file has taken its place");
    }
    return RollBackAndClose(*again.file, original);
}

FileOutcome Undone(const std::string& failure, const std::optional<std::string>& putBackFailure) {
    if (!putBackFailure) {
        return FileOutcome::Failure("not saved: the file was put back as it was after " + failure,
                                    FileOutcome::Result::PutBack);
    }
    return FileOutcome::Failure(
        "the file may be partly saved: " + failure + ", and putting it back failed too: " + *putBackFailure,
        FileOutcome::Result::MayBePartlySaved);
}

// Reads the head of the open file into `head`; why it could not, if not.
std::optional<std::string> ReadHead(OpenFile& file, Head& head, const char* failing) {
    const Filled read = ReadFully(file, 0, head);
    if (read.error) return failing + *read.error;
    if (read.got < head.size()) return TooShort(read.got);
    return std::nullopt;
}

// Opens an existing file, checks on the handle that it is a state file and
// reads its first 529 bytes into `head`. When it is refused, the file is
// closed again and the reason returned; otherwise `file` holds it open.
std::optional<std::string> OpenStateFile(FileSystem& files, const fs::path& path, Access access,
                                         std::unique_ptr<OpenFile>& file, FileFacts& facts, Head& head) {
    Opened opened = files.Open(path, access);
    if (!opened.file) return OpenReason(opened, access);
    std::optional<std::string> refused = Unfit(*opened.file, facts);
    if (!refused) {
        refused = ReadHead(*opened.file, head,
                           access == Access::Read ? "the file could not be read: "
                                                  : "the file could not be read before writing: ");
    }
    if (refused) {
        // Nothing was written, so a failing close loses nothing.
        (void)opened.file->Close();
        return refused;
    }
    file = std::move(opened.file);
    return std::nullopt;
}

}  // namespace

Regions EncodeRegions(const PartyData& data, double money) {
    Regions regions;
    const std::span<std::uint8_t> party(regions.party);
    for (std::size_t m = 0; m < kPartyMembers; ++m) {
        data.chars[m].ToBytes(party.subspan(m * kRecordSize).first<kRecordSize>());
    }
    regions.inventory = data.items;
    regions.money = MoneyBytes(money);
    return regions;
}

FileOutcome LoadState(FileSystem& files, const fs::path& path, PartyData& data, std::optional<SeenFile>& seen) {
    if (path.empty()) return FileOutcome::Failure("no file was chosen");
    std::unique_ptr<OpenFile> file;
    FileFacts facts;
    Head head{};
    if (auto refused = OpenStateFile(files, path, Access::Read, file, facts, head)) {
        return FileOutcome::Failure(*refused);
    }
    // Nothing was written, so a failing close loses nothing.
    (void)file->Close();

    const Regions regions = RegionsOf(head);
    data = Decode(regions, data);
    seen = SeenFile{facts.identity, regions};
    return FileOutcome::Success();
}

FileOutcome LoadState(const fs::path& path, PartyData& data) {
    SystemFiles files;
    std::optional<SeenFile> seen;
    return LoadState(files, path, data, seen);
}

FileOutcome SaveState(FileSystem& files, const fs::path& path, PartyData& data, double money,
                      std::optional<SeenFile>& seen, IfChanged ifChanged) {
    if (path.empty()) return FileOutcome::Failure("no file was chosen");

    // One open of the existing file, for everything that follows. Its head
    // gives the roll-back copy: the regions as they are just before the writes.
    std::unique_ptr<OpenFile> opened;
    FileFacts facts;
    Head head{};
    if (auto refused = OpenStateFile(files, path, Access::ReadWrite, opened, facts, head)) {
        return FileOutcome::Failure(*refused);
    }
    OpenFile& file = *opened;
    const Regions original = RegionsOf(head);
    if (ifChanged == IfChanged::Stop && seen && (seen->identity != facts.identity || seen->regions != original)) {
        (void)file.Close();
        return FileOutcome::Failure(
            "the party, inventory or money in the file changed on disk since it was loaded, so nothing was written",
            FileOutcome::Result::ChangedOnDisk);
    }

    // From the first write on, any failure puts the original regions back.
    const Regions edits = EncodeRegions(data, money);
    std::optional<std::string> failure = WriteRegions(file, edits);
    if (!failure) {
        if (const IoResult synced = file.Sync(); !synced) failure = "syncing the file to the disk failed: " + *synced.error;
    }
    Head after{};
    if (!failure) {
        failure = ReadHead(file, after, "reading the file back failed: ");
        if (!failure && RegionsOf(after) != edits) failure = "the file read back did not hold what was written";
    }
    if (failure) return Undone(*failure, RollBackAndClose(file, original));
    if (const IoResult closed = file.Close(); !closed) {
        return Undone("closing the file failed: " + *closed.error,
                      RollBackByReopening(files, path, facts.identity, original));
    }

    const Regions stored = RegionsOf(after);
    data = Decode(stored, data);
    seen = SeenFile{facts.identity, stored};
    return FileOutcome::Success();
}

FileOutcome SaveState(const fs::path& path, PartyData& data, double money) {
    SystemFiles files;
    std::optional<SeenFile> seen;
    return SaveState(files, path, data, money, seen, IfChanged::Overwrite);
}

}  // namespace quiltmere
