// What another program (the emulator) does to the state file the editor
// holds: writes into it in place. (Replacing it by a rename is
// ReplaceByRename, in StateFixture.h.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "StateFixture.h"

namespace quiltmere::test {

// Writes one byte into the file in place, as the emulator does when it
// saves into the slot.
void WriteInPlace(const std::filesystem::path& file, std::size_t offset, std::uint8_t value);

}  // namespace quiltmere::test
