// A state file placed in a named folder inside a scratch folder, the folder
// and file names given in UTF-8, so that tests can use spaces and letters
// beyond ASCII on every platform.
#pragma once

#include <filesystem>
#include <ostream>

#include "StateFixture.h"

namespace quiltmere::test {

struct Place {
    const char* name;  // for the test's name
    const char8_t* folder;
    const char8_t* file;
};

inline void PrintTo(const Place& place, std::ostream* os) { *os << place.name; }

inline std::filesystem::path PlaceFile(const ScratchDir& dir, const Place& place, const Bytes& bytes) {
    const std::filesystem::path folder = dir.path() / std::filesystem::path(place.folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / std::filesystem::path(place.file);
    WriteBytes(file, bytes);
    return file;
}

}  // namespace quiltmere::test
