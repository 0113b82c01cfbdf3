// A three-way merge of the file's regions: the base is what the window last
// took from the file (a load, a save, a reload or a merge), `file` what the
// file holds now and `here` what the window holds. Each value the file holds
// (a field of a member's record, the bytes of a record that no control shows
// taken together, an inventory slot, the money) is merged on its own:
// - edited only here: the edit stays;
// - changed only in the file: the file's value comes in;
// - changed in both, to the same value: that value;
// - changed in both, to different values: a conflict, and the edit stays.
// A member the window pasted whole is one value: its record is the player's
// edit as a whole, and stays whole; when the file changed that member too,
// every difference in it is a conflict.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Differences.h"
#include "StateFile.h"

namespace quiltmere {

// The members (bit n - 1 for member n) whose whole record the window holds
// as one edit: pasted since the base.
using WholeMembers = std::bitset<kPartyMembers>;

struct Merged {
    Regions regions;
    // Counted as Differences counts them (a member's unshown bytes once):
    std::size_t changedThere = 0;  // values the file holds otherwise than the base
    std::size_t kept = 0;          // edits that stay: values the merge holds otherwise than the file
    std::size_t conflicts = 0;     // of those, the ones the file changed too
    bool operator==(const Merged&) const = default;
};

Merged Merge(const Regions& base, const Regions& file, const Regions& here, WholeMembers whole = {});

// One difference between the file and the window; whether the window's value
// is an edit (it differs from the base's) and whether both changed the value
// since the base; for such a conflict, `before` is the base's value (0 for a
// member's unshown bytes, which have no one number).
struct DifferenceRow {
    Difference difference;
    bool conflict = false;
    std::int32_t before = 0;
    bool edited = false;
    bool operator==(const DifferenceRow&) const = default;
};

// Every difference between `file` and `here`, in the order of Differences.
std::vector<DifferenceRow> DifferenceRows(const Regions& base, const Regions& file, const Regions& here,
                                          WholeMembers whole = {});

}  // namespace quiltmere
