#!/usr/bin/env bash
# Makes the README's pictures: builds what is needed, writes a made-up state
# file, shows the editor with it loaded on a virtual X display (Xvfb) and
# saves docs/editor.png and docs/about.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

install_missing "${BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev xvfb xauth
use_commit_time
cmake --preset default >&2
cmake --build --preset default --target quiltmere_make_state quiltmere_screenshot >&2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build/default/tools/screenshot/quiltmere_make_state "$scratch/party.st0"

mkdir -p docs
# The X platform, not the offscreen one, so the pictures show what a desktop
# shows; no window manager, so no title bars.
QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -dpi 96" \
    build/default/tools/screenshot/quiltmere_screenshot "$scratch/party.st0" docs/editor.png docs/about.png
echo "Saved docs/editor.png and docs/about.png"
