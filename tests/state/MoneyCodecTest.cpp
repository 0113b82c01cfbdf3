/*
 * Checks the conversions between a money amount, its three stored bytes and the text of its box.
 * Shown runs the reading direction, bytes to number to text; Stored runs the saving direction,
 * text to leading number to held amount to bytes. The tests take each direction with chosen
 * values, then go round trip, so a mistake in one direction cannot hide behind the other. They
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "LeadingNumber.h"
#include "MoneyCodec.h"

namespace quiltmere {
namespace {

// The money box's text for the three stored bytes at offsets 28, 29, 30.
std::string Shown(MoneyBytes stored) { return MoneyText(MoneyFromBytes(stored)); }

// What a save stores for the money box's text.
MoneyBytes Stored(const std::string& text) { return MoneyToBytes(MoneyFromNumber(ReadLeadingNumber(text))); }

TEST(MoneyFromBytes, PutsTheHighByteAboveTheLowWord) {
    // The low word is read unsigned: FF FF is 65535, 00 80 is 32768.
    const std::pair<MoneyBytes, std::uint32_t> cases[] = {
        {{0x00, 0x00, 0x00}, 0},        {{0xFF, 0xFF, 0x00}, 65535}, {{0x00, 0x80, 0x00}, 32768},
        {{0x1F, 0x00, 0x00}, 31},       {{0xFF, 0x7F, 0x00}, 32767}, {{0x01, 0x00, 0x01}, 65537},
        {{0x7F, 0x96, 0x98}, 9999999},  {{0xFF, 0xFF, 0xFF}, 16777215},
    };
    for (const auto& [bytes, expected] : cases) {
        // The casts to int make the bytes print as numbers; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(MoneyFromBytes(bytes), expected) << int(bytes[0]) << ' ' << int(bytes[1]) << ' ' << int(bytes[2]);
    }
}

TEST(MoneyFromBytes, EveryStoredValueIsItsBytesLowFirstAndStoresTheSameBytesAgain) {
    for (std::uint32_t b2 = 0; b2 < 256; ++b2) {
        for (std::uint32_t b1 = 0; b1 < 256; ++b1) {
            for (std::uint32_t b0 = 0; b0 < 256; ++b0) {
                const MoneyBytes bytes{static_cast<std::uint8_t>(b0), static_cast<std::uint8_t>(b1),
                                       static_cast<std::uint8_t>(b2)};
                const std::uint32_t money = MoneyFromBytes(bytes);
                // For 7F 96 98 the sum is 127 + 256 * 150 + 65536 * 152 = 9999999. A plain
                // comparison with a return at the first mismatch keeps a broken codec from
                // reporting up to 16,777,216 failures.
                if (money != b0 + 256 * b1 + 65536 * b2 || MoneyToBytes(money) != bytes) {
                    ADD_FAILURE() << "bytes " << b0 << ' ' << b1 << ' ' << b2 << " read as " << money;
                    return;
                }
            }
        }
    }
}

TEST(MoneyText, ShowsTheStoredBytesInDecimal) {
    EXPECT_EQ(Shown({0x00, 0x00, 0x00}), "0");
    EXPECT_EQ(Shown({0xFF, 0xFF, 0x00}), "65535");
    EXPECT_EQ(Shown({0x00, 0x80, 0x00}), "32768");
    EXPECT_EQ(Shown({0x7F, 0x96, 0x98}), "9999999");
    EXPECT_EQ(Shown({0xFF, 0xFF, 0xFF}), "16777215");
}

TEST(MoneyToBytes, StoresTheBoxTextsNumber) {
    // A half goes to the even neighbour, so 2.5 stores 2 but 3.5 stores 4. Text without a leading
    // number stores 0.
    const std::pair<std::string, MoneyBytes> cases[] = {
        {"9999999", {0x7F, 0x96, 0x98}}, {"0", {0, 0, 0}},     {"", {0, 0, 0}},
        {"gold", {0, 0, 0}},             {"16777215", {0xFF, 0xFF, 0xFF}},
        {"65536", {0x00, 0x00, 0x01}},   {"0012", {0x0C, 0, 0}}, {"2.5", {2, 0, 0}}, {"3.5", {4, 0, 0}},
        // Out of range: held within 0..16,777,215.
        {"-1", {0, 0, 0}},               {"-0.4", {0, 0, 0}},  {"16777216", {0xFF, 0xFF, 0xFF}},
        {"99999999", {0xFF, 0xFF, 0xFF}}, {"1e999", {0xFF, 0xFF, 0xFF}}, {"-1e999", {0, 0, 0}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Stored(text), expected) << '"' << text << '"';
}

TEST(MoneyToBytes, HoldsAValueAboveTheRangeAtItsTop) {
    // One above the top tells holding from cutting off: keeping just the low 24 bits would store 0
    // here, yet would still give FF FF FF for 0xFFFFFFFF.
    EXPECT_EQ(MoneyToBytes(kMaxMoney + 1), (MoneyBytes{0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(MoneyToBytes(0xFFFFFFFF), (MoneyBytes{0xFF, 0xFF, 0xFF}));
}

// NaN compares false with every bound, so range checks alone can let it through, and converting it
// to an integer is undefined.
TEST(MoneyFromNumber, StoresNothingForNaN) { EXPECT_EQ(MoneyFromNumber(std::nan("")), 0u); }

TEST(MoneyToBytes, EveryStoredValueShowsAsItself) {
    // The values sit on both sides of where a byte carries, 255 to 256 and 65535 to 65536, and
    // where the low word's top bit sets, 32767 to 32768.
    for (std::uint32_t money : {0u, 1u, 255u, 256u, 32767u, 32768u, 65535u, 65536u, 9999999u, 10000000u, kMaxMoney}) {
        EXPECT_EQ(Shown(MoneyToBytes(money)), std::to_string(money));
    }
}

}  // namespace
}  // namespace quiltmere
