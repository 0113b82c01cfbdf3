/*
 * Checks the conversions between the money box's text and its three stored bytes, lowest first,
 * along with the hexadecimal helpers. Shown joins the first two bytes into a signed word and
 * passes it with the third to MoneyText; MoneyBytes goes the other way, from a double. The last
 * test runs both directions in turn and expects each sampled amount back as the same decimal text.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "LeadingNumber.h"
#include "MoneyCodec.h"

namespace quiltmere {
namespace {

using MoneyBytesT = std::array<std::uint8_t, 3>;

TEST(PadHex, PadsToTheWidthInPlace) {
    struct Case { std::string text; std::uint8_t width; std::string expected; };
    // Only widths 2, 4 and 6 pad here: "1" stays as it is for 3 and 8. Empty text stays empty, and
    // text longer than the width is not cut.
    const Case cases[] = {
        {"A", 2, "0A"},   {"AB", 2, "AB"},  {"ABC", 2, "ABC"},   {"1", 4, "0001"},   {"12", 4, "0012"},
        {"123", 4, "0123"}, {"1234", 4, "1234"}, {"1", 6, "000001"}, {"12345", 6, "012345"},
        {"1234567", 6, "1234567"}, {"", 6, ""}, {"", 2, ""}, {"1", 3, "1"}, {"1", 8, "1"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(PadHex(text, c.width), c.expected) << '"' << c.text << "\" to " << int(c.width);
        EXPECT_EQ(text, c.expected) << "modified in place";
    }
}

TEST(HexToUnsigned, ReadsUpToEightDigits) {
    // Of more than eight digits the last eight count, so "123456789" loses its 1. One wrong
    // character, even a leading blank, makes the whole result 0, whereas ReadLeadingNumber would
    // keep the digits in front of it.
    const std::pair<std::string, std::uint64_t> cases[] = {
        {"&hff", 255},           {"&HFF", 255},       {"FF", 255},          {"", 0},
        {"&H", 0},               {"FFFFFFFF", 4294967295u}, {"123456789", 0x23456789},
        {"12G", 0},              {"XYZ", 0},          {" 1", 0},            {"00ff00", 0xFF00},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(HexToUnsigned(text), expected) << '"' << text << '"';
}

TEST(HexToUnsigned, LeavesItsArgumentAlone) {
    // Texts the caller could let it change, as PadHex changes its own: the
    // prefix, the padding and the digits beyond the eighth stay.
    for (std::string text : {"&hff", "1F", "123456789", "&H"}) {
        const std::string before = text;
        const std::uint64_t value = HexToUnsigned(text);
        EXPECT_EQ(text, before);
        EXPECT_EQ(HexToUnsigned(text), value) << "read again, \"" << before << "\" means the same";
    }
}

TEST(WordToUnsigned, ReadsTheWordAsUnsigned) {
    EXPECT_EQ(WordToUnsigned(-1), 65535u);
    EXPECT_EQ(WordToUnsigned(-32768), 32768u);
    EXPECT_EQ(WordToUnsigned(31), 31u);
    EXPECT_EQ(WordToUnsigned(0), 0u);
    EXPECT_EQ(WordToUnsigned(32767), 32767u);
}

TEST(JoinMoney, PutsTheHighByteAboveTheLowWord) {
    EXPECT_EQ(JoinMoney(0, 0), 0);
    EXPECT_EQ(JoinMoney(65535, 255), 16777215);
    // 0x98 is 152, and 152 * 65536 + 38527 (0x967F) = 9999999.
    EXPECT_EQ(JoinMoney(0x967F, 0x98), 9999999);
    EXPECT_EQ(JoinMoney(1, 1), 65537);
}

// The money box's text for the three stored bytes at offsets 28, 29, 30.
std::string Shown(MoneyBytesT stored) {
    // The cast turns words from 0x8000 up negative: {0x00, 0x80, 0x00} reaches MoneyText as -32768
    // and must still show as 32768.
    return MoneyText(static_cast<std::int16_t>(stored[0] | (stored[1] << 8)), stored[2]);
}

TEST(MoneyText, ShowsTheStoredBytesInDecimal) {
    EXPECT_EQ(Shown({0x00, 0x00, 0x00}), "0");
    EXPECT_EQ(Shown({0xFF, 0xFF, 0x00}), "65535");
    EXPECT_EQ(Shown({0x00, 0x80, 0x00}), "32768");
    EXPECT_EQ(Shown({0x7F, 0x96, 0x98}), "9999999");
    EXPECT_EQ(Shown({0xFF, 0xFF, 0xFF}), "16777215");
}

TEST(MoneyBytes, StoresTheBoxTextsNumber) {
    // Halves go to the even neighbour, so 2.5 stores 2 and 3.5 stores 4. Infinity from "1e999" is
    // held at the upper limit like any other large number.
    const std::pair<std::string, MoneyBytesT> cases[] = {
        {"9999999", {0x7F, 0x96, 0x98}}, {"0", {0, 0, 0}},     {"", {0, 0, 0}},
        {"gold", {0, 0, 0}},             {"16777215", {0xFF, 0xFF, 0xFF}},
        {"65536", {0x00, 0x00, 0x01}},   {"0012", {0x0C, 0, 0}}, {"2.5", {2, 0, 0}}, {"3.5", {4, 0, 0}},
        // Out of range: held within 0..16,777,215.
        {"-1", {0, 0, 0}},               {"-0.4", {0, 0, 0}},  {"16777216", {0xFF, 0xFF, 0xFF}},
        {"99999999", {0xFF, 0xFF, 0xFF}}, {"1e999", {0xFF, 0xFF, 0xFF}}, {"-1e999", {0, 0, 0}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(MoneyBytes(ReadLeadingNumber(text)), expected) << '"' << text << '"';
    }
}

// NaN compares false with both limits, so a clamp built on comparisons alone could let it through
// to an integer conversion that C++ leaves undefined.
TEST(MoneyBytes, StoresNothingForNaN) {
    EXPECT_EQ(MoneyBytes(std::nan("")), (MoneyBytesT{0, 0, 0}));
}

TEST(MoneyBytes, EveryStoredValueShowsAsItself) {
    // The samples sit on both sides of each byte boundary and of 32768, where the low word's sign
    // bit is first set.
    for (std::uint32_t money : {0u, 1u, 255u, 256u, 32767u, 32768u, 65535u, 65536u, 9999999u, 10000000u, kMaxMoney}) {
        EXPECT_EQ(Shown(MoneyBytes(money)), std::to_string(money));
    }
}

}  // namespace
}  // namespace quiltmere
