#include "StateFile.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <span>
#include <system_error>

#include "MoneyCodec.h"

namespace quiltmere {

namespace fs = std::filesystem;

namespace {

// The regions end with the party block, so one read of the file's first
// 529 bytes holds all three.
using Head = std::array<char, kMinStateSize>;

std::uint8_t Byte(char c) { return static_cast<std::uint8_t>(c); }
char Char(std::uint8_t b) { return static_cast<char>(b); }

std::string TooShort(std::uintmax_t size) {
    return "the file is too short to be a state file (" + std::to_string(size) + " bytes; at least " +
           std::to_string(kMinStateSize) + " are needed)";
}

// Refuses anything that is not an existing regular file, before it is opened.
FileOutcome CheckIsFile(const fs::path& path) {
    if (path.empty()) return FileOutcome::Failure("no file was chosen");
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return FileOutcome::Failure("the file does not exist");
    if (ec) return FileOutcome::Failure("the file cannot be reached (" + ec.message() + ")");
    if (fs::is_directory(status)) return FileOutcome::Failure("it is a folder, not a file");
    if (!fs::is_regular_file(status)) return FileOutcome::Failure("it is not a regular file");
    return FileOutcome::Success();
}

PartyData Decode(const Head& head, const PartyData& previous) {
    std::array<std::uint8_t, kMinStateSize> bytes{};
    std::transform(head.begin(), head.end(), bytes.begin(), Byte);
    const std::span<const std::uint8_t> all(bytes);

    PartyData data;
    data.CurChar = previous.CurChar;
    for (std::size_t m = 0; m < kPartyMembers; ++m) {
        data.chars[m] = CharRecord::FromBytes(
            all.subspan(kPartyOffset + m * kRecordSize).first<kRecordSize>());
    }
    std::copy_n(all.begin() + kInventoryOffset, kInventorySlots, data.items.begin());
    data.MoneyLow = static_cast<std::int16_t>(bytes[kMoneyOffset] | (bytes[kMoneyOffset + 1] << 8));
    data.MoneyHigh = bytes[kMoneyOffset + 2];
    return data;
}

bool WriteAt(std::ostream& file, std::size_t offset, std::span<const char> bytes) {
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace

FileOutcome LoadState(const fs::path& path, PartyData& data) {
    if (FileOutcome check = CheckIsFile(path); !check) return check;

    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file) return FileOutcome::Failure("the file could not be opened for reading");

    Head head{};
    file.read(head.data(), head.size());
    const auto got = static_cast<std::uintmax_t>(file.gcount());
    if (got < kMinStateSize) {
        if (file.bad()) return FileOutcome::Failure("the file could not be read");
        return FileOutcome::Failure(TooShort(got));
    }
    data = Decode(head, data);
    return FileOutcome::Success();
}

bool PutMoney(std::ostream& file, double money) {
    std::array<char, kMoneySize> bytes{};
    const auto stored = MoneyBytes(money);
    std::transform(stored.begin(), stored.end(), bytes.begin(), Char);
    return WriteAt(file, kMoneyOffset, bytes);
}

FileOutcome SaveState(const fs::path& path, PartyData& data, double money) {
    if (FileOutcome check = CheckIsFile(path); !check) return check;

    // in | out opens an existing file without creating or truncating it.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file) return FileOutcome::Failure("the file could not be opened for writing (it may be read-only or in use)");

    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size < 0) return FileOutcome::Failure("the size of the file could not be read");
    if (static_cast<std::uintmax_t>(size) < kMinStateSize) return FileOutcome::Failure(TooShort(size));

    std::array<std::uint8_t, kPartySize> party{};
    for (std::size_t m = 0; m < kPartyMembers; ++m) {
        data.chars[m].ToBytes(std::span(party).subspan(m * kRecordSize).first<kRecordSize>());
    }
    std::array<char, kPartySize> partyChars{};
    std::transform(party.begin(), party.end(), partyChars.begin(), Char);
    std::array<char, kInventorySlots> inventory{};
    std::transform(data.items.begin(), data.items.end(), inventory.begin(), Char);

    const bool written = WriteAt(file, kPartyOffset, partyChars) && WriteAt(file, kInventoryOffset, inventory) &&
                         PutMoney(file, money) && file.flush();
    if (!written) return FileOutcome::Failure("writing to the file failed; the file may be only partly saved");
    file.close();
    if (file.fail()) return FileOutcome::Failure("the file could not be closed after writing; it may be only partly saved");

    if (FileOutcome reload = LoadState(path, data); !reload) {
        return FileOutcome::Failure("the file was saved but could not be read back: " + reload.reason);
    }
    return FileOutcome::Success();
}

}  // namespace quiltmere
