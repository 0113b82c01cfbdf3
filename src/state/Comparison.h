// Another state file beside the one the window edits (an emulator's other
// slot, a copy made before a hard fight): its three regions, read once as a
// load reads them, and every value in which it differs from the window, each
// with the player's choice to take it. The file the window edits stays the
// one that Save writes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "Differences.h"
#include "FileAccess.h"
#include "StateFile.h"

namespace quiltmere {

// What one read of another state file found: its regions, when `outcome`
// says it was read.
struct OtherFile {
    FileOutcome outcome;
    Regions regions;
};

// Reads the file at `path` once, by the rules and with the refusals of a
// load (LoadState): it is opened for reading only, closed before this
// returns, and never written.
OtherFile ReadOtherFile(FileSystem& files, const std::filesystem::path& path);

// One value in which the other file differs from the window, as Differences
// names it (`inFile` the other file's value, `here` the window's), and the
// player's choice: take the other file's value.
struct ValueChoice {
    Difference difference;
    bool take = false;
    bool operator==(const ValueChoice&) const = default;
};

// The record fields as the window shows them, in its reading order: top to
// bottom, left to right ("HPL", "HPR", "MPL", ...).
using FieldOrder = std::span<const std::string_view>;

// Every value in which `there` differs from `here`, none taken, in the
// window's reading order: member by member, each member's fields in
// `fieldOrder` and then its bytes that no control shows (one value), then the
// inventory slots from 1 to 32, then the money. A field missing from
// `fieldOrder` comes after those it holds, in the order the record stores it.
std::vector<ValueChoice> CompareValues(const Regions& there, const Regions& here, FieldOrder fieldOrder);

// `here`, with the value of each choice taken from `there`: a field's bytes,
// all of a member's bytes that no control shows, a slot, the money's three
// bytes.
Regions TakeChosen(const Regions& here, const Regions& there, const std::vector<ValueChoice>& choices);

// The rows that a whole-block choice takes together with row `row`: every
// value of the same member, or every inventory slot; the money stands alone.
std::vector<std::size_t> SameBlock(const std::vector<ValueChoice>& choices, std::size_t row);

// Takes every row of row `row`'s block, or, when all of them are taken
// already, none of them.
void ToggleBlock(std::vector<ValueChoice>& choices, std::size_t row);

}  // namespace quiltmere
