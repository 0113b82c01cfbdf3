// Moving the party data between a state file and memory. Only the money,
// the inventory and the party block are ever written; every other byte of
// the file, and its length, stay as they are.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "FileAccess.h"
#include "PartyData.h"
#include "StateLayout.h"

namespace quiltmere {

// The step of a load or a save at which something went wrong.
enum class FileStep {
    None,
    Open,      // opening the file
    Facts,     // asking the open handle what it is
    Read,      // reading the first 529 bytes (for a save: the copy to put back)
    Write,     // writing a region
    Sync,      // putting the written bytes on the disk
    ReadBack,  // reading the file back after the writes
    Compare,   // comparing what was read back with what was written
    Close,     // closing the file
};

// What was wrong.
enum class FailureKind {
    None,
    NoPath,         // no file was chosen
    NotFound,       // nothing of that name
    Folder,
    Device,
    Pipe,
    Socket,
    NotRegular,     // some other thing that is not a regular file
    TooShort,       // fewer than 529 bytes
    ChangedOnDisk,  // the regions differ from what the last load or save saw
    AnotherFile,    // another file has taken the one's place
    Differs,        // what was read back is not what was written
    WroteNothing,   // a write moved no bytes, and the system said nothing
    SystemError,    // a system call failed; its words are in systemText
};

// The three regions a save writes, in the order it writes them.
enum class Region { None, Party, Inventory, Money };

// One thing that went wrong, as data; the editor words it for the user.
struct FileFailure {
    FileStep step = FileStep::None;
    FailureKind kind = FailureKind::None;
    Region region = Region::None;  // the region written, or the first that read back wrong
    std::string systemText;        // the system's own words, when a system call failed
    std::uint64_t size = 0;        // TooShort: the bytes there were
    bool operator==(const FileFailure&) const = default;
};

// What became of a load or a save.
struct FileOutcome {
    enum class Result {
        Done,
        Refused,        // nothing was written
        ChangedOnDisk,  // nothing was written: another program wrote the file since it was seen
        PutBack,        // writing failed, and the file was put back as it was
        MayBePartlySaved,
    };
    Result result = Result::Done;
    FileFailure failure;  // what went wrong, unless Done
    FileFailure putBack;  // MayBePartlySaved: what went wrong while putting the file back

    explicit operator bool() const { return result == Result::Done; }
};

// The bytes of the three regions of a state file.
struct Regions {
    std::array<std::uint8_t, kMoneySize> money{};
    std::array<std::uint8_t, kInventorySlots> inventory{};
    std::array<std::uint8_t, kPartySize> party{};
    bool operator==(const Regions&) const = default;
};

// The file as a load or a save last found it: which file it was and what its
// three regions held. The next save compares it with the file on disk to
// tell whether another program (the emulator) has written it since.
struct SeenFile {
    FileIdentity identity;
    Regions regions;
    bool operator==(const SeenFile&) const = default;
};

// The regions that hold `data`: what a save would write.
Regions EncodeRegions(const PartyData& data);

// The data that `regions` hold, with the member on display kept from
// `previous`: what a load makes of them.
PartyData DecodeRegions(const Regions& regions, const PartyData& previous);

// What a save does when the file is not as it was last seen.
enum class IfChanged { Stop, Overwrite };

// Reads the party block, the inventory and the money of the file into
// `data`, keeping `data.CurChar`, and records in `seen` what it read. The
// file is opened for reading only. A file that is missing, not a regular
// file, unreadable or shorter than 529 bytes (also when it becomes shorter
// while it is read) is refused, and `data` and `seen` are left exactly as
// they were.
FileOutcome LoadState(FileSystem& files, const std::filesystem::path& path, PartyData& data,
                      std::optional<SeenFile>& seen);
FileOutcome LoadState(const std::filesystem::path& path, PartyData& data);

// Writes the party block, the inventory and the money of `data` into
// the existing file in place, syncs it, reads the three regions back through
// the same handle and decodes them into `data`; `seen` then records them.
// The file is never created, truncated or extended, and no byte outside the
// three regions is written.
// - A file that is missing, not a regular file, cannot be opened for
//   writing or is shorter than 529 bytes is refused before anything is
//   written.
// - With IfChanged::Stop, a file whose regions or identity differ from
//   `seen` (when it holds anything) is left unwritten: ChangedOnDisk.
// - When anything fails once writing has begun, the regions as they were
//   just before are written back and synced: PutBack, or MayBePartlySaved
//   when that fails too.
// On every failure `data` and `seen` are left as they were.
FileOutcome SaveState(FileSystem& files, const std::filesystem::path& path, PartyData& data,
                      std::optional<SeenFile>& seen, IfChanged ifChanged);
FileOutcome SaveState(const std::filesystem::path& path, PartyData& data);

}  // namespace quiltmere
