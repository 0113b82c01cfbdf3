#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# An optional argument names another CMake preset to build and test with
# (scripts/asan-tests.sh passes "asan").
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

preset="${1:-default}"
build_preset "$preset" "${ART_PACKAGES[@]}" "${DESKTOP_TEST_PACKAGES[@]}" "${LANGUAGE_TEST_PACKAGES[@]}" \
    desktop-file-utils appstream
ctest --preset "$preset"
