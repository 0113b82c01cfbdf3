// What differs between the three regions of a file and the same regions as
// the editor holds them, field by field: the window words each difference
// for the user and marks the values that differ.
#pragma once

#include <cstdint>
#include <vector>

#include "StateFile.h"

namespace quiltmere {

struct Difference {
    enum class Kind {
        Field,    // a field of a member's record that the window shows
        Unshown,  // bytes of a member's record that no control shows
        Slot,     // an inventory slot
        Money,
    };
    Kind kind = Kind::Field;
    int member = 0;          // 1 to 4, for Field and Unshown
    Field field{};           // the record field (Field::HPR), for Field
    int slot = 0;            // 1 to 32, for Slot
    // The value in the file and the value here: the field's number, the
    // item id, or the money; 0 for Unshown.
    std::int32_t inFile = 0;
    std::int32_t here = 0;
    bool operator==(const Difference&) const = default;
};

// Every difference between `file` and `here`: member 1's fields in the
// order they are stored (with at most one Unshown entry per member), then
// members 2 to 4, then the slots from 1 to 32, then the money. Empty when
// the regions are equal.
std::vector<Difference> Differences(const Regions& file, const Regions& here);

}  // namespace quiltmere
