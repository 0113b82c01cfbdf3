// Everything the editor holds of a state file while it runs: the four party
// members, the inventory, the member on display and the money.
// The editing session owns one of these; tests make their own.
#pragma once

#include <array>
#include <cstdint>

#include "CharRecord.h"
#include "StateLayout.h"

namespace quiltmere {

// The 32 inventory slots, slot 1 first, each holding one item id.
using Inventory = std::array<std::uint8_t, kInventorySlots>;

struct PartyData {
    // Member n (1 to 4) is shown on tab "Chr #n".
    CharRecord& Chars(int member) { return chars.at(static_cast<std::size_t>(member - 1)); }
    const CharRecord& Chars(int member) const { return chars.at(static_cast<std::size_t>(member - 1)); }

    // Inventory slot n (1 to 32) holds one item id.
    std::uint8_t& Items(int slot) { return items.at(static_cast<std::size_t>(slot - 1)); }
    std::uint8_t Items(int slot) const { return items.at(static_cast<std::size_t>(slot - 1)); }

    std::array<CharRecord, kPartyMembers> chars{};
    Inventory items{};

    // The member on the character page, 1 to 4, or 0 while none is shown.
    std::uint8_t CurChar = 0;

    // The money, 0 to 16,777,215 (MoneyCodec.h reads and writes its bytes).
    std::uint32_t Money = 0;

    bool operator==(const PartyData&) const = default;
};

}  // namespace quiltmere
