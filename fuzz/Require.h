// A property check for the fuzz targets: when it fails, the target prints
// what went wrong and aborts, and libFuzzer keeps the input that did it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quiltmere::fuzz {

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "property failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void Require(bool holds, const std::string& what) {
    if (!holds) Fail(what);
}

// The same for a fixed text, which costs nothing while the check holds.
inline void Require(bool holds, const char* what) {
    if (!holds) Fail(what);
}

}  // namespace quiltmere::fuzz
