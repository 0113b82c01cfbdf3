// Puts arbitrary bytes of arbitrary length as a state file into an
// in-memory file, loads it, edits the party from the same bytes, saves
// (perhaps with one call of the save planned to fail, move part of its bytes
// or none, or read back wrong bytes) and loads again, and requires:
// - a file shorter than 529 bytes is refused by load and save alike, as a
//   file too short, and neither the file nor the data in memory changes;
// - otherwise the load reads exactly the three regions; a save that
//   succeeds leaves the file's length, every byte outside the regions and
//   every unnamed record byte (Unknown1/2/3, Tail) as they were, writes the
//   edits and the money (rounded half to even, held within 0..16,777,215)
//   and no other change, and a second load reads back exactly the data that
//   was saved;
// - a save that fails, naming the step, leaves the file exactly as it was and
//   the data in memory with its edits: one fault never leaves it partly
//   saved.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CharRecord.h"
#include "FaultyFiles.h"
#include "MemoryFiles.h"
#include "MoneyCodec.h"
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
using quiltmere::SeenFile;
using quiltmere::fuzz::Fail;
using quiltmere::fuzz::Require;
using quiltmere::test::Bytes;
namespace q = quiltmere;
namespace qt = quiltmere::test;

const fs::path kPath = "input.st0";

std::array<std::uint8_t, q::kRecordSize> Encoded(const CharRecord& record) {
    std::array<std::uint8_t, q::kRecordSize> bytes{};
    record.ToBytes(bytes);
    return bytes;
}

// Which bytes of a record no box shows.
const std::array<bool, q::kRecordSize>& Unnamed() {
    static const std::array<bool, q::kRecordSize> unnamed = [] {
        namespace f = q::field;
        std::array<bool, q::kRecordSize> mask{};
        const auto mark = [&mask](std::size_t start, std::size_t size) { std::fill_n(mask.begin() + start, size, true); };
        mark(f::Unknown1, f::Unknown1Size);
        mark(f::Unknown2, f::Unknown2Size);
        mark(f::Unknown3, f::Unknown3Size);
        mark(f::Tail, f::TailSize);
        return mask;
    }();
    return unnamed;
}

// What the editor could hold after a load: every named field and every
// inventory slot set from the input, the unnamed bytes as the file holds
// them. The same bytes go straight into `expected`, a copy of the file,
// which then holds what a save must leave (but for the money).
PartyData Edit(const PartyData& loaded, const Bytes& file, FuzzedDataProvider& input, Bytes& expected) {
    PartyData edited = loaded;
    for (int m = 1; m <= 4; ++m) {
        const std::size_t start = q::kPartyOffset + static_cast<std::size_t>(m - 1) * q::kRecordSize;
        std::array<std::uint8_t, q::kRecordSize> bytes{};
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(start), q::kRecordSize, bytes.begin());
        std::array<std::uint8_t, q::kRecordSize> given{};
        input.ConsumeData(given.data(), given.size());
        for (std::size_t i = 0; i < q::kRecordSize; ++i) {
            if (!Unnamed()[i]) bytes[i] = given[i];
        }
        edited.Chars(m) = CharRecord::FromBytes(bytes);
        std::copy(bytes.begin(), bytes.end(), expected.begin() + static_cast<std::ptrdiff_t>(start));
    }
    edited.items.fill(0);
    input.ConsumeData(edited.items.data(), edited.items.size());
    std::copy(edited.items.begin(), edited.items.end(), expected.begin() + q::kInventoryOffset);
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

void CheckRefused(qt::MemoryFiles& disk, const Bytes& bytes) {
    PartyData data = qt::Marked();
    std::optional<SeenFile> seen;
    const FileOutcome load = q::LoadState(disk, kPath, data, seen);
    Require(load.result == FileOutcome::Result::Refused && load.failure.kind == q::FailureKind::TooShort &&
                load.failure.size == bytes.size(),
            "a short file is refused by load as too short");
    Require(data == qt::Marked() && !seen, "a refused load leaves the data alone");
    Require(disk.BytesAt(kPath) == bytes, "a refused load leaves the file alone");

    const FileOutcome save = q::SaveState(disk, kPath, data, seen, q::IfChanged::Overwrite);
    Require(save.result == FileOutcome::Result::Refused && save.failure.kind == q::FailureKind::TooShort,
            "a short file is refused by save as too short");
    Require(data == qt::Marked(), "a refused save leaves the data alone");
    Require(disk.BytesAt(kPath) == bytes && disk.Writes().empty(), "a refused save leaves the file alone");
}

// No fault, or one call of the save that fails, moves half its bytes or
// none, or (a read) returns them inverted.
std::vector<qt::PlannedFault> OneFault(FuzzedDataProvider& input) {
    using qt::Call;
    using qt::Fault;
    if (input.ConsumeBool()) return {};
    const auto call = static_cast<Call>(input.ConsumeIntegralInRange<int>(0, 4));  // Read .. Open
    const int nth = input.ConsumeIntegralInRange<int>(1, 4);
    const auto fault = static_cast<Fault>(input.ConsumeIntegralInRange<int>(0, 3));  // Fail .. Nothing
    return {{call, nth, fault}};
}

void CheckLoaded(const PartyData& data, const Bytes& bytes) {
    Require(data.CurChar == qt::Marked().CurChar, "a load keeps the member on display");
    for (int m = 1; m <= 4; ++m) {
        const auto record = std::span(bytes).subspan(q::kPartyOffset + (m - 1) * q::kRecordSize, q::kRecordSize);
        const auto encoded = Encoded(data.Chars(m));
        if (!std::equal(encoded.begin(), encoded.end(), record.begin())) Fail("load misread member " + std::to_string(m));
    }
    Require(std::equal(data.items.begin(), data.items.end(), bytes.begin() + q::kInventoryOffset),
            "load reads the inventory");
    const std::size_t at = q::kMoneyOffset;
    Require(data.Money == (bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16)), "load reads the money");
}

void CheckSaved(const Bytes& saved, const Bytes& expected) {
    if (saved == expected) return;
    if (saved.size() != expected.size()) Fail("a save changed the file's length");
    const auto differ = std::mismatch(saved.begin(), saved.end(), expected.begin());
    Fail("a save left byte " + std::to_string(differ.first - saved.begin()) + " wrong");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes bytes(data, data + size);
    qt::MemoryFiles disk;
    disk.Put(kPath, bytes);
    if (size < q::kMinStateSize) {
        CheckRefused(disk, bytes);
        return 0;
    }

    PartyData loaded = qt::Marked();
    std::optional<SeenFile> seen;
    const FileOutcome load = q::LoadState(disk, kPath, loaded, seen);
    if (!load) Fail("a file of " + std::to_string(size) + " bytes does not load");
    CheckLoaded(loaded, bytes);

    FuzzedDataProvider input(data, size);
    Bytes expectedFile = bytes;
    PartyData edited = Edit(loaded, bytes, input, expectedFile);
    const double moneyValue = Money(input);
    const std::uint32_t money = ExpectedMoney(moneyValue);
    expectedFile[q::kMoneyOffset] = static_cast<std::uint8_t>(money & 0xFF);
    expectedFile[q::kMoneyOffset + 1] = static_cast<std::uint8_t>((money >> 8) & 0xFF);
    expectedFile[q::kMoneyOffset + 2] = static_cast<std::uint8_t>(money >> 16);
    qt::FaultyFiles faulty(disk, OneFault(input));

    // The money box's number as the money.
    edited.Money = q::MoneyFromNumber(moneyValue);
    Require(edited.Money == money, "the money box's number is rounded and held within range");
    PartyData expected = edited;

    const PartyData before = edited;
    const FileOutcome save = q::SaveState(faulty, kPath, edited, seen, q::IfChanged::Stop);
    Require(disk.OpenHandles() == 0, "the save closes every handle it opened");
    if (!save) {
        Require(save.failure.step != q::FileStep::None, "a failed save names the step that failed");
        Require(save.result != FileOutcome::Result::MayBePartlySaved, "one fault never leaves the file partly saved");
        Require(disk.BytesAt(kPath) == bytes, "a failed save leaves the file as it was");
        Require(edited == before, "a failed save keeps the edits");
        return 0;
    }
    CheckSaved(disk.BytesAt(kPath), expectedFile);
    Require(edited == expected, "the save reads back what it saved");

    PartyData again;
    again.CurChar = expected.CurChar;
    std::optional<SeenFile> seenAgain;
    Require(static_cast<bool>(q::LoadState(disk, kPath, again, seenAgain)) && again == expected,
            "a second load reads what was saved");
    Require(seenAgain == seen, "the save records what a load then sees");
    return 0;
}
