// Where each value the window edits lies in the three regions: the money,
// each inventory slot, each shown field of a member's record, and, as one
// value per member, the bytes of the record that no control shows. The
// merge and the player's choices take or keep a value whole through these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Differences.h"
#include "StateFile.h"

namespace quiltmere {

struct ValuePlace {
    // Names the value as a difference names it (kind, member, field, slot);
    // its two values are 0.
    Difference value;
    // The bytes of the value, within one region each.
    struct Span {
        enum class In { Money, Inventory, Party };
        In in;
        std::size_t offset;
        std::size_t size;
    };
    std::vector<Span> spans;
};

// Every value: the money, the slots from 1 to 32, then each member's shown
// fields in the order they are stored and its unshown bytes.
const std::vector<ValuePlace>& ValuePlaces();

// The place of the value that `d` names (by kind, member, field and slot).
const ValuePlace& PlaceOf(const Difference& d);

// Whether `a` and `b` hold the same value at `p`.
bool SameAt(const ValuePlace& p, const Regions& a, const Regions& b);
// Copies the value at `p` from `from` into `to`.
void CopyAt(const ValuePlace& p, const Regions& from, Regions& to);

// A byte that differs between two sides at a value's place: where it lies
// (within its region; for a member's bytes, within the member's record) and
// what each side holds there.
struct ByteDifference {
    std::size_t offset;
    std::uint8_t a;
    std::uint8_t b;
    bool operator==(const ByteDifference&) const = default;
};
// The bytes of `p` that differ between `a` and `b`, in the order they lie.
std::vector<ByteDifference> DifferingBytes(const ValuePlace& p, const Regions& a, const Regions& b);

// Whether `a` and `b` hold the same record for member `member` (1 to 4).
bool SameMember(int member, const Regions& a, const Regions& b);
void CopyMember(int member, const Regions& from, Regions& to);

}  // namespace quiltmere
