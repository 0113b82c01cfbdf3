// A state file with a recognisable party, for the window tests: member n has
// HP 100n/1000+n, MP n/-n, stats counting up from 10n, held items 16+n and
// 20+n; the four ailment bytes are 0, 4, 1 and 0x80; slot n holds item 40+n;
// the money is 123456. Everything else is varied filler.
#pragma once

#include <cstddef>

#include "StateFixture.h"

namespace quiltmere::test {

Bytes MakePartyFile();

// Where the window tests find a value in a state file, written out rather
// than taken from the program's layout: the party block starts at offset
// 257, member n's 68 bytes 68 apart; the inventory's 32 slots start at
// offset 96, slot 1 first.
constexpr std::size_t RecordAt(int member) { return 257 + 68 * static_cast<std::size_t>(member - 1); }
constexpr std::size_t SlotAt(int slot) { return 96 + static_cast<std::size_t>(slot - 1); }

}  // namespace quiltmere::test
