// Writes a made-up state file with a plausible party, for pictures of the
// editor: zeros everywhere but the money, the inventory and the party block,
// which the core's own SaveState fills in.
//
// Usage: quiltmere_make_state FILE
#include <cstdio>
#include <fstream>
#include <vector>

#include "PartyData.h"
#include "StateFile.h"

namespace {

using quiltmere::CharRecord;

// Filled by position in main, so the order of the fields must match the rows there: {412, 468, 38,
// 52, 24, ...} is 412 of 468 HP, 38 of 52 MP and pwr 24. The byte fields take at most 255.
struct Member {
    std::int16_t hp, maxHp, mp, maxMp;
    std::uint8_t pwr, agl, intel, vit, soul, magic;  // levels of the six stats
    std::uint8_t hit, hitSkill, atk, def, evd, evdSkill, mdef, mdefSkill;
    std::uint8_t held1, held2;
};

// Copies one row into the core's record. The progress values are constants, so all four members
// share them.
CharRecord Record(const Member& m) {
    CharRecord r;
    r.HPL = m.hp;
    r.HPR = m.maxHp;
    r.MPL = m.mp;
    r.MPR = m.maxMp;
    r.PwrL = m.pwr;
    r.AglL = m.agl;
    r.IntL = m.intel;
    r.VitL = m.vit;
    r.SoulL = m.soul;
    r.M_PL = m.magic;
    // The right-hand values: progress towards each stat's next level.
    r.PwrR = 40;
    r.AglR = 12;
    r.IntR = 3;
    r.VitR = 57;
    r.SoulR = 21;
    r.M_PR = 8;
    r.HitL = m.hit;
    r.HitR = m.hitSkill;
    r.Atk = m.atk;
    r.Def = m.def;
    r.EvdL = m.evd;
    r.EvdR = m.evdSkill;
    r.MDefL = m.mdef;
    r.MDefR = m.mdefSkill;
    r.HeldItem1 = m.held1;
    r.HeldItem2 = m.held2;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    // Status 2 means wrong arguments; 1 means the file could not be written or filled.
    if (argc != 2) {
        std::fputs("usage: quiltmere_make_state FILE\n", stderr);
        return 2;
    }
    constexpr std::size_t kStateSize = 8 * 1024;
    {
        // An existing file is emptied first. The inner block ends the stream's life, which flushes
        // and closes the file before SaveState works on the same path.
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        const std::vector<char> zeros(kStateSize, 0);
        out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
        // Catches a failed open as well, because a stream that did not open stays in its failed
        // state through the write.
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            return 1;
        }
    }

    quiltmere::PartyData party;
    party.Money = 12'345;
    const Member members[] = {
        {412, 468, 38, 52, 24, 18, 9, 21, 11, 6, 86, 4, 58, 19, 62, 3, 12, 2, 85, 49},
        {355, 390, 61, 74, 17, 22, 14, 16, 15, 9, 79, 3, 44, 16, 70, 4, 18, 3, 104, 48},
        {228, 301, 112, 140, 10, 14, 26, 11, 19, 21, 71, 2, 25, 10, 58, 2, 31, 5, 65, 138},
        {389, 421, 47, 60, 21, 16, 12, 19, 12, 8, 83, 4, 52, 18, 60, 3, 14, 2, 75, 50},
    };
    // Chars counts from 1, the array from 0: members[0] becomes character 1, members[3] character
    // 4.
    for (int i = 0; i < 4; ++i) party.Chars(i + 1) = Record(members[i]);
    const std::uint8_t items[] = {16, 17, 25, 27, 24, 23, 18, 19, 26, 31, 9, 2};
    // Items counts from 1 too, so the twelve values fill slots 1 to 12, with 16 in the first and 2
    // in the last.
    for (std::size_t slot = 0; slot < std::size(items); ++slot) party.Items(static_cast<int>(slot) + 1) = items[slot];

    const quiltmere::FileOutcome outcome = quiltmere::SaveState(argv[1], party);
    if (!outcome) {
        std::fprintf(stderr, "cannot fill %s (failed at step %d, kind %d): %s\n", argv[1],
                     static_cast<int>(outcome.failure.step), static_cast<int>(outcome.failure.kind),
                     outcome.failure.systemText.c_str());
        return 1;
    }
    return 0;
}
