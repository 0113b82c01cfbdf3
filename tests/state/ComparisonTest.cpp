// Another state file against the window: every value that differs is one
// choice, none taken, in the window's reading order; taking a choice takes
// exactly that value's bytes (a field, a member's unshown bytes, a slot, the
// money's three bytes); a whole member or the inventory is taken at once. The
// other file is read once, as a load reads: refused as a load refuses it,
// opened for reading only, closed, never written.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Comparison.h"
#include "LittleEndian.h"
#include "MemoryFiles.h"
#include "MoneyCodec.h"
#include "OutcomePrinting.h"
#include "StateFixture.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::RecordIn;
using test::RegionsIn;
using Kind = Difference::Kind;

// The character page's reading order, top to bottom and left to right.
constexpr std::array<Field, 27> kPageOrder = {
    Field::HPL,  Field::HPR,  Field::MPL,  Field::MPR,  Field::Status, Field::PwrL,      Field::PwrR,
    Field::SoulL, Field::SoulR, Field::MDefL, Field::MDefR, Field::AglL,   Field::AglR,      Field::M_PL,
    Field::M_PR, Field::Atk,  Field::VitL, Field::VitR, Field::HitL,   Field::HitR,      Field::Def,
    Field::IntL, Field::IntR, Field::EvdL, Field::EvdR, Field::HeldItem1, Field::HeldItem2};

// The choices between the other file and the window, as the window lists
// them.
std::vector<ValueChoice> Compared(const Regions& there, const Regions& here) {
    // The first argument is the other file and the second the window; swapped, each row would show
    // its two values the wrong way round. The sort then puts a member's fields in the page's
    // order, so Status (place 4, from 0) comes before Def (place 20).
    std::vector<ValueChoice> choices = ChoicesBetween(there, here);
    SortInReadingOrder(choices, kPageOrder);
    return choices;
}

// Members count from 1: member 1 starts at kPartyOffset itself and member 3 two records further
// on. A member of 0 would point a record before the party.
std::size_t InRecord(int member, std::size_t offset) { return kPartyOffset + (member - 1) * kRecordSize + offset; }

// The window's bytes: a varied file with the money 123456.
Bytes Here() {
    // The file is longer than the regions need, which leaves bytes past them to change. The money
    // is set to a known amount so that the cases can write it out as a number.
    Bytes here = test::MakeStateBytes(600, 4);
    std::ranges::copy(MoneyToBytes(123'456), here.begin() + kMoneyOffset);
    return here;
}

std::string Describe(const Difference& d) {
    return "kind " + std::to_string(int(d.kind)) + ", member " + std::to_string(d.member) + ", field " +
           std::string(FieldName(d.field)) + ", slot " + std::to_string(d.slot) + ", " + std::to_string(d.inFile) +
           " there, " + std::to_string(d.here) + " here";
}

// The offsets in the regions at which two files' bytes differ.
std::set<std::size_t> Changed(const Bytes& a, const Bytes& b) {
    std::set<std::size_t> offsets;
    // Stops at the smallest size a state file may have, so both files must be at least that long,
    // and bytes past it are not looked at.
    for (std::size_t i = 0; i < kMinStateSize; ++i) {
        if (test::InEditedRegion(i) && a[i] != b[i]) offsets.insert(i);
    }
    return offsets;
}

// Regions hold no file offsets, so a result of ApplyChoices is laid back over a whole file before
// it is compared byte by byte. Bytes outside the three regions stay those of `bytes`.
Bytes WithRegions(Bytes bytes, const Regions& regions) {
    std::ranges::copy(regions.money, bytes.begin() + kMoneyOffset);
    std::ranges::copy(regions.inventory, bytes.begin() + kInventoryOffset);
    std::ranges::copy(regions.party, bytes.begin() + kPartyOffset);
    return bytes;
}

struct Case {
    const char* name;
    std::function<void(Bytes&)> change;  // turns the window's bytes into the other file's
    // Gets both files, so that expected values are read from the bytes instead of being copied
    // from what the generator happens to make.
    std::function<std::vector<Difference>(const Bytes& here, const Bytes& there)> want;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// A wanted Difference lists kind, member, field, slot, the other file's value and the window's
// value. Members and slots count from 1, and 0 stands where a kind has none.
const Case kCases[] = {
    {"the_same_values", [](Bytes&) {}, [](const Bytes&, const Bytes&) { return std::vector<Difference>{}; }},
    {"one_value_differs", [](Bytes& b) { b[InRecord(2, field::Def)] = 250; },
     [](const Bytes& h, const Bytes&) {
         // The row exists only while the generated Def of member 2 is not already 250; a change to
         // the generator could make this case fail.
         return std::vector<Difference>{{Kind::Field, 2, Field::Def, 0, 250, RecordIn(h, 2).Def}};
     }},
    {"a_word_whose_high_byte_differs", [](Bytes& b) { b[InRecord(3, field::HPR) + 1] ^= 0x40; },
     [](const Bytes& h, const Bytes& t) {
         // Words are stored low byte first, so only the high byte changes here, by 0x4000 in the
         // word. Both bytes make one value and therefore one row.
         return std::vector<Difference>{{Kind::Field, 3, Field::HPR, 0, RecordIn(t, 3).HPR, RecordIn(h, 3).HPR}};
     }},
    {"unshown_bytes_are_one_value_per_member",
     [](Bytes& b) {
         // Three separate stretches of member 1 change but give a single row, and member 4 gives
         // its own. Such a row carries zeros for its values, as there is no one number to show.
         b[InRecord(1, field::Unknown1)] ^= 1;
         b[InRecord(1, field::Unknown3) + 2] ^= 1;
         b[InRecord(1, field::Tail) + 18] ^= 1;
         b[InRecord(4, field::Unknown2) + 5] ^= 1;
     },
     [](const Bytes&, const Bytes&) {
         return std::vector<Difference>{{Kind::Unshown, 1, {}, 0, 0, 0}, {Kind::Unshown, 4, {}, 0, 0, 0}};
     }},
    {"the_money_by_its_high_byte_alone", [](Bytes& b) { b[kMoneyOffset + 2] ^= 0x10; },
     [](const Bytes&, const Bytes& t) {
         // The low two bytes are read as a word and the third counts 65536 each. 123456 is
         // 0x01E240; flipping 0x10 in the high byte gives 0x11E240, which is 1172032, though the
         // low word is the same on both sides.
         return std::vector<Difference>{
             {Kind::Money, 0, {}, 0, ReadUInt16LE(t, kMoneyOffset) + 65536 * t[kMoneyOffset + 2],
              123'456}};
     }},
    {"the_money_in_all_three_bytes", [](Bytes& b) { std::ranges::copy(MoneyToBytes(16'777'215), b.begin() + kMoneyOffset); },
     [](const Bytes&, const Bytes&) { return std::vector<Difference>{{Kind::Money, 0, {}, 0, 16'777'215, 123'456}}; }},
    {"inventory_slots", [](Bytes& b) { b[kInventoryOffset + 31] ^= 0x81; b[kInventoryOffset + 4] ^= 1; },
     [](const Bytes& h, const Bytes& t) {
         // Offset 4 is slot 5 and offset 31 is slot 32, the last one. The later slot is changed
         // first, yet the rows come in slot order.
         return std::vector<Difference>{{Kind::Slot, 0, {}, 5, t[kInventoryOffset + 4], h[kInventoryOffset + 4]},
                                        {Kind::Slot, 0, {}, 32, t[kInventoryOffset + 31], h[kInventoryOffset + 31]}};
     }},
    {"in_the_windows_reading_order",
     [](Bytes& b) {
         // The changes are made in exactly the reverse of the wanted order, so the order of the
         // rows has to come from the sorting.
         b[kMoneyOffset] ^= 1;
         b[kInventoryOffset + 2] ^= 1;
         b[InRecord(2, field::Atk)] ^= 1;
         b[InRecord(1, field::Tail)] ^= 1;
         b[InRecord(1, field::HeldItem2)] ^= 1;
         b[InRecord(1, field::Def)] ^= 1;
         b[InRecord(1, field::MDefR)] ^= 1;
         b[InRecord(1, field::Status)] ^= 1;
         b[InRecord(1, field::HPL)] ^= 1;
     },
     [](const Bytes& h, const Bytes& t) {
         const CharRecord m1h = RecordIn(h, 1), m1t = RecordIn(t, 1);
         // Member 1's fields come first in page order, then its unshown bytes, then member 2, the
         // inventory and last the money. HeldItem2 ends the page, so the unshown row follows it
         // directly.
         return std::vector<Difference>{
             {Kind::Field, 1, Field::HPL, 0, m1t.HPL, m1h.HPL},
             {Kind::Field, 1, Field::Status, 0, m1t.Status, m1h.Status},
             {Kind::Field, 1, Field::MDefR, 0, m1t.MDefR, m1h.MDefR},
             {Kind::Field, 1, Field::Def, 0, m1t.Def, m1h.Def},
             {Kind::Field, 1, Field::HeldItem2, 0, m1t.HeldItem2, m1h.HeldItem2},
             {Kind::Unshown, 1, {}, 0, 0, 0},
             {Kind::Field, 2, Field::Atk, 0, RecordIn(t, 2).Atk, RecordIn(h, 2).Atk},
             {Kind::Slot, 0, {}, 3, t[kInventoryOffset + 2], h[kInventoryOffset + 2]},
             {Kind::Money, 0, {}, 0, 123'456 ^ 1, 123'456}};
     }},
    {"bytes_outside_the_regions", [](Bytes& b) { b[0] ^= 1; b[95] ^= 1; b[256] ^= 1; b[599] ^= 1; },
     [](const Bytes&, const Bytes&) { return std::vector<Difference>{}; }},
};

class Comparing : public testing::TestWithParam<Case> {};

// The rows must split the differing bytes between them: no byte belongs to two rows and none is
// left out. The test takes them first not at all, then all together, then one at a time.
TEST_P(Comparing, ListsEachValueThatDiffersUntakenAndTakesExactlyItsBytes) {
    const Bytes here = Here();
    Bytes there = here;
    GetParam().change(there);
    const std::vector<ValueChoice> choices = Compared(RegionsIn(there), RegionsIn(here));
    const std::vector<Difference> want = GetParam().want(here, there);
    // Fatal, because the loop below indexes both lists by the same number.
    ASSERT_EQ(choices.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(choices[i].row.difference, want[i]) << "row " << i << ": " << Describe(choices[i].row.difference);
        EXPECT_FALSE(choices[i].take) << "row " << i << " starts unchecked";
    }

    // Nothing taken changes nothing; everything taken is the other file's
    // regions, and each row taken alone changes only its own bytes.
    EXPECT_EQ(ApplyChoices(RegionsIn(there), RegionsIn(here), choices), RegionsIn(here));
    std::vector<ValueChoice> all = choices;
    for (ValueChoice& c : all) c.take = true;
    // Taking every row has to leave no difference in the regions. Bytes outside them may still
    // differ from the other file, and Changed passes over those.
    EXPECT_EQ(Changed(WithRegions(here, ApplyChoices(RegionsIn(there), RegionsIn(here), all)), there),
              std::set<std::size_t>{});
    std::set<std::size_t> covered;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Each round starts from the untaken list, so only row i is on and no earlier round
        // carries over.
        std::vector<ValueChoice> one = choices;
        one[i].take = true;
        const Bytes taken = WithRegions(here, ApplyChoices(RegionsIn(there), RegionsIn(here), one));
        const std::set<std::size_t> changed = Changed(here, taken);
        EXPECT_FALSE(changed.empty()) << "row " << i << " takes something";
        for (std::size_t offset : changed) {
            // The insert fails when an earlier row already took this offset, which is how an
            // overlap between two rows shows up.
            EXPECT_TRUE(covered.insert(offset).second) << "row " << i << " takes offset " << offset << " again";
        }
        // The taken value is no longer a difference; the others still are.
        const std::vector<ValueChoice> after = Compared(RegionsIn(there), RegionsIn(taken));
        // The window now holds the taken value, so comparing again must drop one row and no more.
        EXPECT_EQ(after.size(), choices.size() - 1) << "row " << i;
    }
    // With the check for overlaps above, this makes the split complete. When the files hold the
    // same values both sets are empty and the loop never ran.
    EXPECT_EQ(covered, Changed(here, there)) << "the rows together take every byte that differs";
}

INSTANTIATE_TEST_SUITE_P(Cases, Comparing, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Comparison, TakesDefAndTheMoneyAndNothingElse) {
    const Bytes here = Here();
    Bytes there = here;
    there[InRecord(1, field::Def)] = 99;
    there[InRecord(1, field::Atk)] = 98;
    there[InRecord(2, field::Def)] = 97;
    there[InRecord(1, field::Unknown1)] ^= 1;
    there[kInventoryOffset] ^= 1;
    std::ranges::copy(MoneyToBytes(654'321), there.begin() + kMoneyOffset);
    std::vector<ValueChoice> choices = Compared(RegionsIn(there), RegionsIn(here));
    // The six rows are member 1's Atk, Def and unshown bytes, member 2's Def, slot 1 and the
    // money. This needs the generated bytes to differ from 99, 98 and 97.
    ASSERT_EQ(choices.size(), 6u);
    for (ValueChoice& c : choices) {
        // The member has to be checked as well as the field, since member 2's Def is also a row
        // and must stay untaken.
        c.take = (c.row.difference.kind == Kind::Field && c.row.difference.member == 1 && c.row.difference.field == Field::Def) ||
                 c.row.difference.kind == Kind::Money;
    }
    // Built from the window's bytes with just the two taken values laid over them, so any other
    // byte that came along would make the regions unequal.
    Bytes want = here;
    want[InRecord(1, field::Def)] = 99;
    std::ranges::copy(MoneyToBytes(654'321), want.begin() + kMoneyOffset);
    EXPECT_EQ(ApplyChoices(RegionsIn(there), RegionsIn(here), choices), RegionsIn(want));
}

TEST(Comparison, AWholeBlockIsTakenAtOnceAndLeftAgain) {
    const Bytes here = Here();
    Bytes there = here;
    there[InRecord(2, field::HPL)] ^= 1;
    there[InRecord(2, field::Def)] ^= 1;
    there[InRecord(2, field::Tail)] ^= 1;
    there[InRecord(3, field::Def)] ^= 1;
    there[kInventoryOffset] ^= 1;
    there[kInventoryOffset + 9] ^= 1;
    there[kMoneyOffset] ^= 1;
    std::vector<ValueChoice> choices = Compared(RegionsIn(there), RegionsIn(here));
    // The indexes used below rest on this order: 0 to 2 are member 2's HPL, Def and unshown bytes,
    // 3 is member 3's Def, 4 and 5 are slots 1 and 10, and 6 is the money.
    ASSERT_EQ(choices.size(), 7u);
    // Captures the list by reference, so each call shows the marks as they stand after the latest
    // toggle.
    const auto taken = [&choices] {
        std::vector<bool> t;
        for (const ValueChoice& c : choices) t.push_back(c.take);
        return t;
    };
    const std::vector<bool> none(7, false);

    // Member 2 from its second row: its two fields and its unshown bytes.
    ToggleBlock(choices, 1);
    // Row 0 comes on as well, though the toggle started at row 1: a block reaches both ways from
    // the row given.
    EXPECT_EQ(taken(), (std::vector<bool>{true, true, true, false, false, false, false}));
    // Taking the whole member carries it: member 2 is then the other file's.
    const Regions carried = ApplyChoices(RegionsIn(there), RegionsIn(here), choices);
    EXPECT_EQ(RecordIn(WithRegions(here, carried), 2), RecordIn(there, 2));
    EXPECT_EQ(RecordIn(WithRegions(here, carried), 3), RecordIn(here, 3));
    // Bit 1 stands for member 2, as bit 0 is member 1. Members 1 and 4 are the same in both files
    // and do not count as carried, although they match the other file too.
    EXPECT_EQ(MembersCarried(RegionsIn(there), RegionsIn(here), carried), WholeMembers{0b0010})
        << "member 2 is carried whole, as a paste carries it";
    choices[2].take = false;  // its unshown bytes left
    // One unshown byte now differs from the other file's member 2, which is enough to stop it
    // counting as whole.
    EXPECT_EQ(MembersCarried(RegionsIn(there), RegionsIn(here), ApplyChoices(RegionsIn(there), RegionsIn(here), choices)),
              WholeMembers{}) << "a member taken in part is no member carried";
    // The block must be full again before the next toggle: a block taken in part is filled up, and
    // only a full one is cleared.
    choices[2].take = true;
    ToggleBlock(choices, 0);
    EXPECT_EQ(taken(), none) << "all taken: the block is left again";

    // One row of the inventory taken by hand; the block takes the rest.
    choices[5].take = true;
    ToggleBlock(choices, 4);
    EXPECT_EQ(taken(), (std::vector<bool>{false, false, false, false, true, true, false}));
    // Slots 1 and 10 were the only ones that differed, so taking both makes the whole inventory
    // equal to the other file's.
    EXPECT_EQ(ApplyChoices(RegionsIn(there), RegionsIn(here), choices).inventory, RegionsIn(there).inventory);
    ToggleBlock(choices, 5);
    EXPECT_EQ(taken(), none);

    // The money is a block of its own.
    ToggleBlock(choices, 6);
    EXPECT_EQ(taken(), (std::vector<bool>{false, false, false, false, false, false, true}));
    // Member 3 has a single row, so its block is that row alone. Index 7 is one past the last row
    // and gives an empty list, not a failure.
    EXPECT_EQ(SameBlock(choices, 3), std::vector<std::size_t>{3});
    EXPECT_TRUE(SameBlock(choices, 7).empty()) << "no such row";
}

// The other file, in memory: each refusal of a load, and never a write.
struct Refusal {
    const char* name;
    // Puts something at the path that a load has to refuse, or leaves the path empty for the
    // missing file.
    std::function<void(test::MemoryFiles&, const fs::path&)> put;
    FailureKind kind;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class ReadingTheOtherFile : public testing::TestWithParam<Refusal> {};

TEST_P(ReadingTheOtherFile, RefusesAsALoadDoesAndWritesNothing) {
    test::MemoryFiles files;
    const fs::path path = "other.st2";
    GetParam().put(files, path);
    const OtherFile other = ReadOtherFile(files, path);
    EXPECT_EQ(other.outcome.result, FileOutcome::Result::Refused) << other.outcome;
    EXPECT_EQ(other.outcome.failure.kind, GetParam().kind) << other.outcome;
    // A refused read hands back regions in their default state, never a part of what it read.
    EXPECT_EQ(other.regions, Regions{});
    EXPECT_TRUE(files.Writes().empty());
    // The refusal paths must close whatever they opened, too.
    EXPECT_EQ(files.OpenHandles(), 0);

    // The same path read by a load is refused alike.
    PartyData data = test::Marked();
    const PartyData before = data;
    std::optional<SeenFile> seen;
    const FileOutcome loaded = LoadState(files, path, data, seen);
    // Compares the whole failure and not just its kind, so the two ways of reading can't drift
    // apart in what they report.
    EXPECT_EQ(loaded.failure, other.outcome.failure);
    EXPECT_EQ(data, before);
}

// The smallest file that loads has 529 bytes, enough to reach the party's last byte at 528, so 528
// bytes are one too few.
const Refusal kRefusals[] = {
    {"a_100_byte_file", [](test::MemoryFiles& f, const fs::path& p) { f.Put(p, Bytes(100, 7)); }, FailureKind::TooShort},
    {"one_byte_short", [](test::MemoryFiles& f, const fs::path& p) { f.Put(p, test::MakeStateBytes(528)); },
     FailureKind::TooShort},
    {"a_folder", [](test::MemoryFiles& f, const fs::path& p) { f.Put(p, {}, FileKind::Folder); }, FailureKind::Folder},
    {"a_fifo", [](test::MemoryFiles& f, const fs::path& p) { f.Put(p, {}, FileKind::Pipe); }, FailureKind::Pipe},
    {"missing", [](test::MemoryFiles&, const fs::path&) {}, FailureKind::NotFound},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadingTheOtherFile, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// A plain test can share the fixture's name because the parameterised suite is registered with its
// Cases/ prefix.
TEST(ReadingTheOtherFile, ReadsTheRegionsOnceAndClosesTheFile) {
    test::MemoryFiles files;
    const Bytes bytes = test::MakeStateBytes(700, 3);
    files.Put("other.st5", bytes);
    const OtherFile other = ReadOtherFile(files, "other.st5");
    ASSERT_TRUE(other.outcome) << other.outcome;
    EXPECT_EQ(other.regions, RegionsIn(bytes));
    EXPECT_TRUE(files.Writes().empty());
    EXPECT_EQ(files.OpenHandles(), 0);
    EXPECT_EQ(files.BytesAt("other.st5"), bytes);
}

#if !defined(_WIN32)
// A real file: its bytes and its times stay as they were, the time it was
// last read included (a read would set it under relatime, the time being
// older than the modification's).
TEST(ReadingTheOtherFile, LeavesARealFilesBytesAndTimesAlone) {
    test::ScratchDir dir;
    const Bytes bytes = test::MakeStateBytes(800, 5);
    const fs::path path = dir.File("slot before the boss.st3", bytes);
    // utimensat takes the access time first and the modification time second. The nanoseconds are
    // not zero, so that the comparison of that part below means something.
    const timespec times[2] = {{1'600'000'000, 0}, {1'700'000'000, 123'000'000}};  // read, modified
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    struct stat before {};
    // The times are read back instead of taken from the array: the file system may store them more
    // coarsely, and the change time can't be set by the call above.
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    SystemFiles files;
    const OtherFile other = ReadOtherFile(files, path);
    ASSERT_TRUE(other.outcome) << other.outcome;
    EXPECT_EQ(other.regions, RegionsIn(bytes));

    struct stat after {};
    // Must come before the bytes are read back below, since that read is an ordinary one and may
    // itself move the access time.
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(test::ReadBytes(path), bytes);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // Setting a file's times moves its change time, so this would also catch a read that put the
    // old access time back afterwards.
    EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    // Whole seconds are enough: a read that counted would set the present time, far from the old
    // one given above.
    EXPECT_EQ(after.st_atim.tv_sec, before.st_atim.tv_sec) << "the read left the time it was last read";
}
#endif

}  // namespace
}  // namespace quiltmere
