// Writes arbitrary bytes of arbitrary length as a state file, loads it,
// edits the party from the same bytes, saves and loads again, and requires:
// - a file shorter than 529 bytes is refused by load and save alike, with a
//   reason, and neither the file nor the data in memory changes;
// - otherwise the load reads exactly the three regions; the save leaves the
//   file's length, every byte outside the regions and every unnamed record
//   byte (Unknown1/2/3, Tail) as they were, writes the edits and the money
//   (rounded half to even, held within 0..16,777,215) and no other change;
//   and a second load reads back exactly the data that was saved.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "CharRecord.h"
#include "PartyData.h"
#include "Require.h"
#include "StateFile.h"
#include "StateFixture.h"
#include "StateLayout.h"

namespace {

namespace fs = std::filesystem;
using quiltmere::CharRecord;
using quiltmere::FileOutcome;
using quiltmere::PartyData;
using quiltmere::fuzz::Fail;
using quiltmere::fuzz::Require;
using quiltmere::testing::Bytes;
using quiltmere::testing::InEditedRegion;
namespace q = quiltmere;

// One scratch folder for the whole fuzzing run, removed when it ends.
const q::testing::ScratchDir& Scratch() {
    static const q::testing::ScratchDir dir;
    return dir;
}

// Data that no file holds, to show that a refused operation left it alone.
PartyData Marked() {
    PartyData data;
    data.CurChar = 4;
    data.Chars(1).Tail[3] = 0x5A;
    data.Chars(3).HPL = -77;
    data.Items(7) = 200;
    data.MoneyHigh = 9;
    return data;
}

std::array<std::uint8_t, q::kRecordSize> Encoded(const CharRecord& record) {
    std::array<std::uint8_t, q::kRecordSize> bytes{};
    record.ToBytes(bytes);
    return bytes;
}

// Offsets within a record of the bytes no box shows.
bool IsUnnamed(std::size_t at) {
    namespace f = q::field;
    const auto in = [at](std::size_t start, std::size_t size) { return at >= start && at < start + size; };
    return in(f::Unknown1, f::Unknown1Size) || in(f::Unknown2, f::Unknown2Size) ||
           in(f::Unknown3, f::Unknown3Size) || in(f::Tail, f::TailSize);
}

// What the editor could hold after a load: every named field and every
// inventory slot set from the input, the unnamed bytes as loaded.
PartyData Edit(const PartyData& loaded, FuzzedDataProvider& input) {
    PartyData edited = loaded;
    for (int m = 1; m <= 4; ++m) {
        std::array<std::uint8_t, q::kRecordSize> bytes{};
        const auto given = input.ConsumeBytes<std::uint8_t>(q::kRecordSize);
        std::copy(given.begin(), given.end(), bytes.begin());
        const auto original = Encoded(loaded.Chars(m));
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (IsUnnamed(i)) bytes[i] = original[i];
        }
        edited.Chars(m) = CharRecord::FromBytes(bytes);
    }
    for (int slot = 1; slot <= 32; ++slot) edited.Items(slot) = input.ConsumeIntegral<std::uint8_t>();
    edited.CurChar = input.ConsumeIntegralInRange<std::uint8_t>(0, 4);
    return edited;
}

// Any double at all, or one near the money range with a fraction that
// tests the rounding.
double Money(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) return std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
    const double whole = static_cast<double>(input.ConsumeIntegralInRange<std::int32_t>(-300, 16'777'515));
    return whole + input.ConsumeIntegralInRange<int>(0, 3) * 0.25;
}

// The money a value stores: to the nearest whole number, halves to even
// (the default rounding mode), within 0..16,777,215; NaN stores 0.
std::uint32_t ExpectedMoney(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<std::uint32_t>(std::clamp(std::nearbyint(value), 0.0, 16'777'215.0));
}

void CheckRefused(const fs::path& file, const Bytes& bytes) {
    PartyData data = Marked();
    const FileOutcome load = q::LoadState(file, data);
    Require(!load && !load.reason.empty(), "a short file is refused by load, with a reason");
    Require(data == Marked(), "a refused load leaves the data alone");
    Require(q::testing::ReadBytes(file) == bytes, "a refused load leaves the file alone");

    const FileOutcome save = q::SaveState(file, data, 1234);
    Require(!save && !save.reason.empty(), "a short file is refused by save, with a reason");
    Require(data == Marked(), "a refused save leaves the data alone");
    Require(q::testing::ReadBytes(file) == bytes, "a refused save leaves the file alone");
}

void CheckLoaded(const PartyData& data, const Bytes& bytes) {
    Require(data.CurChar == Marked().CurChar, "a load keeps the member on display");
    for (int m = 1; m <= 4; ++m) {
        const auto record = std::span(bytes).subspan(q::kPartyOffset + (m - 1) * q::kRecordSize, q::kRecordSize);
        const auto encoded = Encoded(data.Chars(m));
        if (!std::equal(encoded.begin(), encoded.end(), record.begin())) Fail("load misread member " + std::to_string(m));
    }
    Require(std::equal(data.items.begin(), data.items.end(), bytes.begin() + q::kInventoryOffset),
            "load reads the inventory");
    const std::size_t at = q::kMoneyOffset;
    Require(data.MoneyLow == static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8)) && data.MoneyHigh == bytes[at + 2],
            "load reads the money");
}

void CheckSaved(const Bytes& saved, const Bytes& before, const PartyData& edited, std::uint32_t money) {
    Require(saved.size() == before.size(), "a save keeps the file's length");
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (!InEditedRegion(i) && saved[i] != before[i]) Fail("a save changed byte " + std::to_string(i));
    }
    for (int m = 1; m <= 4; ++m) {
        const std::size_t start = q::kPartyOffset + (m - 1) * q::kRecordSize;
        const auto encoded = Encoded(edited.Chars(m));
        for (std::size_t i = 0; i < q::kRecordSize; ++i) {
            if (IsUnnamed(i) && saved[start + i] != before[start + i]) {
                Fail("a save changed unnamed byte " + std::to_string(start + i));
            }
            if (saved[start + i] != encoded[i]) Fail("a save wrote byte " + std::to_string(start + i) + " wrong");
        }
    }
    Require(std::equal(edited.items.begin(), edited.items.end(), saved.begin() + q::kInventoryOffset),
            "a save writes the inventory");
    const std::size_t at = q::kMoneyOffset;
    Require(saved[at] == (money & 0xFF) && saved[at + 1] == ((money >> 8) & 0xFF) && saved[at + 2] == (money >> 16),
            "a save writes the money " + std::to_string(money));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes bytes(data, data + size);
    const fs::path file = Scratch().File("input.st0", bytes);
    if (size < q::kMinStateSize) {
        CheckRefused(file, bytes);
        return 0;
    }

    PartyData loaded = Marked();
    const FileOutcome load = q::LoadState(file, loaded);
    Require(static_cast<bool>(load), "a file of " + std::to_string(size) + " bytes loads: " + load.reason);
    CheckLoaded(loaded, bytes);

    FuzzedDataProvider input(data, size);
    PartyData edited = Edit(loaded, input);
    const double moneyValue = Money(input);
    const std::uint32_t money = ExpectedMoney(moneyValue);

    PartyData expected = edited;
    expected.MoneyLow = static_cast<std::int16_t>(money & 0xFFFF);
    expected.MoneyHigh = static_cast<std::uint8_t>(money >> 16);

    const FileOutcome save = q::SaveState(file, edited, moneyValue);
    Require(static_cast<bool>(save), "the save succeeds: " + save.reason);
    CheckSaved(q::testing::ReadBytes(file), bytes, expected, money);
    Require(edited == expected, "the save reads back what it saved");

    PartyData again;
    again.CurChar = expected.CurChar;
    Require(static_cast<bool>(q::LoadState(file, again)) && again == expected, "a second load reads what was saved");
    return 0;
}
