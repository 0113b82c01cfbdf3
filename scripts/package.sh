#!/usr/bin/env bash
# Makes the packages with CPack and checks them. Always the Debian package of
# the default build: lintian reports nothing, not even an info tag, its
# AppStream entry and menu entry validate without a single remark, it depends
# on what dpkg-shlibdeps found and on the Liberation fonts the window is laid
# out for, and holds the program's files and nothing else.
# Given the folder of a Windows build (for example build/windows), also that
# build's zip (everything in one top folder, quiltmere.exe there as the only
# program, the read-me, the licence and the licence texts of what the program
# contains) and its installer, which scripts/windows-installer-test.sh
# installs, starts and uninstalls under Wine.
# Each package is made twice, into two folders, the second on another file
# system than the build's when there is one (/dev/shm, a tmpfs), under umask
# 002 and another time zone, and must come out the same bytes both times:
# archive members carry SOURCE_DATE_EPOCH (the last commit's time, unless
# set) as their time, so that a package depends on the commit and not on
# when or where it was made (scripts/reproducible.sh compares two whole
# builds). The Debian package's
# Installed-Size must be what dpkg-gencontrol counts for its files.
# Every check reports and the script goes on; it ends with the number of
# checks that failed.
# Usage: scripts/package.sh [WINDOWS_BUILD_DIR]
# The packages are left in build/default/packages and WINDOWS_BUILD_DIR/packages.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/same-bytes.sh

windows_build="${1:-}"
if [ -n "$windows_build" ] && [ ! -f "$windows_build/CPackConfig.cmake" ]; then
    echo "$windows_build is not a configured build folder (no CPackConfig.cmake)" >&2
    exit 2
fi

build_preset default lintian appstream desktop-file-utils
[ -z "$windows_build" ] || install_missing nsis strip-nondeterminism
[ -n "${SOURCE_DATE_EPOCH:-}" ] || { echo "no SOURCE_DATE_EPOCH and no commit to take it from" >&2; exit 2; }

scratch=$(mktemp -d)
# Where the packages are made again: on another file system than the build's
# when one is at hand, as on a machine whose /tmp is a tmpfs.
again_root=$scratch
build_fs=$(stat -f -c %T build/default)
for place in /dev/shm "${TMPDIR:-/tmp}"; do
    if [ -d "$place" ] && [ -w "$place" ] && [ "$(stat -f -c %T "$place")" != "$build_fs" ]; then
        again_root=$(mktemp -d "$place/quiltmere-package.XXXXXX")
        break
    fi
done
trap 'rm -rf "$scratch" "$again_root"' EXIT
echo "Making each package again in $again_root ($(stat -f -c %T "$again_root"); the build lies on $build_fs)" >&2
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
# Makes the packages of build folder $1 into $1/packages, and again into a
# scratch folder, and fails when the two differ.
package_twice() {
    local build=$1 again="$again_root/again-${1//\//-}"
    rm -rf "$build/packages" "$again"
    cpack --config "$build/CPackConfig.cmake" -B "$build/packages" >&2
    # Again as another machine would: in another folder, on another file
    # system when there is one, with another umask and time zone.
    (umask 002 && TZ=GMT-14 cpack --config "$build/CPackConfig.cmake" -B "$again") >&2
    local made
    for made in "$build"/packages/*.*; do
        same_bytes "${made##*/}" "$made" "$again/${made##*/}" ||
            fail "${made##*/} differs when made again from the same build"
    done
}
package_twice build/default

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' build/default/CPackConfig.cmake)
deb="build/default/packages/quiltmere_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "cpack made no $deb" >&2; exit 1; }
echo "== $deb"

# Not a single tag, info tags included, and no override to keep one quiet.
lintian --fail-on error --display-info "$deb" | tee "$scratch/lintian" || fail "lintian reports errors on $deb"
if grep -E '^[EWIXP]: [^ ]+: hardening-' "$scratch/lintian" >/dev/null; then
    fail "lintian finds the program built without hardening"
fi
if grep -E '^[A-Z]: ' "$scratch/lintian" >/dev/null; then
    fail "lintian reports on $deb: $(grep -E '^[A-Z]: ' "$scratch/lintian" | cut -d' ' -f3 | sort -u | tr '\n' ' ')"
fi

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
[[ "$depends" == *libqt6widgets6* ]] || fail "the package does not depend on libqt6widgets6 (dpkg-shlibdeps did not run?)"
fonts='(^|[ ,|])fonts-liberation2?([ ,|(]|$)'
[[ "$depends" =~ $fonts ]] || fail "the package does not depend on the Liberation fonts the window is laid out for"

# Every file in the package, against what the program installs: the menu
# entry, the icons and the AppStream entry all named by the AppStream id.
id=$(cache_value build/default QUILTMERE_APPSTREAM_ID)
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' > "$scratch/deb-files"
while read -r path; do
    case "$path" in
        usr/bin/quiltmere | "usr/share/applications/$id.desktop" | \
        usr/share/icons/hicolor/[0-9]*x[0-9]*/apps/"$id.png" | "usr/share/icons/hicolor/scalable/apps/$id.svg" | \
        "usr/share/metainfo/$id.metainfo.xml" | \
        usr/share/man/man1/quiltmere.1.gz | usr/share/doc/quiltmere/copyright | \
        usr/share/doc/quiltmere/changelog.gz) ;;
        *) fail "the package holds $path, which is not the program's" ;;
    esac
done < "$scratch/deb-files"
for want in usr/bin/quiltmere "usr/share/applications/$id.desktop" "usr/share/icons/hicolor/256x256/apps/$id.png" \
            "usr/share/icons/hicolor/16x16/apps/$id.png" "usr/share/icons/hicolor/scalable/apps/$id.svg" \
            "usr/share/metainfo/$id.metainfo.xml" \
            usr/share/man/man1/quiltmere.1.gz usr/share/doc/quiltmere/copyright usr/share/doc/quiltmere/changelog.gz; do
    grep -qxF "$want" "$scratch/deb-files" || fail "the package lacks $want"
done

dpkg-deb --extract "$deb" "$scratch/deb"
# Installed-Size as dpkg-gencontrol counts the files, in a source tree made
# only for it to read.
mkdir -p "$scratch/measure/debian"
printf 'Source: quiltmere\nMaintainer: %s\n\nPackage: quiltmere\nArchitecture: any\nDescription: measured\n measured\n' \
    "$(dpkg-deb --field "$deb" Maintainer)" > "$scratch/measure/debian/control"
printf 'quiltmere (%s) unstable; urgency=low\n\n  * Measured.\n\n -- %s  Thu, 01 Jan 1970 00:00:00 +0000\n' \
    "$version" "$(dpkg-deb --field "$deb" Maintainer)" > "$scratch/measure/debian/changelog"
if generated=$(cd "$scratch/measure" && dpkg-gencontrol -pquiltmere -P"$scratch/deb" -O 2>"$scratch/gencontrol"); then
    counted=$(sed -n 's/^Installed-Size: //p' <<<"$generated")
    stated=$(dpkg-deb --field "$deb" Installed-Size)
    if [ "$stated" = "$counted" ]; then
        echo "Installed-Size: $stated, as dpkg-gencontrol counts the files"
    else
        fail "the package's Installed-Size is $stated, but dpkg-gencontrol counts $counted for its files"
    fi
else
    cat "$scratch/gencontrol" >&2
    fail "dpkg-gencontrol could not count the package's files"
fi
# Not a single error, warning, info or pedantic hint.
metainfo="$scratch/deb/usr/share/metainfo/$id.metainfo.xml"
if [ -f "$metainfo" ]; then
    if ! appstreamcli validate --pedantic --no-net --no-color "$metainfo" > "$scratch/appstream" 2>&1 ||
        grep -E '^[EWIP]: ' "$scratch/appstream"; then
        cat "$scratch/appstream" >&2
        fail "appstreamcli finds fault with $id.metainfo.xml"
    fi
fi
entry="$scratch/deb/usr/share/applications/$id.desktop"
if [ -f "$entry" ]; then
    if ! desktop-file-validate "$entry" > "$scratch/desktop" 2>&1 || [ -s "$scratch/desktop" ]; then
        cat "$scratch/desktop" >&2
        fail "desktop-file-validate finds fault with $id.desktop"
    fi
    grep -qxF "Icon=$id" "$entry" || fail "the menu entry does not name the icon $id"
fi

# --- The Windows zip and installer --------------------------------------------
if [ -n "$windows_build" ]; then
    package_twice "$windows_build"
    top="Quiltmere-${version}-win64"
    zip="$windows_build/packages/$top.zip"
    installer="$windows_build/packages/$top.exe"
    [ -f "$zip" ] || { echo "cpack made no $zip" >&2; exit 1; }
    [ -f "$installer" ] || { echo "cpack made no $installer" >&2; exit 1; }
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
    # attribution. Each grep reads a whole file: a grep -q at the end of a
    # pipe may stop the one before it, which pipefail counts as a failure.
    grep -v '/qt_attribution\.json$' "$scratch/zip-entries" > "$scratch/licence-entries" || true
    for library in zlib libpng libjpeg freetype harfbuzz-ng pcre2 double-conversion md4c; do
        grep -q "^$top/licenses/Qt/3rdparty/$library/." "$scratch/licence-entries" \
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

    echo "== $installer"
    bash scripts/windows-installer-test.sh "$windows_build" || fail "the installer fails its test under Wine"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures package check(s) failed" >&2
    exit 1
fi
echo "Packages made and checked: $deb${windows_build:+, $zip and $installer}"
