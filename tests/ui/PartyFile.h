// A state file with a recognisable party, for the window tests: member n has
// HP 100n/1000+n, MP n/-n, stats counting up from 10n, held items 16+n and
// 20+n; the four ailment bytes are 0, 4, 1 and 0x80; slot n holds item 40+n;
// the money is 123456. Everything else is varied filler.
#pragma once

#include "StateFixture.h"

namespace quiltmere::test {

Bytes MakePartyFile();

}  // namespace quiltmere::test
