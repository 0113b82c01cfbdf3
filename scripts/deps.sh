# Installs the Debian packages that building, running and testing need,
# when any is missing, and builds a preset. Sourced by the scripts that build.
# Usage: install_missing PACKAGE...
#        build_preset PRESET [PACKAGE...] [-- TARGET...]

install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" = "install ok installed" ] || missing+=("$pkg")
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
# Widgets, the fonts the window is laid out for, GoogleTest (the default
# build configures the tests, even when only the editor is built), and
# dpkg-buildflags (dpkg-dev), whose hardening flags the default build takes.
# The languages: Qt's Linguist tools (lupdate and lrelease from
# qt6-l10n-tools, their CMake package Qt6LinguistTools from qt6-tools-dev),
# and Qt's own translations (qt6-translations-l10n), which the Linux program
# loads and the Windows program carries within; gettext's msgfmt, which
# puts the menu entry's and the AppStream entry's translations in; lowdown,
# which makes the manual page from docs/manual.md; and Qt's platform layer
# (qt6-base-private-dev), through which the tests turn accessibility on as
# a screen reader does.
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-private-dev libgl-dev fonts-liberation libgtest-dev libgmock-dev dpkg-dev
                qt6-l10n-tools qt6-tools-dev qt6-translations-l10n gettext lowdown)

# What the tests of the desktops need: the Adwaita styles (light and dark),
# which the layout and mark tests run under, a headless Wayland compositor
# with Qt's Wayland platform for the maximize test, and for the web
# address's test under the desktops' themes qt6ct (its colour schemes and
# platform theme), Qt's gtk3 platform theme with GTK's dark Adwaita theme,
# and a virtual X display for GTK.
DESKTOP_TEST_PACKAGES=(adwaita-qt6 weston qt6-wayland qt6ct qt6-gtk-platformtheme gnome-themes-extra xvfb xauth)

# What the tests of the languages need: the Japanese font the window draws
# Japanese with (the .deb recommends it), and the locales' sources, from
# which the Windows tests generate the locales Wine takes LANG from.
LANGUAGE_TEST_PACKAGES=(fonts-noto-cjk locales)

# What renders the program's pictures from their SVG sources
# (scripts/render-art.sh), and the sizes it renders the icon at.
ART_PACKAGES=(librsvg2-bin icoutils)
ICON_SIZES=(16 24 32 48 64 128 256)

# Exports SOURCE_DATE_EPOCH as the last commit's time, unless it is set: the
# time a build stores where it stores one (Qt's rcc stamps each compiled-in
# picture with it, CPack gives it to archive members), so that one commit
# gives the same bytes whenever and wherever its files were checked out.
# In a checkout git is installed when missing (a fresh machine may have the
# files without it); outside one, or without a commit, it stays unset, and
# file times stand in.
use_commit_time() {
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        [ -e .git ] && install_missing git
        local time
        time=$(git log -1 --format=%ct 2>/dev/null) || return 0
        [ -n "$time" ] || return 0
        SOURCE_DATE_EPOCH=$time
    fi
    export SOURCE_DATE_EPOCH
}

# Installs what is missing of BUILD_PACKAGES and of the further PACKAGEs the
# caller needs, then configures PRESET and builds all of it, or only the
# TARGETs after "--", with the last commit's time (use_commit_time).
# Set-up output, like install_missing's, goes to standard error.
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
    use_commit_time
    {
        cmake --preset "$preset"
        cmake --build --preset "$preset" ${1:+--target "$@"}
    } >&2
}
