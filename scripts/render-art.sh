#!/usr/bin/env bash
# Renders Quiltmere's pictures from their SVG sources in resources/ with
# librsvg's rsvg-convert and icoutils' icotool: the program icon at every
# size the desktop asks for (icons/quiltmere-N.png; 16, 24 and 32 from the
# pixel-aligned quiltmere-N.svg, the larger sizes from quiltmere.svg), the
# same sizes in one Windows icon file (quiltmere.ico) and the About picture
# (about.png: the 32-pixel icon on the About box's black; about@2x.png and
# about@3x.png, the same at two and three times the pixels, for screens that
# draw two or three pixels to each of the window's) and the mark of a tab
# with changes (changed.png and changed@2x.png, at 16 and 32 pixels). The
# output is the same on every run, so the committed files change only when
# an SVG does;
# the test install.RenderedArt renders afresh and compares.
# Usage: scripts/render-art.sh [OUTPUT_FOLDER]   (default: resources)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
install_missing "${ART_PACKAGES[@]}"

out="${1:-resources}"
mkdir -p "$out/icons"
for size in "${ICON_SIZES[@]}"; do
    source_svg=resources/quiltmere.svg
    [ -f "resources/quiltmere-$size.svg" ] && source_svg="resources/quiltmere-$size.svg"
    rsvg-convert --width "$size" --height "$size" --output "$out/icons/quiltmere-$size.png" "$source_svg"
done
for ratio in 1 2 3; do
    name=about.png
    [ "$ratio" -gt 1 ] && name="about@${ratio}x.png"
    rsvg-convert --width $((32 * ratio)) --height $((32 * ratio)) --background-color black \
        --output "$out/$name" resources/quiltmere-32.svg
done
for ratio in 1 2; do
    name=changed.png
    [ "$ratio" -gt 1 ] && name="changed@${ratio}x.png"
    rsvg-convert --width $((16 * ratio)) --height $((16 * ratio)) --output "$out/$name" resources/changed.svg
done

# Sizes up to 48 as Windows bitmaps, the larger ones as PNG, as Windows
# Vista and later read them.
ico_args=()
for size in "${ICON_SIZES[@]}"; do
    if [ "$size" -le 48 ]; then
        ico_args+=("$out/icons/quiltmere-$size.png")
    else
        ico_args+=(--raw="$out/icons/quiltmere-$size.png")
    fi
done
icotool --create --output "$out/quiltmere.ico" "${ico_args[@]}"
