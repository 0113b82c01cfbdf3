// What another program (the emulator) does to the state file the editor
// holds: writes into it in place. (Replacing it by a rename is
// ReplaceByRename, in StateFixture.h.) And how long the editor may take to
// hear of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "StateFixture.h"

namespace quiltmere::test {

// Writes one byte into the file in place, as the emulator does when it
// saves into the slot.
void WriteInPlace(const std::filesystem::path& file, std::size_t offset, std::uint8_t value);

// File notices can take a while, under Wine most of all.
inline constexpr int kNoticeWait = 10000;

// Waits until `done` holds, for at most kNoticeWait.
bool Eventually(const std::function<bool()>& done);

}  // namespace quiltmere::test
