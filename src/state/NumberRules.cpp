/*
 * Turns box text into numbers that fit a stored field, with one shared path for bytes and words
 * and a separate check that offers replacement text.
 */
#include "NumberRules.h"

#include <algorithm>
#include <cmath>

#include "LeadingNumber.h"

namespace quiltmere {

namespace {

// Limiting before the callers' casts keeps those defined, even for an infinite number.
double StoredValue(std::string_view text, FieldRange range) {
    return std::clamp(RoundHalfEven(ReadLeadingNumber(text)), range.minimum, range.maximum);
}

}  // namespace

double RoundHalfEven(double value) { return std::nearbyint(value); }

std::optional<std::string> ClampText(std::string_view text, FieldRange range) {
    const double value = ReadLeadingNumber(text);
    // The number is compared unrounded, so 255.4 in a byte box is replaced by "255".
    if (value > range.maximum) return std::to_string(static_cast<long long>(range.maximum));
    if (value < range.minimum) return std::to_string(static_cast<long long>(range.minimum));
    return std::nullopt;
}

std::uint8_t ByteFieldValue(std::string_view text) {
    return static_cast<std::uint8_t>(StoredValue(text, kByteRange));
}

std::int16_t WordFieldValue(std::string_view text) {
    return static_cast<std::int16_t>(StoredValue(text, kWordRange));
}

}  // namespace quiltmere
