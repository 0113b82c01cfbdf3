// The player's choices value by value: they start as Merge would take the
// values, applying them takes exactly the checked values from the other
// side (a member's unshown bytes together), and they follow the window's
// reading order.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "StateFixture.h"
#include "ValueChoices.h"

namespace quiltmere {
namespace {

using test::Bytes;
using test::RegionsIn;

std::size_t InRecord(int member, std::size_t offset) { return kPartyOffset + (member - 1) * kRecordSize + offset; }

// Member 1's Atk edited here, its Def and slot 3 changed there, the money
// changed on both sides, and member 3's unshown bytes changed there.
struct Sides {
    Bytes base = test::MakeStateBytes(600, 11);
    Bytes here = base, file = base;
    Sides() {
        here[InRecord(1, field::Atk)] ^= 0x01;
        file[InRecord(1, field::Def)] ^= 0x02;
        file[kInventoryOffset + 2] ^= 0x04;
        here[kMoneyOffset] ^= 0x01;
        file[kMoneyOffset] ^= 0x02;
        file[InRecord(3, field::Unknown1)] ^= 0x08;
        file[InRecord(3, field::Tail) + 4] ^= 0x08;
    }
};

TEST(ValueChoices, StartAsMergeWouldAndApplyToWhatMergeMakes) {
    const Sides s;
    const auto choices = ChoicesAsMergeWould(RegionsIn(s.base), RegionsIn(s.file), RegionsIn(s.here));
    ASSERT_EQ(choices.size(), 5u);
    for (const ValueChoice& c : choices) {
        EXPECT_EQ(c.take, !c.row.edited && !c.row.conflict);
        const bool mine = c.row.difference.field == Field::Atk || c.row.difference.kind == Difference::Kind::Money;
        EXPECT_EQ(c.row.edited, mine);
    }
    EXPECT_EQ(ApplyChoices(RegionsIn(s.file), RegionsIn(s.here), choices),
              Merge(RegionsIn(s.base), RegionsIn(s.file), RegionsIn(s.here)).regions);
}

TEST(ValueChoices, ApplyTakesExactlyTheCheckedValues) {
    const Sides s;
    auto choices = ChoicesBetween(RegionsIn(s.file), RegionsIn(s.here));
    ASSERT_EQ(choices.size(), 5u);
    for (const ValueChoice& c : choices) EXPECT_FALSE(c.take);
    EXPECT_EQ(ApplyChoices(RegionsIn(s.file), RegionsIn(s.here), choices), RegionsIn(s.here)) << "nothing checked";

    Bytes want = s.here;
    for (ValueChoice& c : choices) {
        const Difference& d = c.row.difference;
        if (d.field == Field::Atk || d.kind == Difference::Kind::Unshown) c.take = true;
    }
    want[InRecord(1, field::Atk)] = s.file[InRecord(1, field::Atk)];
    want[InRecord(3, field::Unknown1)] = s.file[InRecord(3, field::Unknown1)];
    want[InRecord(3, field::Tail) + 4] = s.file[InRecord(3, field::Tail) + 4];
    EXPECT_EQ(ApplyChoices(RegionsIn(s.file), RegionsIn(s.here), choices), RegionsIn(want))
        << "Atk and both unshown bytes of member 3, and nothing else";

    for (ValueChoice& c : choices) c.take = true;
    EXPECT_EQ(ApplyChoices(RegionsIn(s.file), RegionsIn(s.here), choices), RegionsIn(s.file)) << "everything";
}

TEST(ValueChoices, FollowTheReadingOrder) {
    Bytes a = test::MakeStateBytes(600, 12), b = a;
    for (std::size_t at : {InRecord(2, field::HPL), InRecord(1, field::Def), InRecord(1, field::Tail),
                           InRecord(1, field::MDefL), InRecord(1, field::HPR), kInventoryOffset + 4,
                           std::size_t{kMoneyOffset}}) {
        b[at] ^= 0x01;
    }
    auto choices = ChoicesBetween(RegionsIn(a), RegionsIn(b));
    // Member 1's page, top to bottom and left to right, as a window might
    // name its fields.
    constexpr std::array<Field, 4> order{Field::HPR, Field::MDefL, Field::Def, Field::HPL};
    SortInReadingOrder(choices, order);
    std::vector<std::string> got;
    for (const ValueChoice& c : choices) {
        const Difference& d = c.row.difference;
        got.push_back(std::to_string(d.member) + ":" + std::string(d.kind == Difference::Kind::Field ? FieldName(d.field) : "") + ":" + std::to_string(d.slot) + ":" +
                      std::to_string(static_cast<int>(d.kind)));
    }
    EXPECT_EQ(got, (std::vector<std::string>{"1:HPR:0:0", "1:MDefL:0:0", "1:Def:0:0", "1::0:1", "2:HPL:0:0", "0::5:2",
                                             "0::0:3"}));
}

}  // namespace
}  // namespace quiltmere
