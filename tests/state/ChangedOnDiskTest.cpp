// Another program (the emulator) writes the state file between the editor's
// load and its save. A change to the party, the inventory or the money, or
// another file in the loaded one's place, stops the save before it writes
// anything, until the caller says to overwrite; a change anywhere else does
// not.
#include <gtest/gtest.h>

#include <functional>

#include "MemoryFiles.h"
#include "OutcomePrinting.h"
#include "StateFile.h"
#include "StateFixture.h"

namespace quiltmere {
namespace {

using test::Bytes;
using Result = FileOutcome::Result;

const std::filesystem::path kPath = "slot.st1";

// One write by the other program: `write` gets the disk and the bytes that were loaded, and
// `stops` tells whether a save asked to stop on a change must then refuse.
struct OtherWrite {
    const char* name;
    std::function<void(test::MemoryFiles&, Bytes)> write;
    bool stops;
};

void PrintTo(const OtherWrite& w, std::ostream* os) { *os << w.name; }

Bytes Flipped(Bytes bytes, std::size_t at) {
    // Flipping one bit makes the byte differ whatever it held, so a row can't pass or fail by a
    // lucky value. The parameter is a copy, so the loaded bytes stay as they were.
    bytes[at] ^= 0x01;
    return bytes;
}

// The rows sit on the edges of the regions: 30 is the money's last byte and 27 lies just before
// its first; 528 is the party's last and 529 just after it. The new file holds the very same
// bytes, so comparing contents alone would miss it.
const OtherWrite kOtherWrites[] = {
    {"money_high_byte", [](auto& disk, Bytes b) { disk.Overwrite(kPath, Flipped(b, 30)); }, true},
    {"first_inventory_slot", [](auto& disk, Bytes b) { disk.Overwrite(kPath, Flipped(b, 96)); }, true},
    {"last_party_byte", [](auto& disk, Bytes b) { disk.Overwrite(kPath, Flipped(b, 528)); }, true},
    {"same_bytes_in_a_new_file", [](auto& disk, Bytes b) { disk.Put(kPath, b); }, true},
    {"byte_before_the_money", [](auto& disk, Bytes b) { disk.Overwrite(kPath, Flipped(b, 27)); }, false},
    {"byte_between_inventory_and_party", [](auto& disk, Bytes b) { disk.Overwrite(kPath, Flipped(b, 256)); }, false},
    {"byte_after_the_party", [](auto& disk, Bytes b) { disk.Overwrite(kPath, Flipped(b, 529)); }, false},
};

class ChangedOnDisk : public testing::TestWithParam<OtherWrite> {};

TEST_P(ChangedOnDisk, StopsTheSaveOnlyForTheRegionsOrAnotherFile) {
    const Bytes original = test::MakeStateBytes(800, 4);
    test::MemoryFiles disk;
    disk.Put(kPath, original);
    PartyData data;
    std::optional<SeenFile> seen;
    ASSERT_TRUE(LoadState(disk, kPath, data, seen));
    data.Chars(1).HPL = 999;
    data.Money = 5;
    // Kept to show that a refused save leaves the edits in memory, ready for another try.
    const PartyData edited = data;

    GetParam().write(disk, original);
    const Bytes theirs = disk.BytesAt(kPath);
    // Counted after the other program's write, so a difference later can only come from the save.
    const std::size_t writesBefore = disk.Writes().size();

    const FileOutcome stopped = SaveState(disk, kPath, data, seen, IfChanged::Stop);
    if (!GetParam().stops) {
        EXPECT_TRUE(stopped) << stopped;
        return;
    }
    EXPECT_EQ(stopped.result, Result::ChangedOnDisk) << stopped;
    EXPECT_EQ(stopped.failure.kind, FailureKind::ChangedOnDisk) << stopped;
    EXPECT_EQ(disk.Writes().size(), writesBefore) << "nothing is written";
    EXPECT_EQ(disk.BytesAt(kPath), theirs);
    EXPECT_EQ(data, edited);

    // The refusal left `data` and `seen` usable: the same call goes through without a new load
    // once told to overwrite.
    ASSERT_TRUE(SaveState(disk, kPath, data, seen, IfChanged::Overwrite));
    EXPECT_EQ(test::RecordIn(disk.BytesAt(kPath), 1).HPL, 999);
    // This passes only if the overwriting save brought `seen` up to date; with the load's `seen`
    // it would stop again.
    EXPECT_TRUE(SaveState(disk, kPath, data, seen, IfChanged::Stop)) << "the save is what was seen last";
}

INSTANTIATE_TEST_SUITE_P(StateFile, ChangedOnDisk, testing::ValuesIn(kOtherWrites),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quiltmere
