#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

install_missing "${BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev desktop-file-utils
cmake --preset default
cmake --build --preset default
ctest --preset default
