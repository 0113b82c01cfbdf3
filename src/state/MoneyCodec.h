// The party's money: a 24-bit unsigned number stored little-endian at
// offsets 28, 29 and 30. Every conversion goes through upper-case hexadecimal
// text, padded to a fixed width and cut into two-digit byte groups, which
// keeps the arithmetic unsigned.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "StateLayout.h"

namespace quiltmere {

inline constexpr std::uint32_t kMaxMoney = 16'777'215;

// Left-pads a non-empty text with zeros to width 2, 4 or 6. An empty text, a
// text already that wide or wider, and any other width are left unchanged.
// The text is modified in place and also returned.
std::string PadHex(std::string& text, std::uint8_t width);

// The value of up to eight hexadecimal digits, optionally after "&H"; digits
// beyond the eighth from the right are ignored, and a text that is not
// hexadecimal reads as 0.
std::uint64_t HexToUnsigned(const std::string& text);

// A 16-bit word read as unsigned: -1 gives 65535, -32768 gives 32768.
std::uint64_t WordToUnsigned(std::int16_t word);

// high x 65536 + low, for low 0..65535 and high 0..255.
std::int32_t JoinMoney(std::uint64_t low, std::uint64_t high);

// The money box's text after a load: the stored money in plain decimal.
std::string MoneyText(std::int16_t moneyLow, std::uint8_t moneyHigh);

// The three stored bytes (offsets 28, 29, 30) for a money value: rounded half
// to even and held within 0..16,777,215 (a negative value stores 0; a larger
// or infinite one stores 16,777,215).
std::array<std::uint8_t, kMoneySize> MoneyBytes(double value);

}  // namespace quiltmere
