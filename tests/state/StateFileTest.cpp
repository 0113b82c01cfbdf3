#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "LeadingNumber.h"
#include "MoneyCodec.h"
#include "StateFile.h"
#include "MemoryFiles.h"
#include "OutcomePrinting.h"
#include "StateFixture.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::MakeStateBytes;
using test::ReadBytes;
using test::ScratchDir;

TEST(StateFile, LoadReadsTheThreeRegions) {
    ScratchDir dir;
    Bytes bytes(600, 0);
    bytes[28] = 0x7F, bytes[29] = 0x96, bytes[30] = 0x98;
    bytes[96] = 16, bytes[127] = 24;
    bytes[337] = 0x34, bytes[338] = 0x12;  // member 2's HPR: 257 + 68 + 12
    PartyData data;
    data.CurChar = 2;
    ASSERT_TRUE(LoadState(dir.File("a.st0", bytes), data));

    EXPECT_EQ(data.Chars(2).HPR, 0x1234);
    CharRecord onlyHpr;
    onlyHpr.HPR = 0x1234;
    EXPECT_EQ(data.Chars(2), onlyHpr);
    for (int member : {1, 3, 4}) EXPECT_EQ(data.Chars(member), CharRecord{}) << "member " << member;
    EXPECT_EQ(data.Items(1), 16);
    EXPECT_EQ(data.Items(32), 24);
    EXPECT_EQ(MoneyText(data.Money), "9999999");
    EXPECT_EQ(data.CurChar, 2) << "a load does not change the member on display";
}

TEST(StateFile, SavingWithoutEditsLeavesTheFileIdentical) {
    ScratchDir dir;
    const Bytes original = MakeStateBytes(4096, 7);
    const fs::path file = dir.File("round.st1", original);
    PartyData data;
    ASSERT_TRUE(LoadState(file, data));
    ASSERT_TRUE(SaveState(file, data));
    EXPECT_EQ(ReadBytes(file), original);
}

// The party record's fields at their offsets in the file, written out from
// the file format rather than taken from the code under test.
struct ByteAt {
    std::uint8_t CharRecord::*field;
    std::size_t offset;
};
struct WordAt {
    std::int16_t CharRecord::*field;
    std::size_t offset;
};
constexpr ByteAt kBytes[] = {
    {&CharRecord::Status, 0}, {&CharRecord::PwrL, 18},  {&CharRecord::AglL, 19},      {&CharRecord::IntL, 20},
    {&CharRecord::VitL, 21},  {&CharRecord::SoulL, 22}, {&CharRecord::M_PL, 23},      {&CharRecord::HitL, 24},
    {&CharRecord::HitR, 25},  {&CharRecord::Atk, 26},   {&CharRecord::HeldItem1, 33}, {&CharRecord::HeldItem2, 34},
    {&CharRecord::PwrR, 35},  {&CharRecord::AglR, 36},  {&CharRecord::IntR, 37},      {&CharRecord::VitR, 38},
    {&CharRecord::SoulR, 39}, {&CharRecord::M_PR, 40},  {&CharRecord::Def, 44},       {&CharRecord::EvdL, 45},
    {&CharRecord::EvdR, 46},  {&CharRecord::MDefL, 47}, {&CharRecord::MDefR, 48},
};
constexpr WordAt kWords[] = {
    {&CharRecord::HPL, 10}, {&CharRecord::HPR, 12}, {&CharRecord::MPL, 14}, {&CharRecord::MPR, 16}};

TEST(StateFile, SaveWritesEditsAtTheirOffsetsAndNothingElse) {
    ScratchDir dir;
    const Bytes original = MakeStateBytes(5000, 11);
    const fs::path file = dir.File("edit.st2", original);
    PartyData loaded;
    ASSERT_TRUE(LoadState(file, loaded));

    // Every field of every member gets a value of its own; the file that the
    // save should leave is the original with those values poked in by hand.
    PartyData edited = loaded;
    Bytes expected = original;
    for (int m = 1; m <= 4; ++m) {
        const std::size_t record = 257 + 68 * static_cast<std::size_t>(m - 1);
        CharRecord& r = edited.Chars(m);
        for (std::size_t i = 0; i < std::size(kBytes); ++i) {
            const auto value = static_cast<std::uint8_t>(0x40 + 0x30 * (m - 1) + i);
            r.*kBytes[i].field = value;
            expected[record + kBytes[i].offset] = value;
        }
        for (std::size_t i = 0; i < std::size(kWords); ++i) {
            const auto value = static_cast<std::uint16_t>(0x8001 + 0x1000 * (m - 1) + 0x0102 * i);  // high bit set: negative
            r.*kWords[i].field = static_cast<std::int16_t>(value);
            expected[record + kWords[i].offset] = static_cast<std::uint8_t>(value & 0xFF);
            expected[record + kWords[i].offset + 1] = static_cast<std::uint8_t>(value >> 8);
        }
    }
    for (int slot = 1; slot <= 32; ++slot) {
        edited.Items(slot) = static_cast<std::uint8_t>(200 + slot);
        expected[95 + slot] = static_cast<std::uint8_t>(200 + slot);
    }
    expected[28] = 0x7F, expected[29] = 0x96, expected[30] = 0x98;  // 9999999, low byte first
    edited.Money = 9999999;
    const PartyData wanted = edited;

    ASSERT_TRUE(SaveState(file, edited));
    EXPECT_EQ(test::Differences(ReadBytes(file), expected), "");

    // The save reloads what it wrote: the edits, and the money as stored.
    for (int m = 1; m <= 4; ++m) EXPECT_EQ(edited.Chars(m), wanted.Chars(m)) << "member " << m;
    EXPECT_EQ(edited.items, wanted.items);
    EXPECT_EQ(MoneyText(edited.Money), "9999999");
}

TEST(StateFile, SaveReloadsTheStoredMoney) {
    ScratchDir dir;
    const fs::path file = dir.File("money.st3", Bytes(529, 0xEE));
    PartyData data;
    ASSERT_TRUE(LoadState(file, data));
    data.Money = MoneyFromNumber(ReadLeadingNumber("0012"));
    ASSERT_TRUE(SaveState(file, data));
    EXPECT_EQ(MoneyText(data.Money), "12");
    const Bytes saved = ReadBytes(file);
    EXPECT_EQ(saved[28], 12);
    EXPECT_EQ(saved[29], 0);
    EXPECT_EQ(saved[30], 0);
    EXPECT_EQ(saved[31], 0xEE);
}

// Each way a file can be unfit, made in the scratch folder, and what a load
// and a save find wrong with it.
struct Unfit {
    const char* what;
    fs::path (*make)(const ScratchDir&);
    FailureKind kind;
    std::uint64_t size;  // TooShort: the file's size
};

const Unfit kUnfit[] = {
    {"missing", [](const ScratchDir& d) { return d.path() / "gone.st0"; }, FailureKind::NotFound, 0},
    {"folder", [](const ScratchDir& d) { fs::create_directory(d.path() / "dir.st0"); return d.path() / "dir.st0"; },
     FailureKind::Folder, 0},
    {"empty", [](const ScratchDir& d) { return d.File("empty.st0", {}); }, FailureKind::TooShort, 0},
    {"one_byte_short", [](const ScratchDir& d) { return d.File("short.st0", MakeStateBytes(528, 3)); },
     FailureKind::TooShort, 528},
};

// A load or a save of a file through the platform's files, with the
// outcome; either way `data` should stay as it was.
struct Task {
    const char* name;
    FileOutcome (*run)(const fs::path&, PartyData&);
};

const Task kTasks[] = {
    {"load", [](const fs::path& file, PartyData& data) { return LoadState(file, data); }},
    {"save", [](const fs::path& file, PartyData& data) { return SaveState(file, data); }},
};

class UnfitFile : public testing::TestWithParam<std::tuple<Unfit, Task>> {};

TEST_P(UnfitFile, IsRefusedAndNothingChanges) {
    const auto& [unfit, task] = GetParam();
    ScratchDir dir;
    const fs::path file = unfit.make(dir);
    const bool existed = fs::exists(file);
    const Bytes before = fs::is_regular_file(file) ? ReadBytes(file) : Bytes{};

    PartyData data = test::Marked();
    const FileOutcome outcome = task.run(file, data);
    EXPECT_EQ(outcome.result, FileOutcome::Result::Refused) << outcome;
    EXPECT_EQ(outcome.failure.kind, unfit.kind) << outcome;
    EXPECT_EQ(outcome.failure.size, unfit.size) << outcome;
    EXPECT_EQ(data, test::Marked());
    EXPECT_EQ(fs::exists(file), existed) << "nothing creates a file";
    if (fs::is_regular_file(file)) {
        EXPECT_EQ(ReadBytes(file), before) << "nothing extends a file";
    }
}

INSTANTIATE_TEST_SUITE_P(StateFile, UnfitFile, testing::Combine(testing::ValuesIn(kUnfit), testing::ValuesIn(kTasks)),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).name) + "_of_" + std::get<0>(info.param).what;
                         });

// Another program cuts the file short after its size was asked and before
// its first bytes are read: the load and the save find it too short, and
// the save writes nothing, so that it does not make the file longer again.
TEST(StateFile, AFileCutShortWhileItIsReadIsRefused) {
    const fs::path path = "slot.st0";
    const Bytes original = MakeStateBytes(600, 12);
    const Bytes cut(original.begin(), original.begin() + 400);
    for (const bool save : {false, true}) {
        test::MemoryFiles disk;
        disk.Put(path, original);
        disk.BeforeNextRead([&] { disk.Overwrite(path, cut); });
        PartyData data = test::Marked();
        std::optional<SeenFile> seen;
        const FileOutcome outcome = save ? SaveState(disk, path, data, seen, IfChanged::Overwrite)
                                         : LoadState(disk, path, data, seen);
        const char* what = save ? "the save" : "the load";
        EXPECT_EQ(outcome.result, FileOutcome::Result::Refused) << what << ": " << outcome;
        EXPECT_EQ(outcome.failure, (FileFailure{FileStep::Read, FailureKind::TooShort, Region::None, {}, 400}))
            << what << ": " << outcome;
        EXPECT_EQ(disk.BytesAt(path), cut) << what << " leaves the file as the other program did";
        EXPECT_TRUE(disk.Writes().empty()) << what;
        EXPECT_EQ(data, test::Marked()) << what;
        EXPECT_FALSE(seen) << what;
    }
}

}  // namespace
}  // namespace quiltmere
