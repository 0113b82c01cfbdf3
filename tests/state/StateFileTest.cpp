#include <gtest/gtest.h>

#include <filesystem>

#include "LeadingNumber.h"
#include "MoneyCodec.h"
#include "StateFile.h"
#include "StateFixture.h"

namespace quiltmere {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::InEditedRegion;
using testing::MakeStateBytes;
using testing::ReadBytes;
using testing::ScratchDir;

// Data that differs from anything a fixture file holds, to show that a
// refused operation left it alone.
PartyData MarkedData() {
    PartyData data;
    data.CurChar = 3;
    data.Chars(2).Atk = 77;
    data.Chars(4).HPR = -1234;
    data.Items(32) = 24;
    data.MoneyLow = 5;
    return data;
}

double ShownMoney(const PartyData& data) { return ReadLeadingNumber(MoneyText(data.MoneyLow, data.MoneyHigh)); }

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
    EXPECT_EQ(MoneyText(data.MoneyLow, data.MoneyHigh), "9999999");
    EXPECT_EQ(data.CurChar, 2) << "a load does not change the member on display";
}

TEST(StateFile, SavingWithoutEditsLeavesTheFileIdentical) {
    ScratchDir dir;
    const Bytes original = MakeStateBytes(4096, 7);
    const fs::path file = dir.File("round.st1", original);
    PartyData data;
    ASSERT_TRUE(LoadState(file, data));
    ASSERT_TRUE(SaveState(file, data, ShownMoney(data)));
    EXPECT_EQ(ReadBytes(file), original);
}

TEST(StateFile, SaveWritesEditsAndNothingElse) {
    ScratchDir dir;
    const Bytes original = MakeStateBytes(5000, 11);
    const fs::path file = dir.File("edit.st2", original);
    PartyData loaded;
    ASSERT_TRUE(LoadState(file, loaded));

    PartyData edited = loaded;
    for (int m = 1; m <= 4; ++m) {
        CharRecord& r = edited.Chars(m);
        r.Status = 0;
        r.HPL = r.HPR = static_cast<std::int16_t>(9999 - m);
        r.MPL = r.MPR = -7;
        r.PwrL = r.AglL = r.IntL = r.VitL = r.SoulL = r.M_PL = r.HitL = r.HitR = r.Atk = 99;
        r.PwrR = r.AglR = r.IntR = r.VitR = r.SoulR = r.M_PR = 98;
        r.HeldItem1 = 23, r.HeldItem2 = 24;
        r.Def = r.EvdL = r.EvdR = r.MDefL = r.MDefR = 200;
    }
    for (int slot = 1; slot <= 32; ++slot) edited.Items(slot) = static_cast<std::uint8_t>(slot);
    ASSERT_TRUE(SaveState(file, edited, 9999999));

    const Bytes saved = ReadBytes(file);
    ASSERT_EQ(saved.size(), original.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (!InEditedRegion(i)) {
            ASSERT_EQ(saved[i], original[i]) << "offset " << i;
        }
    }
    EXPECT_EQ(saved[28], 0x7F);
    EXPECT_EQ(saved[29], 0x96);
    EXPECT_EQ(saved[30], 0x98);
    EXPECT_EQ(saved[127], 32);
    EXPECT_EQ(saved[257 + 68 + 12], (9999 - 2) & 0xFF) << "member 2's HPR lands in member 2";

    // What the save reloaded is what was saved, and the unnamed bytes and
    // Tail came through from the original file.
    for (int m = 1; m <= 4; ++m) {
        EXPECT_EQ(edited.Chars(m).Unknown1, loaded.Chars(m).Unknown1);
        EXPECT_EQ(edited.Chars(m).Unknown2, loaded.Chars(m).Unknown2);
        EXPECT_EQ(edited.Chars(m).Unknown3, loaded.Chars(m).Unknown3);
        EXPECT_EQ(edited.Chars(m).Tail, loaded.Chars(m).Tail);
    }
    PartyData reread;
    ASSERT_TRUE(LoadState(file, reread));
    EXPECT_EQ(reread, edited);
    EXPECT_EQ(MoneyText(edited.MoneyLow, edited.MoneyHigh), "9999999");
}

TEST(StateFile, SaveReloadsTheStoredMoney) {
    ScratchDir dir;
    const fs::path file = dir.File("money.st3", Bytes(529, 0xEE));
    PartyData data;
    ASSERT_TRUE(LoadState(file, data));
    ASSERT_TRUE(SaveState(file, data, ReadLeadingNumber("0012")));
    EXPECT_EQ(MoneyText(data.MoneyLow, data.MoneyHigh), "12");
    const Bytes saved = ReadBytes(file);
    EXPECT_EQ(saved[28], 12);
    EXPECT_EQ(saved[29], 0);
    EXPECT_EQ(saved[30], 0);
    EXPECT_EQ(saved[31], 0xEE);
}

// Each way a file can be unfit, made in the scratch folder; returns the path.
struct Unfit {
    const char* what;
    fs::path (*make)(const ScratchDir&);
};

const Unfit kUnfit[] = {
    {"missing", [](const ScratchDir& d) { return d.path() / "gone.st0"; }},
    {"folder", [](const ScratchDir& d) { fs::create_directory(d.path() / "dir.st0"); return d.path() / "dir.st0"; }},
    {"empty", [](const ScratchDir& d) { return d.File("empty.st0", {}); }},
    {"one byte short", [](const ScratchDir& d) { return d.File("short.st0", MakeStateBytes(528, 3)); }},
};

void PrintTo(const Unfit& unfit, std::ostream* os) { *os << unfit.what; }

class UnfitFile : public ::testing::TestWithParam<Unfit> {};

TEST_P(UnfitFile, LoadIsRefusedAndChangesNothing) {
    ScratchDir dir;
    const fs::path file = GetParam().make(dir);
    const bool existed = fs::exists(file);
    const Bytes before = fs::is_regular_file(file) ? ReadBytes(file) : Bytes{};

    PartyData data = MarkedData();
    const FileOutcome outcome = LoadState(file, data);
    EXPECT_FALSE(outcome);
    EXPECT_FALSE(outcome.reason.empty());
    EXPECT_EQ(data, MarkedData());
    EXPECT_EQ(fs::exists(file), existed) << "a load never creates a file";
    if (fs::is_regular_file(file)) {
        EXPECT_EQ(ReadBytes(file), before);
    }
}

TEST_P(UnfitFile, SaveIsRefusedAndChangesNothing) {
    ScratchDir dir;
    const fs::path file = GetParam().make(dir);
    const bool existed = fs::exists(file);
    const Bytes before = fs::is_regular_file(file) ? ReadBytes(file) : Bytes{};

    PartyData data = MarkedData();
    const FileOutcome outcome = SaveState(file, data, 500);
    EXPECT_FALSE(outcome);
    EXPECT_FALSE(outcome.reason.empty());
    EXPECT_EQ(data, MarkedData());
    EXPECT_EQ(fs::exists(file), existed) << "a save never creates a file";
    if (fs::is_regular_file(file)) {
        EXPECT_EQ(ReadBytes(file), before) << "a save never extends a file";
    }
}

INSTANTIATE_TEST_SUITE_P(StateFile, UnfitFile, ::testing::ValuesIn(kUnfit),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(StateFile, ShortReasonNamesTheSize) {
    ScratchDir dir;
    PartyData data;
    const FileOutcome outcome = LoadState(dir.File("s.st0", Bytes(100, 1)), data);
    EXPECT_NE(outcome.reason.find("100 bytes"), std::string::npos) << outcome.reason;
    EXPECT_NE(outcome.reason.find("529"), std::string::npos) << outcome.reason;
}

}  // namespace
}  // namespace quiltmere
