// Moving the party data between a state file and memory. Only the money,
// the inventory and the party block are ever written; every other byte of
// the file, and its length, stay as they are.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "PartyData.h"

namespace quiltmere {

// What became of a load or a save; on failure, why, in words for the user.
struct FileOutcome {
    bool ok = true;
    std::string reason;

    static FileOutcome Success() { return {}; }
    static FileOutcome Failure(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

// Reads the party block, the inventory and the money of the file into
// `data`, keeping `data.CurChar`. The file is opened for reading only. A file
// that is missing, not a regular file, unreadable or shorter than 529 bytes
// is refused and `data` is left exactly as it was.
FileOutcome LoadState(const std::filesystem::path& path, PartyData& data);

// Writes the three money bytes for `money` (see MoneyBytes) at offset 28 of
// an open file.
bool PutMoney(std::ostream& file, double money);

// Writes the party block, the inventory and `money` into the existing file
// in place, then reads the file back into `data`. The file is never created,
// truncated or extended: one that is missing, not a regular file, cannot be
// opened for writing or is shorter than 529 bytes is refused before anything
// is written. Every write, the flush and the close are checked. On failure
// `data` is left as it was.
FileOutcome SaveState(const std::filesystem::path& path, PartyData& data, double money);

}  // namespace quiltmere
