#!/usr/bin/env bash
# Checks that the builds are reproducible: builds the last commit twice, in
# two fresh clones, one after the other, with the second build differing
# from the first wherever a build may pick up where and by whom it runs (the
# variations of Debian's reprotest that apply to a CMake build):
#   the build folder's path    a folder on disk / a longer one elsewhere
#   its file system            the disk's (ext4 here) / a tmpfs
#   folder listing order       as the file system gives it / shuffled by
#                              disorderfs (FUSE)
#   umask                      022 / 002
#   time zone                  UTC / GMT-14
#   locale                     C.UTF-8 / fr_FR.UTF-8 (generated into a
#                              private folder, LOCPATH, when missing)
#   user name and $HOME        the caller's / another name and a home folder
#                              on the tmpfs, so the static Qt for Windows
#                              lies in another folder
# and compares the artefacts byte for byte: the Linux program
# (build/default/src/quiltmere, with its debug information), quiltmere.exe,
# the zip, the installer and the Debian package. Each pair prints its digest,
# or diffoscope's account of where the two differ. Both programs are then
# checked for any path of the second build (its folder, its $HOME, its Qt).
#
# The static Qt of the second build is the first one's, copied into the
# second $HOME's cache: it is built relocatable, with its own folders mapped
# away, so its folder does not reach the program. With --rebuild-qt the
# second build builds its own Qt there instead, which checks that Qt's build
# itself does not depend on the folder (as long again as the first Qt build,
# see docs/windows.md).
#
# Each build takes SOURCE_DATE_EPOCH from its clone's commit as the other
# scripts do (use_commit_time); a SOURCE_DATE_EPOCH set by the caller is
# kept. Uncommitted changes are not built. Mounting the tmpfs needs root;
# without it the second build goes to /dev/shm.
#
# With --keep both builds are left where they were made, to look into a
# difference (the tmpfs stays mounted; the script says where).
#
# Usage: scripts/reproducible.sh [--rebuild-qt] [--keep]
# Prints the two builds' settings and one line per artefact on standard
# output; the builds' output goes to standard error. Ends with 0 when every
# artefact is identical and every variation was applied, 1 when an artefact
# differs or is missing or a program names a builder's folder, 2 when a
# variation could not be applied (the output says which).
set -euo pipefail
cd "$(dirname "$0")/.."
rebuild_qt=no
keep=no
for option in "$@"; do
    case "$option" in
        --rebuild-qt) rebuild_qt=yes ;;
        --keep) keep=yes ;;
        *) echo "Usage: $0 [--rebuild-qt] [--keep]" >&2; exit 2 ;;
    esac
done
source scripts/deps.sh
source scripts/same-bytes.sh
install_missing "${BUILD_PACKAGES[@]}" git diffoscope-minimal disorderfs fuse3 locales nsis strip-nondeterminism \
    g++-mingw-w64-x86-64-posix googletest wine wine64

repo=$(pwd)
commit=$(git rev-parse HEAD)
version=$(sed -n 's/^project(Quiltmere VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
incomplete=()

# The first build lies on the disk, beside the work tree's own builds.
mkdir -p build
first_root=$(mktemp -d "$repo/build/reproducible-first.XXXXXX")
# The second on a tmpfs of its own, or /dev/shm without root.
second_root=$(mktemp -d "${TMPDIR:-/tmp}/quiltmere-reproducible.XXXXXX")
mounted=()
second_real="" second_view=""
cleanup() {
    local point
    for point in "${mounted[@]}"; do
        # Kept, the tmpfs stays; the listing-order view goes in any case.
        [ "$keep" = no ] || [ "$point" = "$second_view" ] || continue
        fusermount3 -u "$point" 2>/dev/null || umount "$point" 2>/dev/null || true
    done
    if [ "$keep" = yes ]; then
        echo "Both builds are kept: $first_root/first and $second_real (the second build, seen at $second_view while it ran)" >&2
        return
    fi
    rm -rf "$first_root" "$second_root"
}
trap cleanup EXIT
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=8G,mode=0755 quiltmere-reproducible "$second_root"; then
    mounted=("$second_root")
elif [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ]; then
    rm -rf "$second_root"
    second_root=$(mktemp -d /dev/shm/quiltmere-reproducible.XXXXXX)
fi
[ "$(stat -f -c %T "$first_root")" != "$(stat -f -c %T "$second_root")" ] ||
    incomplete+=("file system: both builds lie on $(stat -f -c %T "$first_root")")

# The second locale, generated into a private folder when the system lacks it.
second_locale=fr_FR.UTF-8
locale_path=()
# locale complains on standard error about a locale the system lacks.
if [ -n "$(LC_ALL=$second_locale locale 2>&1 >/dev/null)" ]; then
    mkdir -p "$second_root/locales"
    if localedef -i fr_FR -c -f UTF-8 "$second_root/locales/$second_locale" >&2 2>&1 ||
        [ -d "$second_root/locales/$second_locale" ]; then
        locale_path=(LOCPATH="$second_root/locales")
    else
        incomplete+=("locale: $second_locale could not be generated")
    fi
fi

# The static Qt of the first build, from the caller's cache.
first_qt=$(bash scripts/windows-qt.sh)
second_home="$second_root/home/quiltmere-second"
mkdir -p "$second_home"
if [ "$rebuild_qt" = no ]; then
    mkdir -p "$second_home/.cache/quiltmere"
    cp -a "$first_qt" "$second_home/.cache/quiltmere/"
fi

# Clones the commit into $1 and builds there the Linux program, its Debian
# package, and the Windows program with its zip and installer, in the
# environment the caller gives. The Windows half runs apart from the Linux
# half, so that it takes its time from scripts/windows-zip.sh alone.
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

first_settings=(umask=022 TZ=UTC LC_ALL=C.UTF-8)
# The second build's folder: the tmpfs seen through disorderfs, which lists
# each folder in another order each time.
second_real="$second_root/real"
second_view="$second_root/elsewhere/and/deeper/second-build"
mkdir -p "$second_real" "$second_view"
if disorderfs --shuffle-dirents=yes "$second_real" "$second_view" >&2 2>&1; then
    mounted=("$second_view" "${mounted[@]}")
    listing="through FUSE, listing shuffled by disorderfs"
else
    listing="listing as the file system gives it"
    incomplete+=("listing order: disorderfs could not mount $second_view (FUSE)")
fi
second_settings=(umask=002 TZ=GMT-14 LC_ALL=$second_locale "${locale_path[@]}"
                 USER=quiltmere-second LOGNAME=quiltmere-second HOME="$second_home")

echo "Building $commit twice" >&2
echo "first build:  $first_root/first ($(stat -f -c %T "$first_root"), listing as the file system gives it), ${first_settings[*]}, USER=${USER:-$(id -un)}, HOME=$HOME"
(
    umask 022
    export TZ=UTC LC_ALL=C.UTF-8
    build_in "$first_root/first"
)
qt_note="the first build's Qt copied there"
[ "$rebuild_qt" = no ] || qt_note="a Qt built there"
echo "second build: $second_view ($(stat -f -c %T "$second_real") $listing), ${second_settings[*]} ($qt_note)"
(
    umask 002
    export TZ=GMT-14 LC_ALL=$second_locale LANG=$second_locale LANGUAGE=fr
    [ ${#locale_path[@]} -eq 0 ] || export "${locale_path[@]}"
    export USER=quiltmere-second LOGNAME=quiltmere-second HOME="$second_home"
    unset XDG_CACHE_HOME
    build_in "$second_view"
)

differ=0
for made in build/default/src/quiltmere \
            build/windows/quiltmere.exe \
            "build/windows/packages/Quiltmere-$version-win64.zip" \
            "build/windows/packages/Quiltmere-$version-win64.exe" \
            "build/default/packages/quiltmere_${version}_$arch.deb"; do
    same_bytes "${made##*/}" "$first_root/first/$made" "$second_view/$made" || differ=1
done

# Neither program names the second build's folders, nor its Qt's.
second_qt=$(sed -n 's|^Qt6_DIR:PATH=\(.*\)/lib/cmake/Qt6$|\1|p' "$second_view/build/windows/CMakeCache.txt")
[ -n "$second_qt" ] && [ "$second_qt" != "$first_qt" ] || {
    echo "MISSING the second build's own Qt: it used ${second_qt:-none}"
    differ=1
}
for program in build/default/src/quiltmere build/windows/quiltmere.exe; do
    if result=$(cmake -DPROGRAM="$second_view/$program" \
                      "-DPATHS=$second_view;$second_real;$second_home;$second_qt" \
                      -P tests/install/CheckNoBuilderPaths.cmake 2>&1); then
        echo "no builder path in ${program##*/}"
    else
        echo "BUILDER PATH in ${program##*/}: $result"
        differ=1
    fi
done

for gap in "${incomplete[@]}"; do
    echo "NOT VARIED $gap"
done
[ "$differ" -eq 0 ] || exit 1
[ ${#incomplete[@]} -eq 0 ] || exit 2
