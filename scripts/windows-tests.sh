#!/usr/bin/env bash
# Builds the state-file core and its tests for 64-bit Windows with MinGW-w64
# and runs them under Wine, in a fresh Wine prefix that is removed afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

install_missing cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64

cmake --preset windows
cmake --build --preset windows

WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/quiltmere-wine.XXXXXX")"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
stop_wine() {
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap stop_wine EXIT

# One persistent Wine server for the whole run: without it every test
# starts (and waits for) a server of its own.
wineserver -p
wineboot --init </dev/null >/dev/null 2>&1 || true
ctest --preset windows
