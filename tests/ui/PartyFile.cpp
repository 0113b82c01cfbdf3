/*
 * Lays fixed party, inventory and money values over filler bytes, reading each member's record
 * out, changing it and putting it back, so that a field's value tells which member or slot it
 * belongs to.
 */
#include "PartyFile.h"

#include <algorithm>

#include "MoneyCodec.h"
#include "StateLayout.h"

namespace quiltmere::test {

Bytes MakePartyFile() {
    Bytes bytes = MakeStateBytes(2048, 42);
    static constexpr std::uint8_t kStatus[] = {0, 4, 1, 0x80};
    for (int m = 1; m <= 4; ++m) {
        CharRecord r = RecordIn(bytes, m);  // keeps the filler in the unnamed bytes
        r.Status = kStatus[m - 1];
        r.HPL = static_cast<std::int16_t>(100 * m);
        r.HPR = static_cast<std::int16_t>(1000 + m);
        r.MPL = static_cast<std::int16_t>(m);
        r.MPR = static_cast<std::int16_t>(-m);
        std::uint8_t v = static_cast<std::uint8_t>(10 * m);
        // The order of this list sets the values: Atk is fifteenth, so member 1 gets 10 + 14 = 24,
        // which tests expect literally.
        for (std::uint8_t* f : {&r.PwrL, &r.PwrR, &r.AglL, &r.AglR, &r.VitL, &r.VitR, &r.IntL, &r.IntR, &r.SoulL,
                                &r.SoulR, &r.M_PL, &r.M_PR, &r.HitL, &r.HitR, &r.Atk, &r.Def, &r.EvdL, &r.EvdR,
                                &r.MDefL, &r.MDefR}) {
            *f = v++;
        }
        r.HeldItem1 = static_cast<std::uint8_t>(16 + m);
        r.HeldItem2 = static_cast<std::uint8_t>(20 + m);
        // r is a copy, so the values set above reach the file's bytes only here.
        PutRecord(bytes, m, r);
    }
    // Slots count from 1 but bytes from 0: slot 3 puts 43 at kInventoryOffset + 2.
    for (std::size_t slot = 1; slot <= kInventorySlots; ++slot) bytes[kInventoryOffset + slot - 1] = static_cast<std::uint8_t>(40 + slot);
    const auto money = MoneyToBytes(123456);
    std::copy(money.begin(), money.end(), bytes.begin() + kMoneyOffset);
    return bytes;
}

}  // namespace quiltmere::test
