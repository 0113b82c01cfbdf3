#!/usr/bin/env bash
# Makes the packages with CPack and checks them. Always the Debian package of
# the default build: lintian reports no errors, its AppStream entry and menu
# entry validate, it depends on what dpkg-shlibdeps found and on the
# Liberation fonts the window is laid out for, and holds the program's files
# and nothing else. Given the folder of a Windows build (for
# example build/windows), also that build's zip: everything in one top
# folder, quiltmere.exe there as the only program, the read-me, the licence
# and the licence texts of what the program contains.
# Usage: scripts/package.sh [WINDOWS_BUILD_DIR]
# The packages are left in build/default/packages and WINDOWS_BUILD_DIR/packages.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

windows_build="${1:-}"
if [ -n "$windows_build" ] && [ ! -f "$windows_build/CPackConfig.cmake" ]; then
    echo "$windows_build is not a configured build folder (no CPackConfig.cmake)" >&2
    exit 2
fi

build_preset default dpkg-dev lintian appstream desktop-file-utils

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A CMake cache setting of a build folder.
cache_value() {
    sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"
}

# --- The Debian package -------------------------------------------------------
rm -rf build/default/packages
cpack --config build/default/CPackConfig.cmake -B build/default/packages >&2

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' build/default/CPackConfig.cmake)
deb="build/default/packages/quiltmere_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "cpack made no $deb" >&2; exit 1; }
echo "== $deb"

lintian --fail-on error --display-info "$deb" || fail "lintian reports errors on $deb"

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
[[ "$depends" == *libqt6widgets6* ]] || fail "the package does not depend on libqt6widgets6 (dpkg-shlibdeps did not run?)"
fonts='(^|[ ,|])fonts-liberation2?([ ,|(]|$)'
[[ "$depends" =~ $fonts ]] || fail "the package does not depend on the Liberation fonts the window is laid out for"

# Every file in the package, against what the program installs.
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' > "$scratch/deb-files"
while read -r path; do
    case "$path" in
        usr/bin/quiltmere | usr/share/applications/quiltmere.desktop | \
        usr/share/icons/hicolor/[0-9]*x[0-9]*/apps/quiltmere.png | usr/share/metainfo/*.metainfo.xml | \
        usr/share/man/man1/quiltmere.1.gz | usr/share/doc/quiltmere/copyright | \
        usr/share/doc/quiltmere/changelog.gz) ;;
        *) fail "the package holds $path, which is not the program's" ;;
    esac
done < "$scratch/deb-files"
for want in usr/bin/quiltmere usr/share/applications/quiltmere.desktop usr/share/icons/hicolor/256x256/apps/quiltmere.png \
            usr/share/man/man1/quiltmere.1.gz usr/share/doc/quiltmere/copyright usr/share/doc/quiltmere/changelog.gz; do
    grep -qxF "$want" "$scratch/deb-files" || fail "the package lacks $want"
done

dpkg-deb --extract "$deb" "$scratch/deb"
metainfo=("$scratch"/deb/usr/share/metainfo/*.metainfo.xml)
if [ ${#metainfo[@]} -ne 1 ] || [ ! -f "${metainfo[0]}" ]; then
    fail "the package holds no single AppStream entry in usr/share/metainfo"
else
    appstreamcli validate --no-net --no-color "${metainfo[0]}" || fail "appstreamcli finds fault with ${metainfo[0]##*/}"
fi
desktop-file-validate "$scratch/deb/usr/share/applications/quiltmere.desktop" \
    || fail "desktop-file-validate finds fault with quiltmere.desktop"

# --- The Windows zip ----------------------------------------------------------
if [ -n "$windows_build" ]; then
    rm -rf "$windows_build/packages"
    cpack --config "$windows_build/CPackConfig.cmake" -B "$windows_build/packages" >&2
    top="Quiltmere-${version}-win64"
    zip="$windows_build/packages/$top.zip"
    [ -f "$zip" ] || { echo "cpack made no $zip" >&2; exit 1; }
    echo "== $zip"

    cmake -E tar tf "$zip" | sed 's|/$||' > "$scratch/zip-entries"
    cat "$scratch/zip-entries"
    while read -r path; do
        case "$path" in
            "$top" | "$top"/*) ;;
            *) fail "$path lies outside the zip's top folder $top" ;;
        esac
        case "${path,,}" in
            *.exe | *.dll | *.com | *.bat | *.cmd) [ "$path" = "$top/quiltmere.exe" ] || fail "the zip holds the program $path" ;;
        esac
    done < "$scratch/zip-entries"

    wanted=(quiltmere.exe README.txt LICENSE.txt
            licenses/Qt/LGPL-3.0-only.txt licenses/Qt/GPL-3.0-only.txt licenses/Qt/GPL-2.0-only.txt
            licenses/Qt/debian-copyright.txt
            licenses/MinGW-w64/mingw-w64-runtime.txt licenses/MinGW-w64/gcc-runtime.txt)
    for want in "${wanted[@]}"; do
        grep -qxF "$top/$want" "$scratch/zip-entries" || fail "the zip lacks $top/$want"
    done
    # Each library the static Qt bundles, with a licence text beside its
    # attribution.
    for library in zlib libpng libjpeg freetype harfbuzz-ng pcre2 double-conversion md4c; do
        grep -v '/qt_attribution\.json$' "$scratch/zip-entries" | grep -q "^$top/licenses/Qt/3rdparty/$library/." \
            || fail "the zip has no licence text of $library"
    done

    mkdir "$scratch/zip"
    zip_path=$(realpath "$zip")
    (cd "$scratch/zip" && cmake -E tar xf "$zip_path")
    [ "$(head -c 2 "$scratch/zip/$top/quiltmere.exe" 2>/dev/null)" = MZ ] || fail "$top/quiltmere.exe is not a Windows program"
    cmp -s <(tr -d '\r' < "$scratch/zip/$top/LICENSE.txt") LICENSE || fail "$top/LICENSE.txt is not the program's LICENSE"
    for text in README.txt LICENSE.txt; do
        if grep -qv $'\r$' "$scratch/zip/$top/$text"; then
            fail "$top/$text has lines without Windows line ends"
        fi
    done
    web_address=$(cache_value "$windows_build" QUILTMERE_WEB_ADDRESS)
    grep -qF "$web_address" "$scratch/zip/$top/README.txt" || fail "$top/README.txt does not say where the source is ($web_address)"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures package check(s) failed" >&2
    exit 1
fi
echo "Packages made and checked: $deb${windows_build:+ and $zip}"
