#!/usr/bin/env bash
# Builds the editor and the whole test suite for 64-bit Windows (MinGW-w64,
# against the static Qt that scripts/windows-qt.sh builds once from Debian's
# own source and caches) and runs the suite under Wine, in a fresh Wine
# prefix that is removed afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

source scripts/windows-preset.sh

configure_windows
cmake --build --preset windows >&2

source scripts/wine-env.sh
start_wine
ctest --preset windows
