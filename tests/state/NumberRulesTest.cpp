/*
 * Checks how a box's text becomes a number its field can hold. ClampText answers with replacement
 * text only for a number outside the range, while ByteFieldValue and WordFieldValue go straight
 * from text to a rounded value within the limits.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <optional>
#include <string>

#include "NumberRules.h"

namespace quiltmere {
namespace {

TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
    // Halves go to the even neighbour only in the default rounding mode.
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    // Rounding alone can leave the byte range, as 255.5 giving 256 shows.
    const std::pair<double, double> cases[] = {
        {2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {-2.5, -2}, {-3.5, -4}, {12.4, 12}, {12.6, 13},
        {-0.4, 0}, {254.5, 254}, {255.5, 256}, {7, 7},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

TEST(ClampText, CorrectsOnlyOutOfRangeNumbers) {
    struct Case { std::string text; FieldRange range; std::optional<std::string> expected; };
    // The range is tested before any rounding: "-0.5" is corrected to "0" although it would round
    // there, and "12.5" is left with its fraction. Text without a number reads as 0, which both
    // ranges contain, so it is left too.
    const Case cases[] = {
        {"300", kByteRange, "255"},      {"-5", kByteRange, "0"},        {"255", kByteRange, std::nullopt},
        {"0", kByteRange, std::nullopt}, {"abc", kByteRange, std::nullopt}, {"", kByteRange, std::nullopt},
        {"255.5", kByteRange, "255"},    {"-0.5", kByteRange, "0"},      {"1e999", kByteRange, "255"},
        {"-1e999", kByteRange, "0"},     {"&HFFF", kByteRange, "255"},   {"12.5", kByteRange, std::nullopt},
        {"99999", kWordRange, "32767"},  {"-40000", kWordRange, "-32768"}, {"-32768", kWordRange, std::nullopt},
        {"32767", kWordRange, std::nullopt}, {"1e5", kWordRange, "32767"}, {"-1e999", kWordRange, "-32768"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClampText(c.text, c.range), c.expected) << '"' << c.text << '"';
    }
}

// These take raw text: "300" gives 255 with no ClampText call before it.
TEST(FieldValue, RoundsTheBoxNumberIntoTheField) {
    EXPECT_EQ(ByteFieldValue("12.5"), 12);
    EXPECT_EQ(ByteFieldValue("13.5"), 14);
    EXPECT_EQ(ByteFieldValue("255"), 255);
    EXPECT_EQ(ByteFieldValue("abc"), 0);
    EXPECT_EQ(ByteFieldValue("300"), 255);
    EXPECT_EQ(WordFieldValue("-32768"), -32768);
    EXPECT_EQ(WordFieldValue("9999"), 9999);
    EXPECT_EQ(WordFieldValue("-2.5"), -2);
    EXPECT_EQ(WordFieldValue("1e999"), 32767);
}

}  // namespace
}  // namespace quiltmere
