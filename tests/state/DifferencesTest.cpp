// The field-by-field differences between a file's regions and the editor's:
// each kind of field is found under its member and name with both values,
// bytes that no control shows count once per member, and bytes outside the
// regions are no difference at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Differences.h"
#include "ValuePlaces.h"
#include "LittleEndian.h"
#include "MoneyCodec.h"
#include "StateFixture.h"

namespace quiltmere {
namespace {

using test::Bytes;
using test::RecordIn;
using test::RegionsIn;
using Kind = Difference::Kind;

// A record is 68 bytes long, offsets 0 to 67, so member 3 starts 136 bytes after member 1.
std::size_t InRecord(int member, std::size_t offset) { return kPartyOffset + (member - 1) * kRecordSize + offset; }

struct Case {
    const char* name;
    std::function<void(Bytes&)> change;  // turns the file's bytes into the editor's
    // Gets only the file's bytes. The editor's values are therefore written out as numbers or
    // worked out again from the change.
    std::function<std::vector<Difference>(const Bytes& file)> want;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// In each wanted Difference the file's value comes before the editor's. A case that writes a fixed
// number, such as 200 for Atk, needs the generated byte to be something else.
const Case kCases[] = {
    {"nothing", [](Bytes&) {}, [](const Bytes&) { return std::vector<Difference>{}; }},
    {"byte_field_of_member_2", [](Bytes& b) { b[InRecord(2, field::Atk)] = 200; },
     [](const Bytes& f) { return std::vector<Difference>{{Kind::Field, 2, Field::Atk, 0, RecordIn(f, 2).Atk, 200}}; }},
    {"signed_word_field", [](Bytes& b) { WriteInt16LE(b, InRecord(1, field::HPR), -2); },
     [](const Bytes& f) { return std::vector<Difference>{{Kind::Field, 1, Field::HPR, 0, RecordIn(f, 1).HPR, -2}}; }},
    {"high_byte_of_a_word", [](Bytes& b) { b[InRecord(3, field::MPL) + 1] ^= 0x01; },
     [](const Bytes& f) {
         // Makes the same change on a copy and decodes it, so the expected word gets its sign and
         // byte order from the record reader and not from arithmetic here.
         Bytes h = f;
         h[InRecord(3, field::MPL) + 1] ^= 0x01;
         return std::vector<Difference>{{Kind::Field, 3, Field::MPL, 0, RecordIn(f, 3).MPL, RecordIn(h, 3).MPL}};
     }},
    {"held_item_and_status", [](Bytes& b) { b[InRecord(4, field::HeldItem2)] = 23; b[InRecord(4, field::Status)] = 7; },
     [](const Bytes& f) {
         // The held item is changed first but Status is listed first: the list follows the fields,
         // not the order of the writes.
         return std::vector<Difference>{{Kind::Field, 4, Field::Status, 0, RecordIn(f, 4).Status, 7},
                                        {Kind::Field, 4, Field::HeldItem2, 0, RecordIn(f, 4).HeldItem2, 23}};
     }},
    {"unshown_bytes_count_once", [](Bytes& b) { b[InRecord(3, field::Unknown1)] ^= 1; b[InRecord(3, field::Tail) + 18] ^= 1; },
     [](const Bytes&) { return std::vector<Difference>{{Kind::Unshown, 3, {}, 0, 0, 0}}; }},
    {"last_slot", [](Bytes& b) { b[kInventoryOffset + 31] = 24; },
     [](const Bytes& f) { return std::vector<Difference>{{Kind::Slot, 0, {}, 32, f[kInventoryOffset + 31], 24}}; }},
    {"money", [](Bytes& b) { std::ranges::copy(MoneyToBytes(16'777'215), b.begin() + kMoneyOffset); },
     [](const Bytes&) { return std::vector<Difference>{{Kind::Money, 0, {}, 0, 123'456, 16'777'215}}; }},
    {"members_then_slots_then_money",
     [](Bytes& b) {
         // Changed from last to first, so that the wanted order can't come from the order of the
         // changes.
         b[kMoneyOffset] ^= 1;
         b[kInventoryOffset] ^= 1;
         b[InRecord(4, field::Def)] ^= 1;
         b[InRecord(1, field::MDefR)] ^= 1;
     },
     [](const Bytes& f) {
         // Each change flips the lowest bit of the lowest byte, so the same flip on the decoded
         // number gives the editor's value: the money goes from 123456 to 123457.
         return std::vector<Difference>{{Kind::Field, 1, Field::MDefR, 0, RecordIn(f, 1).MDefR, RecordIn(f, 1).MDefR ^ 1},
                                        {Kind::Field, 4, Field::Def, 0, RecordIn(f, 4).Def, RecordIn(f, 4).Def ^ 1},
                                        {Kind::Slot, 0, {}, 1, f[kInventoryOffset], f[kInventoryOffset] ^ 1},
                                        {Kind::Money, 0, {}, 0, 123'456, 123'456 ^ 1}};
     }},
    {"bytes_outside_the_regions", [](Bytes& b) { b[27] ^= 1; b[256] ^= 1; b[529] ^= 1; },
     [](const Bytes&) { return std::vector<Difference>{}; }},
};

class Differing : public testing::TestWithParam<Case> {};

TEST_P(Differing, NamesEachFieldWithBothValues) {
    Bytes file = test::MakeStateBytes(600, 9);
    // Fixes the file's money at the amount the money cases expect on the file's side.
    std::ranges::copy(MoneyToBytes(123'456), file.begin() + kMoneyOffset);
    Bytes here = file;
    GetParam().change(here);
    // The file goes first and the editor second, which decides what lands in `inFile` and what in
    // `here`.
    const std::vector<Difference> got = Differences(RegionsIn(file), RegionsIn(here));
    const std::vector<Difference> want = GetParam().want(file);
    // Fatal, so the loop never reads past the end of a list that came out too short.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i], want[i]) << "difference " << i << ": kind " << int(got[i].kind) << ", member "
                                   << got[i].member << ", field " << FieldName(got[i].field) << ", slot " << got[i].slot
                                   << ", " << got[i].inFile << " in the file, " << got[i].here << " here";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Differing, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The bytes that no control shows, one by one: where in the record, and
// what each side holds; the shown fields between them are no part of them.
TEST(UnshownBytes, EachDifferingByteWithItsPlaceInTheRecordAndBothSides) {
    const Bytes file = test::MakeStateBytes(600, 9);
    Bytes here = file;
    here[InRecord(2, field::Unknown1)] ^= 0x5A;          // the record's byte 1
    here[InRecord(2, field::Unknown1 + 8)] ^= 0x01;      // 9, the last of the nine
    here[InRecord(2, field::Tail + 18)] ^= 0xFF;         // 67, the record's last byte
    here[InRecord(2, field::Atk)] ^= 0x01;               // shown: not counted
    here[InRecord(3, field::Unknown3)] ^= 0x01;          // another member's
    const Regions a = RegionsIn(file);
    const Regions b = RegionsIn(here);
    // The place is found from a Difference made by hand. Its values are zero, as in any row of
    // unshown bytes, so the bytes have to be looked up in the two regions.
    const std::vector<ByteDifference> got = DifferingBytes(PlaceOf({Kind::Unshown, 2, {}, 0, 0, 0}), a, b);
    // The offset counts from the start of member 2's record, not of the file, and the file's byte
    // goes before the editor's.
    const auto at = [&](std::size_t offset) {
        return ByteDifference{offset, file[InRecord(2, offset)], here[InRecord(2, offset)]};
    };
    // The offsets come in rising order. Atk changed as well but has a control of its own, so it is
    // missing here.
    EXPECT_EQ(got, (std::vector<ByteDifference>{at(1), at(9), at(67)}));
    // Unknown3 starts at the record's byte 41. Member 2's three changes must not show up under
    // member 3.
    EXPECT_EQ(DifferingBytes(PlaceOf({Kind::Unshown, 3, {}, 0, 0, 0}), a, b),
              (std::vector<ByteDifference>{{41, file[InRecord(3, 41)], here[InRecord(3, 41)]}}));
    // A member without a change gives an empty list, even though its neighbour has several.
    EXPECT_TRUE(DifferingBytes(PlaceOf({Kind::Unshown, 1, {}, 0, 0, 0}), a, b).empty());
}

}  // namespace
}  // namespace quiltmere
