#include "StateFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <span>
#include <stdexcept>
#include <system_error>

#include "StateLayout.h"

namespace quiltmere::test {

namespace fs = std::filesystem;

Bytes MakeStateBytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 rng(seed);
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        // One draw picks the kind of byte: zero, one with the top bit set (0x80 | 0x12 is 0x92),
        // or, in two cases of four, any value. The other kinds draw again, so adding or dropping a
        // draw changes all later bytes for the same seed.
        switch ((i / 7 + rng()) % 4) {
            case 0: bytes[i] = 0; break;
            case 1: bytes[i] = static_cast<std::uint8_t>(0x80 | (rng() & 0x7F)); break;
            default: bytes[i] = static_cast<std::uint8_t>(rng()); break;
        }
    }
    return bytes;
}

PartyData Marked(PartyData data) {
    data.CurChar = 3;
    data.Chars(1).Tail[3] = static_cast<std::uint8_t>(data.Chars(1).Tail[3] ^ 0x5A);
    data.Chars(2).Atk = static_cast<std::uint8_t>(data.Chars(2).Atk + 77);
    data.Chars(4).HPR = static_cast<std::int16_t>(data.Chars(4).HPR ^ 0x4D2);
    data.Items(32) = static_cast<std::uint8_t>(data.Items(32) + 24);
    data.Money ^= 5 | 9 << 16;  // the low word and the high byte
    return data;
}

Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void ReplaceByRename(const fs::path& file, const Bytes& bytes) {
    // The new file is made in the same folder ("a.sav" beside "a.sav.new"), since a rename cannot
    // cross file systems.
    fs::path other = file;
    other += ".new";
    WriteBytes(other, bytes);
    fs::rename(other, file);
}

namespace {
// Members count from 1, so member 3 starts two records past kPartyOffset. The range is not checked
// here.
std::size_t RecordOffset(int member) { return kPartyOffset + static_cast<std::size_t>(member - 1) * kRecordSize; }
}  // namespace

// `bytes` must reach to the end of all three regions; the copies do not check.
Regions RegionsIn(const Bytes& bytes) {
    Regions regions;
    std::copy_n(bytes.begin() + kMoneyOffset, kMoneySize, regions.money.begin());
    std::copy_n(bytes.begin() + kInventoryOffset, kInventorySlots, regions.inventory.begin());
    std::copy_n(bytes.begin() + kPartyOffset, kPartySize, regions.party.begin());
    return regions;
}

CharRecord RecordIn(const Bytes& bytes, int member) {
    return CharRecord::FromBytes(std::span(bytes).subspan(RecordOffset(member)).first<kRecordSize>());
}

void PutRecord(Bytes& bytes, int member, const CharRecord& record) {
    record.ToBytes(std::span(bytes).subspan(RecordOffset(member)).first<kRecordSize>());
}

// Only the length both share is compared byte by byte; a difference in size is reported first.
// After 12 differences the text ends with "and more". Offset 330 reads as member 2, byte 5: 330 -
// 257 is 73, one record of 68 and 5 over.
std::string Differences(const Bytes& got, const Bytes& want) {
    std::ostringstream out;
    if (got.size() != want.size()) out << got.size() << " bytes, wanted " << want.size() << "; ";
    int shown = 0;
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
        if (got[i] == want[i]) continue;
        if (++shown > 12) {
            out << "and more";
            break;
        }
        out << "offset " << i;
        // The party block: 4 records of 68 bytes from offset 257.
        if (i >= 257 && i < 257 + 4 * 68) out << " (member " << (i - 257) / 68 + 1 << ", byte " << (i - 257) % 68 << ")";
        // int{} prints the byte as a number; a uint8_t would go out as a character.
        out << ": " << int{got[i]} << ", wanted " << int{want[i]} << "; ";
    }
    return out.str();
}

bool InEditedRegion(std::size_t offset) {
    // The end is exclusive: start 10 with length 3 covers 10 to 12.
    const auto in = [offset](std::size_t start, std::size_t length) {
        return offset >= start && offset < start + length;
    };
    return in(kMoneyOffset, kMoneySize) || in(kInventoryOffset, kInventorySlots) ||
           in(kPartyOffset, kPartySize);
}

ScratchDir::ScratchDir() {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = fs::temp_directory_path() / ("quiltmere-test-" + std::to_string(rd()));
        // create_directory returns false when the folder already exists, so a name in use is
        // passed over and another number drawn. Other errors throw at once.
        if (fs::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a scratch folder");
}

ScratchDir::~ScratchDir() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path ScratchDir::File(const std::string& name, const Bytes& bytes) const {
    // Through char8_t the name is taken as UTF-8 on every platform, not in the system's own code
    // page.
    const fs::path file = path_ / fs::path(reinterpret_cast<const char8_t*>(name.c_str()));
    WriteBytes(file, bytes);
    return file;
}

}  // namespace quiltmere::test
