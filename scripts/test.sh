#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# An optional argument names another CMake preset to build and test with
# (scripts/asan-tests.sh passes "asan").
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

preset="${1:-default}"
install_missing "${BUILD_PACKAGES[@]}" "${ART_PACKAGES[@]}" libgtest-dev libgmock-dev desktop-file-utils appstream
use_commit_time
cmake --preset "$preset" >&2
cmake --build --preset "$preset" >&2
ctest --preset "$preset"
