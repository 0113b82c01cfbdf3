// How a number read from a box becomes a stored field: the range each kind
// of field admits, the correction of out-of-range text, and the rounding.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quiltmere {

struct FieldRange {
    double minimum;
    double maximum;
};

inline constexpr FieldRange kByteRange{0, 255};
inline constexpr FieldRange kWordRange{-32768, 32767};

// To the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// This is std::nearbyint in the default rounding mode (FE_TONEAREST), which
// nothing in the program changes; the tests check that it is in force.
double RoundHalfEven(double value);

// When the text's number lies outside the range, the text that replaces it:
// the decimal text of the bound it passed. Texts in range, and texts that hold
// no number, need no correction.
std::optional<std::string> ClampText(std::string_view text, FieldRange range);

// The stored value of a box's text: its number rounded half to even and held
// within the field's range.
std::uint8_t ByteFieldValue(std::string_view text);
std::int16_t WordFieldValue(std::string_view text);

}  // namespace quiltmere
