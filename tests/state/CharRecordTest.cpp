/*
 * Checks that a record survives decoding and encoding unchanged, that its fields come from fixed
 * offsets, and that words are signed with the low byte first. The first two tests share one byte
 * pattern. The third starts from field values and looks at the encoded bytes, so a mistake made
 * alike in both directions still shows.
 */
#include <gtest/gtest.h>

#include <array>
#include <numeric>

#include "CharRecord.h"

namespace quiltmere {
namespace {

// A record's bytes run from 0xA0 at offset 0 to 0xE3 at offset 67, all different, so a field read
// from a neighbouring offset gets a wrong value.
std::array<std::uint8_t, kRecordSize> CountingBytes() {
    std::array<std::uint8_t, kRecordSize> bytes{};
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0xA0});  // 0xA0, 0xA1, ... wraps past 0xFF
    return bytes;
}

TEST(CharRecord, EncodingReturnsEveryByteItDecoded) {
    const auto bytes = CountingBytes();
    std::array<std::uint8_t, kRecordSize> out{};
    CharRecord::FromBytes(bytes).ToBytes(out);
    EXPECT_EQ(out, bytes);
}

TEST(CharRecord, FieldsSitAtTheirOffsets) {
    const auto b = CountingBytes();
    const CharRecord r = CharRecord::FromBytes(b);
    // At offset 10 the bytes 0xAA and 0xAB give 0xABAA, which the cast turns into -21590.
    const auto word = [&](std::size_t at) { return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8)); };

    EXPECT_EQ(r.Status, b[0]);
    EXPECT_EQ(r.Unknown1[0], b[1]);
    EXPECT_EQ(r.HPL, word(10));
    EXPECT_EQ(r.HPR, word(12));
    EXPECT_EQ(r.MPL, word(14));
    EXPECT_EQ(r.MPR, word(16));
    // The order matters in both lists: entry i is compared with byte 18 + i here and 35 + i in the
    // next.
    const std::array<std::uint8_t, 9> left{r.PwrL, r.AglL, r.IntL, r.VitL, r.SoulL, r.M_PL, r.HitL, r.HitR, r.Atk};
    const std::array<std::uint8_t, 6> right{r.PwrR, r.AglR, r.IntR, r.VitR, r.SoulR, r.M_PR};
    for (std::size_t i = 0; i < left.size(); ++i) EXPECT_EQ(left[i], b[18 + i]) << "byte " << 18 + i;
    for (std::size_t i = 0; i < right.size(); ++i) EXPECT_EQ(right[i], b[35 + i]) << "byte " << 35 + i;
    EXPECT_EQ(r.HeldItem1, b[33]);
    EXPECT_EQ(r.HeldItem2, b[34]);
    EXPECT_EQ(r.Def, b[44]);
    EXPECT_EQ(r.EvdL, b[45]);
    EXPECT_EQ(r.EvdR, b[46]);
    EXPECT_EQ(r.MDefL, b[47]);
    EXPECT_EQ(r.MDefR, b[48]);
    EXPECT_EQ(r.Tail.front(), b[49]);
    EXPECT_EQ(r.Tail.back(), b[67]);
}

TEST(CharRecord, WordsAreSignedLittleEndian) {
    CharRecord r;
    r.HPL = -1;
    r.HPR = -32768;
    r.MPL = 0x1234;
    std::array<std::uint8_t, kRecordSize> out{};
    r.ToBytes(out);
    EXPECT_EQ(out[10], 0xFF);
    EXPECT_EQ(out[11], 0xFF);
    EXPECT_EQ(out[12], 0x00);
    EXPECT_EQ(out[13], 0x80);
    EXPECT_EQ(out[14], 0x34);
    EXPECT_EQ(out[15], 0x12);
    EXPECT_EQ(CharRecord::FromBytes(out), r);
}

}  // namespace
}  // namespace quiltmere
