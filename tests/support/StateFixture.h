// Test fixtures: state files made on the spot, in a scratch folder that is
// removed afterwards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "CharRecord.h"
#include "PartyData.h"
#include "StateFile.h"

namespace quiltmere::test {

using Bytes = std::vector<std::uint8_t>;

// `size` bytes that mix runs of zeros, bytes of 0x80 and above and ordinary
// values, reproducible from `seed`.
Bytes MakeStateBytes(std::size_t size, std::uint32_t seed = 1);

Bytes ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

// `data` with marks that no fixture file holds in those places (a member on
// display, a field of two members, an unnamed record byte, an inventory
// slot, the money): what the editor holds after some edits, and
// what shows that a refused load or save left the data alone.
PartyData Marked(PartyData data = {});

// Puts a new file holding `bytes` in the place of `file`, as a program does
// that saves by writing another file and renaming it over the old one.
void ReplaceByRename(const std::filesystem::path& file, const Bytes& bytes);

// The three regions of a file's bytes.
Regions RegionsIn(const Bytes& bytes);

// Party member `member` (1 to 4) as stored in a file's bytes.
CharRecord RecordIn(const Bytes& bytes, int member);
void PutRecord(Bytes& bytes, int member, const CharRecord& record);

// The offsets at which a file's bytes differ from the bytes wanted, with
// both values and, inside the party block, the member and the byte of its
// record, as a reader of a failure wants them; empty when they are equal.
std::string Differences(const Bytes& got, const Bytes& want);

// True for the offsets that the editor reads and writes (money, inventory,
// party block).
bool InEditedRegion(std::size_t offset);

// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `bytes` to a file of that name in the folder and returns its path.
    std::filesystem::path File(const std::string& name, const Bytes& bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace quiltmere::test
