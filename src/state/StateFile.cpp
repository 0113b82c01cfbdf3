#include "StateFile.h"

#include <algorithm>
#include <memory>
#include <span>

#include "MoneyCodec.h"

namespace quiltmere {

namespace fs = std::filesystem;

namespace {

// The regions end with the party block, so one read of the file's first
// 529 bytes holds all three.
using Head = std::array<std::uint8_t, kMinStateSize>;

// One region of the file and the bytes it holds or is to hold.
struct RegionBytes {
    Region region;
    std::size_t offset;
    std::span<const std::uint8_t> bytes;
};

// The regions in the order a save writes them.
std::array<RegionBytes, 3> InWriteOrder(const Regions& regions) {
    return {{{Region::Party, kPartyOffset, regions.party},
             {Region::Inventory, kInventoryOffset, regions.inventory},
             {Region::Money, kMoneyOffset, regions.money}}};
}

Regions RegionsOf(const Head& head) {
    Regions regions;
    std::copy_n(head.begin() + kMoneyOffset, kMoneySize, regions.money.begin());
    std::copy_n(head.begin() + kInventoryOffset, kInventorySlots, regions.inventory.begin());
    std::copy_n(head.begin() + kPartyOffset, kPartySize, regions.party.begin());
    return regions;
}

}  // namespace

PartyData DecodeRegions(const Regions& regions, const PartyData& previous) {
    PartyData data;
    data.CurChar = previous.CurChar;
    const std::span<const std::uint8_t> party(regions.party);
    for (std::size_t m = 0; m < kPartyMembers; ++m) {
        data.chars[m] = CharRecord::FromBytes(party.subspan(m * kRecordSize).first<kRecordSize>());
    }
    data.items = regions.inventory;
    data.Money = MoneyFromBytes(regions.money);
    return data;
}

namespace {

// A failure at `step` of the kind `kind`.
FileFailure At(FileStep step, FailureKind kind, Region region = Region::None) { return {step, kind, region, {}, 0}; }

// A failed system call at `step`, in the system's words.
FileFailure SystemFailure(FileStep step, const std::string& words, Region region = Region::None) {
    return {step, FailureKind::SystemError, region, words, 0};
}

FileFailure TooShort(FileStep step, std::uint64_t size) { return {step, FailureKind::TooShort, Region::None, {}, size}; }

FileFailure OpenFailure(const Opened& opened) {
    const FailureKind kind = opened.problem == OpenProblem::NotFound ? FailureKind::NotFound
                             : opened.problem == OpenProblem::Folder ? FailureKind::Folder
                                                                     : FailureKind::SystemError;
    return {FileStep::Open, kind, Region::None, opened.error, 0};
}

FileOutcome Refused(FileFailure why, FileOutcome::Result result = FileOutcome::Result::Refused) {
    return {result, std::move(why), {}};
}

// Why the open handle is not a state file, if it is not: anything but a
// regular file of at least 529 bytes is refused.
std::optional<FileFailure> Unfit(OpenFile& file, FileFacts& facts) {
    if (const IoResult asked = file.Facts(facts); !asked) return SystemFailure(FileStep::Facts, *asked.error);
    switch (facts.kind) {
        case FileKind::Regular: break;
        case FileKind::Folder: return At(FileStep::Facts, FailureKind::Folder);
        case FileKind::Device: return At(FileStep::Facts, FailureKind::Device);
        case FileKind::Pipe: return At(FileStep::Facts, FailureKind::Pipe);
        case FileKind::Socket: return At(FileStep::Facts, FailureKind::Socket);
        case FileKind::Other: return At(FileStep::Facts, FailureKind::NotRegular);
    }
    if (facts.size < kMinStateSize) return TooShort(FileStep::Facts, facts.size);
    return std::nullopt;
}

// Reads all of `head` from the start of the file, call after call; a file
// that ends before (it may have become shorter since its size was asked) is
// too short.
std::optional<FileFailure> ReadHead(OpenFile& file, Head& head, FileStep step) {
    std::size_t got = 0;
    while (got < head.size()) {
        const IoResult read = file.ReadAt(got, std::span(head).subspan(got));
        if (!read) return SystemFailure(step, *read.error);
        if (read.bytes == 0) return TooShort(step, got);  // the end of the file
        got += std::min(read.bytes, head.size() - got);
    }
    return std::nullopt;
}

// Writes all of a region's bytes at its offset, call after call.
std::optional<FileFailure> WriteFully(OpenFile& file, const RegionBytes& region) {
    std::size_t put = 0;
    while (put < region.bytes.size()) {
        const IoResult written = file.WriteAt(region.offset + put, region.bytes.subspan(put));
        if (!written) return SystemFailure(FileStep::Write, *written.error, region.region);
        if (written.bytes == 0) return At(FileStep::Write, FailureKind::WroteNothing, region.region);
        put += std::min(written.bytes, region.bytes.size() - put);
    }
    return std::nullopt;
}

std::optional<FileFailure> SyncToDisk(OpenFile& file) {
    if (const IoResult synced = file.Sync(); !synced) return SystemFailure(FileStep::Sync, *synced.error);
    return std::nullopt;
}

std::optional<FileFailure> CloseFile(OpenFile& file) {
    if (const IoResult closed = file.Close(); !closed) return SystemFailure(FileStep::Close, *closed.error);
    return std::nullopt;
}

// A state file held open: the handle, what it is, and its first 529 bytes.
// When it was refused, the handle is null and `refused` says why.
struct OpenState {
    std::unique_ptr<OpenFile> file;
    FileFacts facts;
    Head head{};
    FileFailure refused;
};

// Opens an existing file, checks on the handle that it is a state file and
// reads its first 529 bytes. A refused file is closed again.
OpenState OpenStateFile(FileSystem& files, const fs::path& path, Access access) {
    OpenState state;
    Opened opened = files.Open(path, access);
    if (!opened.file) {
        state.refused = OpenFailure(opened);
        return state;
    }
    std::optional<FileFailure> refused = Unfit(*opened.file, state.facts);
    if (!refused) refused = ReadHead(*opened.file, state.head, FileStep::Read);
    if (refused) {
        // Nothing was written, so a failing close loses nothing.
        (void)opened.file->Close();
        state.refused = std::move(*refused);
        return state;
    }
    state.file = std::move(opened.file);
    return state;
}

// The steps of a save, in the order it takes them.

// Whether the file is not the one, or not as, a load or a save last saw it.
bool ChangedSinceSeen(const std::optional<SeenFile>& seen, const FileIdentity& identity, const Regions& regions) {
    return seen && (seen->identity != identity || seen->regions != regions);
}

std::optional<FileFailure> WriteRegions(OpenFile& file, const Regions& regions) {
    for (const RegionBytes& region : InWriteOrder(regions)) {
        if (auto failure = WriteFully(file, region)) return failure;
    }
    return std::nullopt;
}

// Reads the regions back into `stored` and checks that they hold `written`.
std::optional<FileFailure> ReadBackAndCompare(OpenFile& file, const Regions& written, Regions& stored) {
    Head after{};
    if (auto failure = ReadHead(file, after, FileStep::ReadBack)) return failure;
    stored = RegionsOf(after);
    if (stored.party != written.party) return At(FileStep::Compare, FailureKind::Differs, Region::Party);
    if (stored.inventory != written.inventory) return At(FileStep::Compare, FailureKind::Differs, Region::Inventory);
    if (stored.money != written.money) return At(FileStep::Compare, FailureKind::Differs, Region::Money);
    return std::nullopt;
}

// Writes `original` back over the three regions and syncs it. Every region
// is tried even when another fails, so as much as possible is put back; the
// first failure is the one told.
std::optional<FileFailure> PutBack(OpenFile& file, const Regions& original) {
    std::optional<FileFailure> failure;
    for (const RegionBytes& region : InWriteOrder(original)) {
        auto failed = WriteFully(file, region);
        if (failed && !failure) failure = std::move(failed);
    }
    if (auto failed = SyncToDisk(file); failed && !failure) failure = std::move(failed);
    return failure;
}

std::optional<FileFailure> PutBackAndClose(OpenFile& file, const Regions& original) {
    std::optional<FileFailure> failure = PutBack(file, original);
    if (auto failed = CloseFile(file); failed && !failure) failure = std::move(failed);
    return failure;
}

// After the handle that wrote could not be closed: opens the same file again
// (the same identity, or nothing is written) and puts it back.
std::optional<FileFailure> PutBackByReopening(FileSystem& files, const fs::path& path, const FileIdentity& identity,
                                              const Regions& original) {
    Opened again = files.Open(path, Access::ReadWrite);
    if (!again.file) return OpenFailure(again);
    FileFacts facts;
    std::optional<FileFailure> refused;
    if (const IoResult asked = again.file->Facts(facts); !asked) {
        refused = SystemFailure(FileStep::Facts, *asked.error);
    } else if (facts.kind != FileKind::Regular || facts.identity != identity) {
        refused = At(FileStep::Facts, FailureKind::AnotherFile);
    }
    if (refused) {
        (void)again.file->Close();
        return refused;
    }
    return PutBackAndClose(*again.file, original);
}

// A save that failed once writing had begun, and how putting back went.
FileOutcome Undone(FileFailure failure, std::optional<FileFailure> putBackFailure) {
    if (!putBackFailure) return {FileOutcome::Result::PutBack, std::move(failure), {}};
    return {FileOutcome::Result::MayBePartlySaved, std::move(failure), std::move(*putBackFailure)};
}

}  // namespace

Regions EncodeRegions(const PartyData& data) {
    Regions regions;
    const std::span<std::uint8_t> party(regions.party);
    for (std::size_t m = 0; m < kPartyMembers; ++m) {
        data.chars[m].ToBytes(party.subspan(m * kRecordSize).first<kRecordSize>());
    }
    regions.inventory = data.items;
    regions.money = MoneyToBytes(data.Money);
    return regions;
}

FileOutcome LoadState(FileSystem& files, const fs::path& path, PartyData& data, std::optional<SeenFile>& seen) {
    if (path.empty()) return Refused(At(FileStep::None, FailureKind::NoPath));
    OpenState state = OpenStateFile(files, path, Access::Read);
    if (!state.file) return Refused(std::move(state.refused));
    // Nothing was written, so a failing close loses nothing.
    (void)state.file->Close();

    const Regions regions = RegionsOf(state.head);
    data = DecodeRegions(regions, data);
    seen = SeenFile{state.facts.identity, regions};
    return FileOutcome{};
}

FileOutcome LoadState(const fs::path& path, PartyData& data) {
    SystemFiles files;
    std::optional<SeenFile> seen;
    return LoadState(files, path, data, seen);
}

FileOutcome SaveState(FileSystem& files, const fs::path& path, PartyData& data, std::optional<SeenFile>& seen,
                      IfChanged ifChanged) {
    if (path.empty()) return Refused(At(FileStep::None, FailureKind::NoPath));

    // Open and check: one open of the existing file for everything that
    // follows. Its first bytes are the copy to put back: the regions as they
    // are just before the writes.
    OpenState state = OpenStateFile(files, path, Access::ReadWrite);
    if (!state.file) return Refused(std::move(state.refused));
    OpenFile& file = *state.file;
    const Regions original = RegionsOf(state.head);

    // Stop if another program has written the regions since they were seen.
    if (ifChanged == IfChanged::Stop && ChangedSinceSeen(seen, state.facts.identity, original)) {
        (void)file.Close();  // nothing was written
        return Refused(At(FileStep::Read, FailureKind::ChangedOnDisk), FileOutcome::Result::ChangedOnDisk);
    }

    // Write, sync, read back and compare; from the first write on, a failure
    // puts the original regions back.
    const Regions edits = EncodeRegions(data);
    Regions stored;
    std::optional<FileFailure> failure = WriteRegions(file, edits);
    if (!failure) failure = SyncToDisk(file);
    if (!failure) failure = ReadBackAndCompare(file, edits, stored);
    if (failure) return Undone(std::move(*failure), PutBackAndClose(file, original));

    // Close; a close that fails may have lost the writes, so they are put
    // back through a new handle.
    if (auto notClosed = CloseFile(file)) {
        return Undone(std::move(*notClosed), PutBackByReopening(files, path, state.facts.identity, original));
    }

    data = DecodeRegions(stored, data);
    seen = SeenFile{state.facts.identity, stored};
    return FileOutcome{};
}

FileOutcome SaveState(const fs::path& path, PartyData& data) {
    SystemFiles files;
    std::optional<SeenFile> seen;
    return SaveState(files, path, data, seen, IfChanged::Overwrite);
}

}  // namespace quiltmere
