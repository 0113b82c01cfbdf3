// A property check for the fuzz targets: when it fails, the target prints
// what went wrong and aborts, and libFuzzer keeps the input that did it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quiltmere::fuzz {

inline void Require(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "property failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace quiltmere::fuzz
