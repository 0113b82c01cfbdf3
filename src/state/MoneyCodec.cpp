/*
 * Converts the money between its stored parts, a number and the text of the box. Reading turns the
 * signed low word and the high byte into padded hexadecimal, joins the digits and parses them;
 * writing rounds and limits a number, then splits it into bytes by shifts.
 */
#include "MoneyCodec.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "NumberRules.h"

namespace quiltmere {

namespace {

// Sixteen digits hold any 64-bit value, so the conversion cannot run out of room; 0 gives "0", not
// an empty text.
std::string ToHex(std::uint64_t value) {
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, 16);
    std::string text(buffer.data(), result.ptr);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

std::string PadHex(std::string& text, std::uint8_t width) {
    const bool knownWidth = width == 2 || width == 4 || width == 6;
    if (knownWidth && !text.empty() && text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

std::uint64_t HexToUnsigned(const std::string& text) {
    std::string digits = text;
    // The prefix goes before the padding, or its "&" could stay among the eight digits and make
    // the text read as 0.
    if (digits.size() >= 2 && digits[0] == '&' && (digits[1] == 'H' || digits[1] == 'h')) digits.erase(0, 2);
    // Seven zeros in front, then the rightmost eight characters: an empty
    // text leaves seven zeros, which read as 0 like eight would.
    digits = "0000000" + digits;
    if (digits.size() > 8) digits.erase(0, digits.size() - 8);
    if (digits.size() < 8) digits.insert(0, 1, '0');
    // Tested after the cut, so only the last eight characters count; it also ensures that each
    // pair below parses.
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) return 0;

    std::uint64_t group[4] = {};
    for (int i = 0; i < 4; ++i) {
        std::from_chars(digits.data() + 2 * i, digits.data() + 2 * i + 2, group[i], 16);
    }
    return (group[0] * 256 + group[1]) * 65536 + group[2] * 256 + group[3];
}

// The cast to 16 bits comes first, or -1 would widen to sixteen F digits instead of FFFF.
std::uint64_t WordToUnsigned(std::int16_t word) {
    std::string hex = ToHex(static_cast<std::uint16_t>(word));
    return HexToUnsigned(PadHex(hex, 4));
}

// Padding the low part keeps its place: high 1 and low 2 join as "010002", which is 65538, where
// "012" would be 18.
std::int32_t JoinMoney(std::uint64_t low, std::uint64_t high) {
    std::string lowHex = ToHex(low);
    std::string highHex = ToHex(high);
    return static_cast<std::int32_t>(HexToUnsigned(PadHex(highHex, 2) + PadHex(lowHex, 4)));
}

std::string MoneyText(std::int16_t moneyLow, std::uint8_t moneyHigh) {
    return std::to_string(JoinMoney(WordToUnsigned(moneyLow), moneyHigh));
}

std::array<std::uint8_t, kMoneySize> MoneyBytes(double value) {
    // NaN would pass through the clamp unchanged, and converting it to an integer is undefined.
    const double rounded = std::isnan(value) ? 0.0 : RoundHalfEven(value);
    // Limited before the cast, since a double outside the integer's range has no defined
    // conversion.
    const auto money = static_cast<std::uint32_t>(std::clamp(rounded, 0.0, double{kMaxMoney}));
    // Low byte first. The same bytes as the six hexadecimal digits of the
    // money split into pairs, last pair first.
    return {static_cast<std::uint8_t>(money & 0xFF), static_cast<std::uint8_t>((money >> 8) & 0xFF),
            static_cast<std::uint8_t>(money >> 16)};
}

}  // namespace quiltmere
