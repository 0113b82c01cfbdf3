#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows (MinGW-w64) from Debian's own qt6-base
# source, of the same version as the installed Qt (whose host tools, moc, rcc
# and uic, the cross build uses), and installs it into a cache folder outside
# the work tree that later runs reuse.
#
# Prints the installed Qt's folder on standard output, and nothing else; the
# progress goes to standard error and the build's log to a file beside the
# cache. The folder's name holds the Qt version and a hash of the settings
# below, so changing a setting builds a new Qt. A cache counts as finished only
# when its stamp file is there, which is written last, after the install; a
# run that finds a folder without it (a build that stopped half-way) removes
# the folder and builds again.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/apt-sources.sh

install_missing qt6-base-dev cmake ninja-build g++-mingw-w64-x86-64-posix dpkg-dev ca-certificates

# Each Debian release builds its own qt6-base version (6.4 on Debian 12, 6.8
# on Debian 13): the host tools come from the installed Qt, which must match.
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"   # e.g. 6.4.2+dfsg-10
upstream="${qt_version%%+*}"
upstream="${upstream%%-*}"

# The font database. Up to 6.4 the static link fails on the DirectWrite one,
# so the GDI one serves. From 6.8 on Qt's defaults: its GDI font code no
# longer compiles without DirectWrite, nor DirectWrite without Direct2D.
font_settings=()
if dpkg --compare-versions "$upstream" lt 6.8; then
    font_settings=(-DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF)
fi

# The Qt build's settings. Every line is part of the cache key.
qt_settings=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  # The host tools come from the installed Qt of the same version.
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  # Modules the editor does not use.
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  # Debian's source lacks the Windows tablet header.
  -DFEATURE_tabletevent=OFF
  "${font_settings[@]}"
  # The test runner uses QTest.
  -DFEATURE_testlib=ON
  # The third-party libraries Qt bundles, not the build machine's.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  # No install prefix compiled into QtCore (its qt_prfxpath would name this
  # cache folder in every program): a relocatable Qt finds its folder at run
  # time, and the static one's plugins are linked into the program.
  -DFEATURE_relocatable=ON
)
# The compilers: the same file the project's toolchain includes.
toolchain="$PWD/cmake/mingw-w64-compilers.cmake"

# The time the build stores: the source's own (below). A line of the key, so
# that caches built with the time of their day are built again.
build_time="SOURCE_DATE_EPOCH from the source's debian/changelog"
key="$( { printf '%s\n' "$qt_version" "${qt_settings[@]}" "$build_time"; cat "$toolchain"
          x86_64-w64-mingw32-g++-posix --version | sed -n 1p; } | sha256sum | cut -c1-12)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/quiltmere"
prefix="$cache/qt-$upstream-mingw64-static-$key"
stamp="$prefix/.quiltmere-complete"

if [ -f "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
# One build at a time per cache: a second run waits for the first.
exec 9>"$cache/.lock-$key"
flock 9
if [ -f "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

echo "Building a static Qt $upstream for Windows into $prefix (once; later runs reuse it)." >&2
rm -rf "$prefix"
work="$cache/work-$key"
rm -rf "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts" "$work/src"
log="$cache/qt-build-$key.log"
: >"$log"
trap 'echo "The Qt build failed; its log: $log" >&2; tail -n 30 "$log" >&2' ERR

# A scratch apt configuration with deb-src entries for the archives this
# machine already uses, so that the system's own sources stay as they are.
debian_apt_sources deb-src >"$work/apt/parts/quiltmere-src.sources"
: >"$work/apt/sources.list"
apt_opts=(-o "Dir::Etc::sourcelist=$work/apt/sources.list" -o "Dir::Etc::sourceparts=$work/apt/parts"
          -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache" -o "APT::Sandbox::User=root")

echo "Fetching Debian's qt6-base $qt_version source." >&2
apt-get "${apt_opts[@]}" -q update >>"$log" 2>&1
# apt checks the files against the signed archive index; dpkg-source checks
# them against the .dsc and unpacks with Debian's patches applied.
(cd "$work/src" && apt-get "${apt_opts[@]}" -q source "qt6-base=$qt_version") >>"$log" 2>&1
srcdir="$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' -print -quit)"
[ -n "$srcdir" ] || { echo "apt-get source left no qt6-base folder" >&2; exit 1; }
# Qt's build stores a time where it stores one (the gzip header of the MIME
# database QtCore holds, rcc's file times): the time of the source's last
# changelog entry, as Debian's own package builds take it, and never the
# caller's SOURCE_DATE_EPOCH, so that one source and these settings give the
# same libraries whenever and for whichever commit they are built.
SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l "$srcdir/debian/changelog" -S Timestamp)"
export SOURCE_DATE_EPOCH

echo "Configuring and building Qt, once (docs/windows.md says how long it takes)." >&2
# The folders of this build, which lie under $HOME, mapped to fixed names in
# all the compiler writes (__FILE__ in Qt's checks, debug information), so
# that the libraries, and the programs linked with them, are the same bytes
# wherever the cache lies. Not part of the key: the paths differ from one
# machine to the next, the bytes they give do not.
path_flags="-ffile-prefix-map=$srcdir=qt6-base -ffile-prefix-map=$work/build=qt6-base-build"
cmake -S "$srcdir" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${qt_settings[@]}" \
    -DCMAKE_C_FLAGS="$path_flags" -DCMAKE_CXX_FLAGS="$path_flags" >>"$log" 2>&1
cmake --build "$work/build" >>"$log" 2>&1
cmake --install "$work/build" >>"$log" 2>&1

# The licence texts that a program linked with this Qt passes on: Qt's own,
# Debian's copyright file for the source, and those of the third-party
# libraries Qt bundles.
mkdir -p "$prefix/licenses/3rdparty"
cp -r "$srcdir/LICENSES" "$prefix/licenses/"
cp "$srcdir/debian/copyright" "$prefix/licenses/"
for dir in "$srcdir"/src/3rdparty/*/; do
    mapfile -t texts < <(find "$dir" -maxdepth 1 -type f \( -iname '*licen[cs]e*' -o -iname 'copying*' -o -name qt_attribution.json \))
    [ ${#texts[@]} -gt 0 ] || continue
    mkdir -p "$prefix/licenses/3rdparty/$(basename "$dir")"
    cp "${texts[@]}" "$prefix/licenses/3rdparty/$(basename "$dir")/"
done

printf '%s\n' "$qt_version" "${qt_settings[@]}" >"$stamp"
trap - ERR
rm -rf "$work"
echo "$prefix"
