#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Quiltmere is a desktop program and needs a display: start it from a graphical session" >&2
    echo "(neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    exit 1
fi

# The default build is the one the tests use too, so configuring it needs
# GoogleTest even when only the editor is built here.
install_missing "${BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev
use_commit_time
cmake --preset default >&2
cmake --build --preset default --target quiltmere >&2
exec build/default/src/quiltmere "$@"
