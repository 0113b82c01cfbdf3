/*
 * Reads a second state file for comparing and groups the choices between two files into blocks
 * that are taken together. ToggleBlock gets its rows from SameBlock, which matches block numbers.
 * MembersCarried works on the regions after the choices were applied.
 */
#include "Comparison.h"

#include <algorithm>

#include "ValuePlaces.h"

namespace quiltmere {

namespace {

// The block a value belongs to: a member (1 to 4), the inventory, or the
// money on its own.
int BlockOf(const Difference& d) {
    // With four members the inventory is block 5 and the money 6, so neither collides with a
    // member number.
    constexpr int kInventory = static_cast<int>(kPartyMembers) + 1;
    switch (d.kind) {
        case Difference::Kind::Field:
        case Difference::Kind::Unshown: return d.member;
        case Difference::Kind::Slot: return kInventory;
        case Difference::Kind::Money: break;
    }
    return kInventory + 1;
}

}  // namespace

OtherFile ReadOtherFile(FileSystem& files, const std::filesystem::path& path) {
    OtherFile other;
    PartyData data;
    std::optional<SeenFile> seen;
    other.outcome = LoadState(files, path, data, seen);
    if (other.outcome) other.regions = seen->regions;
    return other;
}

std::vector<std::size_t> SameBlock(const std::vector<ValueChoice>& choices, std::size_t row) {
    std::vector<std::size_t> rows;
    if (row >= choices.size()) return rows;
    const int block = BlockOf(choices[row].row.difference);
    for (std::size_t r = 0; r < choices.size(); ++r) {
        if (BlockOf(choices[r].row.difference) == block) rows.push_back(r);
    }
    return rows;
}

void ToggleBlock(std::vector<ValueChoice>& choices, std::size_t row) {
    const std::vector<std::size_t> rows = SameBlock(choices, row);
    // A partly taken block becomes fully taken. A row out of range gives an empty list, which
    // counts as all taken but leaves the loop nothing to change.
    const bool allTaken = std::ranges::all_of(rows, [&](std::size_t r) { return choices[r].take; });
    for (std::size_t r : rows) choices[r].take = !allTaken;
}

WholeMembers MembersCarried(const Regions& other, const Regions& here, const Regions& taken) {
    WholeMembers carried;
    for (int member = 1; member <= static_cast<int>(kPartyMembers); ++member) {
        // The first test leaves out members that were equal already, which no choice brought over.
        // Bit 0 stands for member 1.
        if (!SameMember(member, other, here) && SameMember(member, other, taken)) carried.set(member - 1);
    }
    return carried;
}

}  // namespace quiltmere
