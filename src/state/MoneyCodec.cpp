/*
 * Converts money between stored bytes, number and text, capping at kMaxMoney instead of wrapping.
 */
#include "MoneyCodec.h"

#include <algorithm>
#include <cmath>

#include "NumberRules.h"

namespace quiltmere {

std::uint32_t MoneyFromBytes(const MoneyBytes& bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16;
}

MoneyBytes MoneyToBytes(std::uint32_t money) {
    // Uncapped, 16,777,216 would give 256 for the top byte, which the cast cuts to 0.
    const std::uint32_t held = std::min(money, kMaxMoney);
    return {static_cast<std::uint8_t>(held & 0xFF), static_cast<std::uint8_t>((held >> 8) & 0xFF),
            static_cast<std::uint8_t>(held >> 16)};
}

std::uint32_t MoneyFromNumber(double value) {
    // NaN would pass through std::clamp, and casting it to an integer is undefined.
    const double rounded = std::isnan(value) ? 0.0 : RoundHalfEven(value);
    return static_cast<std::uint32_t>(std::clamp(rounded, 0.0, double{kMaxMoney}));
}

std::string MoneyText(std::uint32_t money) { return std::to_string(money); }

}  // namespace quiltmere
