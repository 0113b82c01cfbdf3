// A save that meets a failing disk: one of the three writes fails, writes
// short, the sync or the read-back fails, the bytes read back differ, the
// close fails, and the putting back fails as well. The file must end as it
// was (or the reason must say it may be partly saved), the edits must stay
// in memory, the reason must end with the system's words, and no write may
// land outside the three regions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FaultyFiles.h"
#include "MemoryFiles.h"
#include "StateFile.h"
#include "StateFixture.h"

namespace quiltmere {
namespace {

using test::Bytes;
using test::Call;
using test::Fault;
using test::FaultText;
using test::PlannedFault;
using Result = FileOutcome::Result;

const std::filesystem::path kPath = "slot.st0";
constexpr double kMoney = 4321;  // stored as E1 10 00

struct FaultCase {
    const char* name;
    std::vector<PlannedFault> plan;
    Result result;
    std::string reasonEnd;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// Reads 1 and 2 of a save are the roll-back copy and the read-back; writes
// 1, 2 and 3 are the party, the inventory and the money, unless one is cut
// short, and the putting back writes after them.
const FaultCase kFaults[] = {
    {"party_write_fails", {{Call::Write, 1, Fault::Fail}}, Result::PutBack, FaultText(Call::Write, 1)},
    {"inventory_write_fails", {{Call::Write, 2, Fault::Fail}}, Result::PutBack, FaultText(Call::Write, 2)},
    {"money_write_fails", {{Call::Write, 3, Fault::Fail}}, Result::PutBack, FaultText(Call::Write, 3)},
    {"party_written_short_then_disk_full", {{Call::Write, 1, Fault::Short}, {Call::Write, 2, Fault::Fail}},
     Result::PutBack, FaultText(Call::Write, 2)},
    {"inventory_written_short_then_disk_full", {{Call::Write, 2, Fault::Short}, {Call::Write, 3, Fault::Fail}},
     Result::PutBack, FaultText(Call::Write, 3)},
    {"money_written_short_then_disk_full", {{Call::Write, 3, Fault::Short}, {Call::Write, 4, Fault::Fail}},
     Result::PutBack, FaultText(Call::Write, 4)},
    {"sync_fails", {{Call::Sync, 1, Fault::Fail}}, Result::PutBack, FaultText(Call::Sync, 1)},
    {"read_back_fails", {{Call::Read, 2, Fault::Fail}}, Result::PutBack, FaultText(Call::Read, 2)},
    {"read_back_differs", {{Call::Read, 2, Fault::Corrupt}}, Result::PutBack, "did not hold what was written"},
    {"close_fails", {{Call::Close, 1, Fault::Fail}}, Result::PutBack, FaultText(Call::Close, 1)},
    {"roll_back_write_fails_too", {{Call::Write, 2, Fault::Fail}, {Call::Write, 3, Fault::Fail}},
     Result::MayBePartlySaved, FaultText(Call::Write, 3)},
    {"roll_back_sync_fails_too", {{Call::Write, 1, Fault::Fail}, {Call::Sync, 1, Fault::Fail}},
     Result::MayBePartlySaved, FaultText(Call::Sync, 1)},
    {"roll_back_after_failed_close_fails_too", {{Call::Close, 1, Fault::Fail}, {Call::Write, 4, Fault::Fail}},
     Result::MayBePartlySaved, FaultText(Call::Write, 4)},
    // Short calls that the next call completes are no failure.
    {"short_writes_completed", {{Call::Write, 1, Fault::Short}, {Call::Write, 3, Fault::Short}, {Call::Write, 5, Fault::Short}},
     Result::Done, ""},
    {"short_reads_completed", {{Call::Read, 1, Fault::Short}, {Call::Read, 3, Fault::Short}}, Result::Done, ""},
};

bool InOneRegion(const test::WriteSpan& write) {
    const auto within = [&](std::size_t start, std::size_t size) {
        return write.offset >= start && write.offset + write.size <= start + size;
    };
    return within(kMoneyOffset, kMoneySize) || within(kInventoryOffset, kInventorySlots) ||
           within(kPartyOffset, kPartySize);
}

class SaveFault : public testing::TestWithParam<FaultCase> {};

TEST_P(SaveFault, FileAsBeforeEditsKeptReasonGiven) {
    const FaultCase& c = GetParam();
    const Bytes original = test::MakeStateBytes(1024, 21);
    test::MemoryFiles disk;
    disk.Put(kPath, original);

    PartyData data;
    std::optional<SeenFile> seen;
    ASSERT_TRUE(LoadState(disk, kPath, data, seen));
    data.Chars(2).Atk = static_cast<std::uint8_t>(data.Chars(2).Atk + 1);
    data.Items(5) = static_cast<std::uint8_t>(data.Items(5) + 1);
    const PartyData edited = data;
    const std::optional<SeenFile> seenBefore = seen;

    // What a save that succeeds leaves, made from the file's own bytes.
    Bytes saved = original;
    saved[kPartyOffset + kRecordSize + 26] = edited.Chars(2).Atk;
    saved[kInventoryOffset + 4] = edited.Items(5);
    saved[28] = 0xE1, saved[29] = 0x10, saved[30] = 0x00;
    ASSERT_NE(saved, original) << "every region is edited";

    test::FaultyFiles faulty(disk, c.plan);
    const FileOutcome outcome = SaveState(faulty, kPath, data, kMoney, seen, IfChanged::Stop);

    EXPECT_EQ(outcome.result, c.result) << outcome.reason;
    EXPECT_EQ(disk.OpenHandles(), 0) << "every handle is closed";
    for (const auto& write : disk.Writes()) {
        EXPECT_TRUE(InOneRegion(write)) << "a write of " << write.size << " bytes at " << write.offset;
    }
    if (c.result == Result::Done) {
        EXPECT_EQ(disk.BytesAt(kPath), saved);
        EXPECT_EQ(data.Chars(2), edited.Chars(2));
        EXPECT_EQ(data.items, edited.items);
        EXPECT_EQ(data.MoneyLow, 4321);
        return;
    }
    EXPECT_EQ(data, edited) << "the edits stay in memory";
    EXPECT_EQ(seen, seenBefore);
    EXPECT_TRUE(outcome.reason.ends_with(c.reasonEnd)) << outcome.reason;
    if (c.result == Result::PutBack) {
        EXPECT_TRUE(outcome.reason.starts_with("not saved: the file was put back as it was")) << outcome.reason;
        EXPECT_EQ(disk.BytesAt(kPath), original) << "the file's bytes and length are as before";
    } else {
        EXPECT_NE(outcome.reason.find("may be partly saved"), std::string::npos) << outcome.reason;
        EXPECT_EQ(disk.BytesAt(kPath).size(), original.size()) << "the file keeps its length";
    }
}

INSTANTIATE_TEST_SUITE_P(StateFile, SaveFault, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quiltmere
