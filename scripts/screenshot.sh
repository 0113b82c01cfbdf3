#!/usr/bin/env bash
# Makes the README's pictures: builds what is needed, writes a made-up state
# file, shows the editor with it loaded on a virtual X display (Xvfb) and
# saves docs/editor.png and docs/about.png, and the editor in each other
# language the window speaks as docs/editor-<language>.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

build_preset default xvfb xauth -- quiltmere_make_state quiltmere_screenshot

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build/default/tools/screenshot/quiltmere_make_state "$scratch/party.st0"

mkdir -p docs
# The X platform, not the offscreen one, so the pictures show what a desktop
# shows; no window manager, so no title bars. In English, then the editor in
# each other language (its About box only into the scratch folder).
shoot() {
    QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -dpi 96" \
        env -u LC_ALL -u LC_MESSAGES "$@" \
        build/default/tools/screenshot/quiltmere_screenshot "$scratch/party.st0" "${pictures[@]}"
}
pictures=(docs/editor.png docs/about.png)
shoot LANGUAGE= LANG=C.UTF-8
saved=(docs/editor.png docs/about.png)
for locale in de_DE fr_FR es_ES ja_JP; do
    language=${locale%_*}
    pictures=("docs/editor-$language.png" "$scratch/about-$language.png")
    shoot LANGUAGE="$language" LANG="$locale.UTF-8"
    saved+=("docs/editor-$language.png")
done
echo "Saved ${saved[*]}"
