// The three-way merge, value by value: for each kind of value the file holds,
// an edit made only here stays, a change made only in the file comes in, the
// same change on both sides is that value, and different changes on both
// sides keep the edit and count as a conflict. Nothing else moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "LittleEndian.h"
#include "Merge.h"
#include "MoneyCodec.h"
#include "StateFixture.h"

namespace quiltmere {
namespace {

using test::Bytes;
using test::RegionsIn;

std::size_t InRecord(int member, std::size_t offset) { return kPartyOffset + (member - 1) * kRecordSize + offset; }

void PutByte(Bytes& b, std::size_t at, std::int32_t v) { b[at] = static_cast<std::uint8_t>(v); }

// One kind of value: where it lives, and three values of it: the base's and
// two others.
struct ValueKind {
    const char* name;
    std::function<void(Bytes&, std::int32_t)> put;
    std::array<std::int32_t, 3> values;
    Difference named;  // how a difference names it, without the values
};

const ValueKind kKinds[] = {
    {"byte_box", [](Bytes& b, std::int32_t v) { PutByte(b, InRecord(2, field::Atk), v); }, {34, 77, 90},
     {Difference::Kind::Field, 2, Field::Atk, 0, 0, 0}},
    {"word_box", [](Bytes& b, std::int32_t v) { WriteInt16LE(std::span(b).subspan(InRecord(3, field::HPR)), 0, static_cast<std::int16_t>(v)); },
     {-5, 300, 999}, {Difference::Kind::Field, 3, Field::HPR, 0, 0, 0}},
    {"check_box", [](Bytes& b, std::int32_t v) { PutByte(b, InRecord(1, field::Status), v); }, {0, 1, 4},
     {Difference::Kind::Field, 1, Field::Status, 0, 0, 0}},
    {"held_item", [](Bytes& b, std::int32_t v) { PutByte(b, InRecord(4, field::HeldItem1), v); }, {17, 23, 24},
     {Difference::Kind::Field, 4, Field::HeldItem1, 0, 0, 0}},
    {"slot", [](Bytes& b, std::int32_t v) { PutByte(b, kInventoryOffset + 31, v); }, {40, 24, 99},
     {Difference::Kind::Slot, 0, {}, 32, 0, 0}},
    {"money", [](Bytes& b, std::int32_t v) { std::ranges::copy(MoneyToBytes(static_cast<std::uint32_t>(v)), b.begin() + kMoneyOffset); },
     {123'456, 999, 16'777'215}, {Difference::Kind::Money, 0, {}, 0, 0, 0}},
    {"unshown_byte", [](Bytes& b, std::int32_t v) { PutByte(b, InRecord(2, field::Tail) + 5, v); }, {0x41, 0x80, 0},
     {Difference::Kind::Unshown, 2, {}, 0, 0, 0}},
};

// Which of the three values each side holds, and what the merge makes.
struct Rule {
    const char* name;
    int here, file;  // index into ValueKind::values
    int merged;
    std::size_t changedThere, kept, conflicts;
};

const Rule kRules[] = {
    {"edited_here_only", 1, 0, 1, 0, 1, 0},
    {"changed_there_only", 0, 2, 2, 1, 0, 0},
    {"both_the_same", 1, 1, 1, 1, 0, 0},
    {"both_different", 1, 2, 1, 1, 1, 1},
};

void PrintTo(const ValueKind& k, std::ostream* os) { *os << k.name; }
void PrintTo(const Rule& r, std::ostream* os) { *os << r.name; }

class MergeRule : public testing::TestWithParam<std::tuple<ValueKind, Rule>> {};

TEST_P(MergeRule, TakesTheRightSideAndCounts) {
    const auto& [kind, rule] = GetParam();
    Bytes base = test::MakeStateBytes(600, 3);
    kind.put(base, kind.values[0]);
    Bytes here = base, file = base, want = base;
    kind.put(here, kind.values[rule.here]);
    kind.put(file, kind.values[rule.file]);
    kind.put(want, kind.values[rule.merged]);

    const Merged merged = Merge(RegionsIn(base), RegionsIn(file), RegionsIn(here));
    EXPECT_TRUE(merged.regions == RegionsIn(want)) << "every other value stays as all three hold it";
    EXPECT_EQ(merged.changedThere, rule.changedThere);
    EXPECT_EQ(merged.kept, rule.kept);
    EXPECT_EQ(merged.conflicts, rule.conflicts);

    // The list of what differs between the file and the window, with the
    // base's value for a conflict.
    const std::vector<DifferenceRow> rows = DifferenceRows(RegionsIn(base), RegionsIn(file), RegionsIn(here));
    ASSERT_EQ(rows.size(), rule.here == rule.file ? 0u : 1u);
    if (rows.empty()) return;
    const Difference& d = rows[0].difference;
    EXPECT_EQ(d.kind, kind.named.kind);
    EXPECT_EQ(d.member, kind.named.member);
    EXPECT_EQ(d.field, kind.named.field);
    EXPECT_EQ(d.slot, kind.named.slot);
    EXPECT_EQ(rows[0].conflict, rule.conflicts == 1);
    const bool unshown = kind.named.kind == Difference::Kind::Unshown;
    EXPECT_EQ(rows[0].before, rows[0].conflict && !unshown ? kind.values[0] : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, MergeRule, testing::Combine(testing::ValuesIn(kKinds), testing::ValuesIn(kRules)),
                         [](const testing::TestParamInfo<std::tuple<ValueKind, Rule>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A whole new state from the emulator beside a few edits: each value is
// merged on its own, the file's changes come in around the edits.
TEST(MergeOfANewState, KeepsEachEditAndTakesInEverythingElse) {
    const Bytes base = test::MakeStateBytes(600, 3);
    Bytes file = test::MakeStateBytes(600, 4);  // nearly every value differs
    Bytes here = base;
    here[InRecord(1, field::Def)] = static_cast<std::uint8_t>(base[InRecord(1, field::Def)] ^ 0x10);  // also changed there
    file[InRecord(1, field::Def)] = static_cast<std::uint8_t>(base[InRecord(1, field::Def)] ^ 0x20);
    file[kInventoryOffset + 2] = base[kInventoryOffset + 2];  // not changed there
    here[kInventoryOffset + 2] = static_cast<std::uint8_t>(base[kInventoryOffset + 2] ^ 1);

    const Merged merged = Merge(RegionsIn(base), RegionsIn(file), RegionsIn(here));
    Bytes want = file;
    want[InRecord(1, field::Def)] = here[InRecord(1, field::Def)];
    want[kInventoryOffset + 2] = here[kInventoryOffset + 2];
    EXPECT_TRUE(merged.regions == RegionsIn(want));
    EXPECT_EQ(merged.changedThere, Differences(RegionsIn(base), RegionsIn(file)).size());
    EXPECT_GT(merged.changedThere, 100u);
    EXPECT_EQ(merged.kept, 2u);
    EXPECT_EQ(merged.conflicts, 1u);
}

// The bytes no control shows are one value per member: one changed here and
// another of the same member changed there are a conflict, and the window's
// bytes stay together, never a mix of both sides.
TEST(MergeOfUnshownBytes, TakesThemAsOneValuePerMember) {
    Bytes base = test::MakeStateBytes(600, 5);
    Bytes here = base, file = base;
    here[InRecord(3, field::Unknown1)] ^= 0x01;
    file[InRecord(3, field::Tail) + 18] ^= 0x02;

    const Merged merged = Merge(RegionsIn(base), RegionsIn(file), RegionsIn(here));
    Bytes want = file;
    std::copy_n(here.begin() + static_cast<std::ptrdiff_t>(InRecord(3, 0)), kRecordSize,
                want.begin() + static_cast<std::ptrdiff_t>(InRecord(3, 0)));
    EXPECT_TRUE(merged.regions == RegionsIn(want)) << test::Differences(want, base);
    EXPECT_EQ(merged.kept, 1u) << "the member's unshown bytes, counted once";
    EXPECT_EQ(merged.conflicts, 1u);
    const std::vector<DifferenceRow> rows = DifferenceRows(RegionsIn(base), RegionsIn(file), RegionsIn(here));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].conflict);
}

// A pasted member is the player's edit of the whole record: where the file
// changed that member too, every difference in it is a conflict and the
// pasted record stays whole; where it did not, the paste stays as well.
TEST(MergeOfAPastedMember, KeepsTheRecordWhole) {
    Bytes base = test::MakeStateBytes(600, 6);
    // A 16-bit value among the unshown bytes: 0x0100 here before, pasted as
    // 0x0101, and 0x0200 in the file.
    base[InRecord(2, field::Tail)] = 0x00, base[InRecord(2, field::Tail) + 1] = 0x01;
    Bytes here = base, file = base;
    here[InRecord(2, field::Tail)] = 0x01;
    here[InRecord(2, field::Atk)] ^= 0x20;
    file[InRecord(2, field::Tail) + 1] = 0x02;
    file[InRecord(2, field::Def)] ^= 0x10;  // a field the paste left as it was
    file[InRecord(4, field::Def)] ^= 0x10;  // another member, which comes in
    WholeMembers pasted;
    pasted.set(1);

    const Merged merged = Merge(RegionsIn(base), RegionsIn(file), RegionsIn(here), pasted);
    EXPECT_TRUE(std::equal(here.begin() + static_cast<std::ptrdiff_t>(InRecord(2, 0)),
                           here.begin() + static_cast<std::ptrdiff_t>(InRecord(2, kRecordSize)),
                           merged.regions.party.begin() + static_cast<std::ptrdiff_t>(InRecord(2, 0) - kPartyOffset)))
        << "the pasted record, whole";
    EXPECT_EQ(merged.regions.party[InRecord(4, field::Def) - kPartyOffset], file[InRecord(4, field::Def)]);
    EXPECT_EQ(merged.conflicts, merged.kept) << "every difference in the member is a conflict";
    EXPECT_EQ(merged.kept, 3u) << "Atk, Def and the unshown bytes";

    // Byte by byte, the same paste would have made 0x0201 without a
    // conflict; merged as fields, Def would have come in.
    const Merged loose = Merge(RegionsIn(base), RegionsIn(file), RegionsIn(here));
    EXPECT_EQ(loose.regions.party[InRecord(2, field::Def) - kPartyOffset], file[InRecord(2, field::Def)]);

    // A file that left the member alone: the paste stays, no conflict.
    const Merged untouched = Merge(RegionsIn(base), RegionsIn(base), RegionsIn(here), pasted);
    EXPECT_TRUE(untouched.regions == RegionsIn(here));
    EXPECT_EQ(untouched.conflicts, 0u);
}

}  // namespace
}  // namespace quiltmere
