// Where the party data lives inside a save-state file, and where each field
// lives inside one party member's record. Every byte position the editor
// knows about is named here and nowhere else.
#pragma once

#include <cstddef>

namespace quiltmere {

// --- Regions of the state file (byte offsets from the start, counted from 0;
// --- multi-byte numbers are little-endian).

// Money, low 16 bits at 28-29 and high 8 bits at 30: 0 to 16,777,215.
inline constexpr std::size_t kMoneyOffset = 28;
inline constexpr std::size_t kMoneySize = 3;

// Inventory: slot n (1 to 32) holds one item id at offset 95 + n.
inline constexpr std::size_t kInventoryOffset = 96;
inline constexpr std::size_t kInventorySlots = 32;

// Party block: four records of 68 bytes, member 1 first. It starts at 257,
// not 256, and the records are 68 bytes apart, not 64.
inline constexpr std::size_t kPartyOffset = 257;
inline constexpr std::size_t kPartyMembers = 4;
inline constexpr std::size_t kRecordSize = 68;
inline constexpr std::size_t kPartySize = kPartyMembers * kRecordSize;

// The party block is the last region: a file shorter than this cannot hold
// a party and is refused.
inline constexpr std::size_t kMinStateSize = kPartyOffset + kPartySize;  // 529

static_assert(kMinStateSize == 529);
static_assert(kInventoryOffset + kInventorySlots <= kPartyOffset);
static_assert(kMoneyOffset + kMoneySize <= kInventoryOffset);

// --- Fields of one party member's record (offsets within its 68 bytes).
namespace field {
inline constexpr std::size_t Status = 0;     // ailment byte, 0 = no ailments
inline constexpr std::size_t Unknown1 = 1;   // 9 bytes, carried through
inline constexpr std::size_t HPL = 10;       // signed 16-bit
inline constexpr std::size_t HPR = 12;       // signed 16-bit
inline constexpr std::size_t MPL = 14;       // signed 16-bit
inline constexpr std::size_t MPR = 16;       // signed 16-bit
// Left values of the six-stat run; note Int comes before Vit.
inline constexpr std::size_t PwrL = 18;
inline constexpr std::size_t AglL = 19;
inline constexpr std::size_t IntL = 20;
inline constexpr std::size_t VitL = 21;
inline constexpr std::size_t SoulL = 22;
inline constexpr std::size_t M_PL = 23;
inline constexpr std::size_t HitL = 24;
inline constexpr std::size_t HitR = 25;
inline constexpr std::size_t Atk = 26;
inline constexpr std::size_t Unknown2 = 27;  // 6 bytes, carried through
inline constexpr std::size_t HeldItem1 = 33; // item id
inline constexpr std::size_t HeldItem2 = 34; // item id
// Right values of the six-stat run, 17 bytes after their left twins.
inline constexpr std::size_t PwrR = 35;
inline constexpr std::size_t AglR = 36;
inline constexpr std::size_t IntR = 37;
inline constexpr std::size_t VitR = 38;
inline constexpr std::size_t SoulR = 39;
inline constexpr std::size_t M_PR = 40;
inline constexpr std::size_t Unknown3 = 41;  // 3 bytes, carried through
inline constexpr std::size_t Def = 44;
inline constexpr std::size_t EvdL = 45;
inline constexpr std::size_t EvdR = 46;
inline constexpr std::size_t MDefL = 47;
inline constexpr std::size_t MDefR = 48;
inline constexpr std::size_t Tail = 49;      // 19-character text, never shown

inline constexpr std::size_t Unknown1Size = 9;
inline constexpr std::size_t Unknown2Size = 6;
inline constexpr std::size_t Unknown3Size = 3;
inline constexpr std::size_t TailSize = 19;

static_assert(Tail + TailSize == kRecordSize);
static_assert(PwrR - PwrL == 17 && M_PR - M_PL == 17);
}  // namespace field

}  // namespace quiltmere
