// Another state file beside the one the window edits (an emulator's other
// slot, a copy made before a hard fight): its three regions, read once as a
// load reads them, and the player's choices between its values and the
// window's (ValueChoices.h), of which a whole member or the whole inventory
// is taken at once. The file the window edits stays the one Save writes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "FileAccess.h"
#include "Merge.h"
#include "StateFile.h"
#include "ValueChoices.h"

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

// The rows that a whole-block choice takes together with row `row`: every
// value of the same member, or every inventory slot; the money stands alone.
std::vector<std::size_t> SameBlock(const std::vector<ValueChoice>& choices, std::size_t row);

// Takes every row of row `row`'s block, or, when all of them are taken
// already, none of them.
void ToggleBlock(std::vector<ValueChoice>& choices, std::size_t row);

// The members whose whole record `taken` holds from `other` where `here` held
// another one: carried whole, as a paste of the member carries it.
WholeMembers MembersCarried(const Regions& other, const Regions& here, const Regions& taken);

}  // namespace quiltmere
