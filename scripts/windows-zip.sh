#!/usr/bin/env bash
# Makes the Windows program and its zip in one go: builds the static Qt for
# Windows when it is not cached yet (scripts/windows-qt.sh), then
# quiltmere.exe with the windows preset, and packs
# build/windows/packages/Quiltmere-1.0-win64.zip with CPack.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

install_missing cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64

QUILTMERE_WINDOWS_QT="$(bash scripts/windows-qt.sh)"
export QUILTMERE_WINDOWS_QT

cmake --preset windows
cmake --build --preset windows --target quiltmere
rm -rf build/windows/packages
cpack --config build/windows/CPackConfig.cmake -B build/windows/packages
ls build/windows/packages/*.zip
