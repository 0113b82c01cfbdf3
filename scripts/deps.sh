# Installs the Debian packages that building, running and testing need,
# when any is missing, and builds a preset. Sourced by the scripts that build.
# Usage: install_missing PACKAGE...
#        build_preset PRESET [PACKAGE...] [-- TARGET...]

install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root or sudo." >&2; return 1; }
        sudo=(sudo)
    fi
    # All of it on standard error: scripts that print a result (a folder, a
    # figure) print only that on standard output.
    {
        echo "Installing: ${missing[*]}"
        "${sudo[@]}" apt-get update -q
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
    } >&2
}

# What every Linux build needs: the compiler, CMake with Ninja, Qt 6
# Widgets, the fonts the window is laid out for, and GoogleTest (the default
# build configures the tests, even when only the editor is built).
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev fonts-liberation libgtest-dev libgmock-dev)

# Installs what is missing of BUILD_PACKAGES and of the further PACKAGEs the
# caller needs, then configures PRESET and builds all of it, or only the
# TARGETs after "--". Set-up output, like install_missing's, goes to
# standard error.
build_preset() {
    local preset="$1"
    shift
    local packages=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        packages+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    install_missing "${BUILD_PACKAGES[@]}" "${packages[@]}"
    {
        cmake --preset "$preset"
        cmake --build --preset "$preset" ${1:+--target "$@"}
    } >&2
}
