#!/usr/bin/env bash
# Checks that the packages are reproducible: builds the last commit twice,
# in two fresh clones in different scratch folders, one after the other, and
# compares the Windows program, the zip, the installer and the Debian
# package byte for byte (diffoscope shows where a pair differs). Each build
# takes SOURCE_DATE_EPOCH from its clone's commit as the other scripts do
# (use_commit_time), so that the check covers what those scripts build; a
# SOURCE_DATE_EPOCH set by the caller is kept. Uncommitted changes are not
# built.
# Usage: scripts/reproducible.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" git diffoscope-minimal

repo=$(pwd)
commit=$(git rev-parse HEAD)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quiltmere-reproducible.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# Clones the commit into $1 and makes its packages there. The Windows half
# runs apart from the Debian half, so that it takes its time from
# scripts/windows-zip.sh alone.
build_in() {
    local folder=$1
    git clone --quiet --no-local "$repo" "$folder" >&2
    git -C "$folder" checkout --quiet --detach "$commit"
    (
        cd "$folder"
        source scripts/deps.sh
        use_commit_time
        cmake --preset default -DBUILD_TESTING=OFF >&2
        cmake --build --preset default >&2
        cpack --config build/default/CPackConfig.cmake -B build/default/packages >&2
    )
    (cd "$folder" && bash scripts/windows-zip.sh >&2)
}

echo "Building $commit twice" >&2
build_in "$scratch/first"
build_in "$scratch/second-build-elsewhere"

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$scratch/first/build/default/CPackConfig.cmake")
differ=0
for made in build/windows/quiltmere.exe \
            "build/windows/packages/Quiltmere-$version-win64.zip" \
            "build/windows/packages/Quiltmere-$version-win64.exe" \
            "build/default/packages/quiltmere_${version}_$(dpkg --print-architecture).deb"; do
    first="$scratch/first/$made" second="$scratch/second-build-elsewhere/$made"
    if [ ! -f "$first" ] || [ ! -f "$second" ]; then
        echo "MISSING ${made##*/}"
        differ=1
    elif cmp -s "$first" "$second"; then
        echo "identical $(sha256sum < "$first" | cut -d' ' -f1)  ${made##*/}"
    else
        echo "DIFFERENT ${made##*/}"
        diffoscope --text - "$first" "$second" | head -60 || true
        differ=1
    fi
done
exit "$differ"
