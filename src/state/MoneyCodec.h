// The party's money: a 24-bit unsigned number stored little-endian at
// offsets 28, 29 and 30. It is held as one number from the load to the save;
// the pair below is the one place that reads it from its bytes and writes it
// to them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "StateLayout.h"

namespace quiltmere {

inline constexpr std::uint32_t kMaxMoney = 16'777'215;

using MoneyBytes = std::array<std::uint8_t, kMoneySize>;

// The money the three stored bytes (offsets 28, 29, 30) hold, low byte first:
// 0 to 16,777,215.
std::uint32_t MoneyFromBytes(const MoneyBytes& bytes);
// The three bytes that store `money`, which is held within 0..16,777,215.
MoneyBytes MoneyToBytes(std::uint32_t money);

// The money a number read from the money box stores: rounded half to even
// and held within 0..16,777,215 (a negative value stores 0; a larger or
// infinite one stores 16,777,215; not a number stores 0).
std::uint32_t MoneyFromNumber(double value);

// The money box's text for `money`, as a load or a save shows it: plain
// decimal.
std::string MoneyText(std::uint32_t money);

}  // namespace quiltmere
