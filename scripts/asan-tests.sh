#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (any finding stops the program) and runs the whole test suite under them,
# the window's tests included, on Qt's offscreen platform. LeakSanitizer
# runs at the end of every test program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

install_missing "${BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev desktop-file-utils

cmake --preset asan
cmake --build --preset asan
ctest --preset asan
