// A save that meets a failing disk: one of the three writes fails, writes
// short or writes nothing, the sync or the read-back fails, the bytes read
// back differ in one region, the close fails, and the putting back fails as
// well at each of its own steps. The file must end as it was (or, when the
// putting back failed too, as far as it could be put back), the edits must
// stay in memory, the outcome must name the step, the region and the
// system's words, and no write may land outside the three regions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "FaultyFiles.h"
#include "MemoryFiles.h"
#include "OutcomePrinting.h"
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
constexpr std::uint32_t kMoney = 4321;  // stored as E1 10 00
const Bytes kOther = test::MakeStateBytes(1024, 99);  // a file another program puts in the file's place

// How the file ends: as it was, as the save would have left it, as it was
// but for one region that could not be put back, or replaced by kOther.
enum class Ends { AsBefore, AsSaved, PartyNotPutBack, InventoryNotPutBack, MoneyNotPutBack, Replaced };

struct FaultCase {
    const char* name;
    std::vector<PlannedFault> plan;
    Result result;
    FileFailure failure;
    FileFailure putBack;
    Ends ends;
    std::function<void(test::MemoryFiles&)> meanwhile;  // another program at work during the save
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

FileFailure SystemError(FileStep step, std::string words, Region region = Region::None) {
    return {step, FailureKind::SystemError, region, std::move(words), 0};
}
FileFailure Kind(FileStep step, FailureKind kind, Region region = Region::None, std::uint64_t size = 0) {
    return {step, kind, region, {}, size};
}

// Reads 1 and 2 of a save are the copy to put back and the read-back;
// writes 1, 2 and 3 are the party, the inventory and the money, unless one
// is cut short, and the putting back writes after them (4, 5, 6); sync 1 and
// close 1 are the save's, sync 2 and close 2 the putting back's; open 2
// opens the file again after a failed close.
const FaultCase kFaults[] = {
    {"party_write_fails", {{Call::Write, 1, Fault::Fail}}, Result::PutBack,
     SystemError(FileStep::Write, FaultText(Call::Write, 1), Region::Party), {}, Ends::AsBefore, nullptr},
    {"inventory_write_fails", {{Call::Write, 2, Fault::Fail}}, Result::PutBack,
     SystemError(FileStep::Write, FaultText(Call::Write, 2), Region::Inventory), {}, Ends::AsBefore, nullptr},
    {"money_write_fails", {{Call::Write, 3, Fault::Fail}}, Result::PutBack,
     SystemError(FileStep::Write, FaultText(Call::Write, 3), Region::Money), {}, Ends::AsBefore, nullptr},
    {"party_written_short_then_disk_full", {{Call::Write, 1, Fault::Short}, {Call::Write, 2, Fault::Fail}},
     Result::PutBack, SystemError(FileStep::Write, FaultText(Call::Write, 2), Region::Party), {}, Ends::AsBefore, nullptr},
    {"inventory_written_short_then_disk_full", {{Call::Write, 2, Fault::Short}, {Call::Write, 3, Fault::Fail}},
     Result::PutBack, SystemError(FileStep::Write, FaultText(Call::Write, 3), Region::Inventory), {}, Ends::AsBefore, nullptr},
    {"money_written_short_then_disk_full", {{Call::Write, 3, Fault::Short}, {Call::Write, 4, Fault::Fail}},
     Result::PutBack, SystemError(FileStep::Write, FaultText(Call::Write, 4), Region::Money), {}, Ends::AsBefore, nullptr},
    {"inventory_write_moves_nothing", {{Call::Write, 2, Fault::Nothing}}, Result::PutBack,
     Kind(FileStep::Write, FailureKind::WroteNothing, Region::Inventory), {}, Ends::AsBefore, nullptr},
    {"sync_fails", {{Call::Sync, 1, Fault::Fail}}, Result::PutBack, SystemError(FileStep::Sync, FaultText(Call::Sync, 1)),
     {}, Ends::AsBefore, nullptr},
    {"read_back_fails", {{Call::Read, 2, Fault::Fail}}, Result::PutBack,
     SystemError(FileStep::ReadBack, FaultText(Call::Read, 2)), {}, Ends::AsBefore, nullptr},
    {"read_back_finds_the_end", {{Call::Read, 2, Fault::Nothing}}, Result::PutBack,
     Kind(FileStep::ReadBack, FailureKind::TooShort), {}, Ends::AsBefore, nullptr},
    {"read_back_differs_in_the_party", {{Call::Read, 2, Fault::Corrupt, kPartyOffset + 271}}, Result::PutBack,
     Kind(FileStep::Compare, FailureKind::Differs, Region::Party), {}, Ends::AsBefore, nullptr},
    {"read_back_differs_in_the_inventory", {{Call::Read, 2, Fault::Corrupt, kInventoryOffset + 31}}, Result::PutBack,
     Kind(FileStep::Compare, FailureKind::Differs, Region::Inventory), {}, Ends::AsBefore, nullptr},
    {"read_back_differs_in_the_money", {{Call::Read, 2, Fault::Corrupt, kMoneyOffset + 2}}, Result::PutBack,
     Kind(FileStep::Compare, FailureKind::Differs, Region::Money), {}, Ends::AsBefore, nullptr},
    {"close_fails", {{Call::Close, 1, Fault::Fail}}, Result::PutBack, SystemError(FileStep::Close, FaultText(Call::Close, 1)),
     {}, Ends::AsBefore, nullptr},
    // The putting back meets failures of its own.
    {"putting_back_the_party_fails_too", {{Call::Sync, 1, Fault::Fail}, {Call::Write, 4, Fault::Fail}},
     Result::MayBePartlySaved, SystemError(FileStep::Sync, FaultText(Call::Sync, 1)),
     SystemError(FileStep::Write, FaultText(Call::Write, 4), Region::Party), Ends::PartyNotPutBack, nullptr},
    {"putting_back_the_inventory_fails_too", {{Call::Sync, 1, Fault::Fail}, {Call::Write, 5, Fault::Fail}},
     Result::MayBePartlySaved, SystemError(FileStep::Sync, FaultText(Call::Sync, 1)),
     SystemError(FileStep::Write, FaultText(Call::Write, 5), Region::Inventory), Ends::InventoryNotPutBack, nullptr},
    {"putting_back_the_money_fails_too", {{Call::Sync, 1, Fault::Fail}, {Call::Write, 6, Fault::Fail}},
     Result::MayBePartlySaved, SystemError(FileStep::Sync, FaultText(Call::Sync, 1)),
     SystemError(FileStep::Write, FaultText(Call::Write, 6), Region::Money), Ends::MoneyNotPutBack, nullptr},
    {"putting_back_syncs_nothing", {{Call::Write, 1, Fault::Fail}, {Call::Sync, 1, Fault::Fail}},
     Result::MayBePartlySaved, SystemError(FileStep::Write, FaultText(Call::Write, 1), Region::Party),
     SystemError(FileStep::Sync, FaultText(Call::Sync, 1)), Ends::AsBefore, nullptr},
    {"closing_after_putting_back_fails", {{Call::Read, 2, Fault::Fail}, {Call::Close, 1, Fault::Fail}},
     Result::MayBePartlySaved, SystemError(FileStep::ReadBack, FaultText(Call::Read, 2)),
     SystemError(FileStep::Close, FaultText(Call::Close, 1)), Ends::AsBefore, nullptr},
    {"putting_back_after_a_failed_close_fails_too", {{Call::Close, 1, Fault::Fail}, {Call::Write, 4, Fault::Fail}},
     Result::MayBePartlySaved, SystemError(FileStep::Close, FaultText(Call::Close, 1)),
     SystemError(FileStep::Write, FaultText(Call::Write, 4), Region::Party), Ends::PartyNotPutBack, nullptr},
    {"opening_again_after_a_failed_close_fails", {{Call::Close, 1, Fault::Fail}, {Call::Open, 2, Fault::Fail}},
     Result::MayBePartlySaved, SystemError(FileStep::Close, FaultText(Call::Close, 1)),
     SystemError(FileStep::Open, FaultText(Call::Open, 2)), Ends::AsSaved, nullptr},
    {"another_file_in_its_place_after_a_failed_close", {{Call::Close, 1, Fault::Fail}}, Result::MayBePartlySaved,
     SystemError(FileStep::Close, FaultText(Call::Close, 1)), Kind(FileStep::Facts, FailureKind::AnotherFile),
     Ends::Replaced, [](test::MemoryFiles& disk) { disk.AfterNextClose([&disk] { disk.Put(kPath, kOther); }); }},
    // Short calls that the next call completes are no failure.
    {"short_writes_completed", {{Call::Write, 1, Fault::Short}, {Call::Write, 3, Fault::Short}, {Call::Write, 5, Fault::Short}},
     Result::Done, {}, {}, Ends::AsSaved, nullptr},
    {"short_reads_completed", {{Call::Read, 1, Fault::Short}, {Call::Read, 3, Fault::Short}}, Result::Done, {}, {},
     Ends::AsSaved, nullptr},
};

bool InOneRegion(const test::WriteSpan& write) {
    const auto within = [&](std::size_t start, std::size_t size) {
        return write.offset >= start && write.offset + write.size <= start + size;
    };
    return within(kMoneyOffset, kMoneySize) || within(kInventoryOffset, kInventorySlots) ||
           within(kPartyOffset, kPartySize);
}

// `original` with the bytes of one region taken from `saved`.
Bytes WithRegionOf(Bytes original, const Bytes& saved, std::size_t offset, std::size_t size) {
    std::copy_n(saved.begin() + static_cast<std::ptrdiff_t>(offset), size, original.begin() + static_cast<std::ptrdiff_t>(offset));
    return original;
}

Bytes Expected(Ends ends, const Bytes& original, const Bytes& saved) {
    switch (ends) {
        case Ends::AsBefore: return original;
        case Ends::AsSaved: return saved;
        case Ends::PartyNotPutBack: return WithRegionOf(original, saved, kPartyOffset, kPartySize);
        case Ends::InventoryNotPutBack: return WithRegionOf(original, saved, kInventoryOffset, kInventorySlots);
        case Ends::MoneyNotPutBack: return WithRegionOf(original, saved, kMoneyOffset, kMoneySize);
        case Ends::Replaced: return kOther;
    }
    return {};
}

class SaveFault : public testing::TestWithParam<FaultCase> {};

TEST_P(SaveFault, FileAsBeforeEditsKeptStepNamed) {
    const FaultCase& c = GetParam();
    const Bytes original = test::MakeStateBytes(1024, 21);
    test::MemoryFiles disk;
    disk.Put(kPath, original);

    PartyData data;
    std::optional<SeenFile> seen;
    ASSERT_TRUE(LoadState(disk, kPath, data, seen));
    data.Chars(2).Atk = static_cast<std::uint8_t>(data.Chars(2).Atk + 1);
    data.Items(5) = static_cast<std::uint8_t>(data.Items(5) + 1);
    data.Money = kMoney;
    const PartyData edited = data;
    const std::optional<SeenFile> seenBefore = seen;

    // What a save that succeeds leaves, made from the file's own bytes.
    Bytes saved = original;
    saved[kPartyOffset + kRecordSize + 26] = edited.Chars(2).Atk;
    saved[kInventoryOffset + 4] = edited.Items(5);
    saved[28] = 0xE1, saved[29] = 0x10, saved[30] = 0x00;
    ASSERT_NE(saved, original) << "every region is edited";

    test::FaultyFiles faulty(disk, c.plan);
    if (c.meanwhile) c.meanwhile(disk);
    const FileOutcome outcome = SaveState(faulty, kPath, data, seen, IfChanged::Stop);

    EXPECT_EQ(outcome.result, c.result) << outcome;
    EXPECT_EQ(outcome.failure, c.failure) << outcome;
    EXPECT_EQ(outcome.putBack, c.putBack) << outcome;
    EXPECT_EQ(disk.OpenHandles(), 0) << "every handle is closed";
    for (const auto& write : disk.Writes()) {
        EXPECT_TRUE(InOneRegion(write)) << "a write of " << write.size << " bytes at " << write.offset;
    }
    EXPECT_EQ(test::Differences(disk.BytesAt(kPath), Expected(c.ends, original, saved)), "");
    if (c.result == Result::Done) {
        EXPECT_EQ(data.Chars(2), edited.Chars(2));
        EXPECT_EQ(data.items, edited.items);
        EXPECT_EQ(data.Money, kMoney);
        return;
    }
    EXPECT_EQ(data, edited) << "the edits stay in memory";
    EXPECT_EQ(seen, seenBefore);
}

INSTANTIATE_TEST_SUITE_P(StateFile, SaveFault, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quiltmere
