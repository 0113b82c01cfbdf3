// The player's choice, value by value, between the window and another side:
// the file as another program left it, or another state file. Each choice
// is one value that differs, its two sides, and whether the window takes the
// other side's value; applying the choices gives the window's new values.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Merge.h"
#include "StateFile.h"

namespace quiltmere {

struct ValueChoice {
    // The value and its two sides: `row.difference.inFile` is the other
    // side's, `row.difference.here` the window's.
    DifferenceRow row;
    // Checked: the window takes the other side's value.
    bool take = false;
    bool operator==(const ValueChoice&) const = default;
};

// Every value that differs between `other` and `here`, none taken.
std::vector<ValueChoice> ChoicesBetween(const Regions& other, const Regions& here);

// Every value that differs between the file and the window, taken as Merge
// would take it: the values changed only in the file, and neither the
// window's edits nor the conflicts.
std::vector<ValueChoice> ChoicesAsMergeWould(const Regions& base, const Regions& file, const Regions& here,
                                             WholeMembers whole = {});

// `here` with each taken value from `other`: every other byte as `here` holds
// it. A member's unshown bytes are taken together.
Regions ApplyChoices(const Regions& other, const Regions& here, const std::vector<ValueChoice>& choices);

// Puts the choices in the window's reading order: member by member, a
// member's shown fields in the order of `fieldOrder` (the page's reading
// order) and then its unshown bytes, then the slots and the money.
void SortInReadingOrder(std::vector<ValueChoice>& choices, std::span<const Field> fieldOrder);

}  // namespace quiltmere
