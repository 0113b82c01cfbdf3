#!/usr/bin/env bash
# Makes the Windows program and its zip in one go: builds the static Qt for
# Windows when it is not cached yet (scripts/windows-qt.sh), then
# quiltmere.exe with the windows preset, and packs
# build/windows/packages/Quiltmere-<version>-win64.zip with CPack.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-preset.sh
build_windows quiltmere

# makensis for the installer; strip-nondeterminism puts the zip's members
# in order (cmake/ZipMemberOrder.cmake).
install_missing nsis strip-nondeterminism
rm -rf build/windows/packages
cpack --config build/windows/CPackConfig.cmake -B build/windows/packages >&2
ls build/windows/packages/*.zip
