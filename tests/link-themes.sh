#!/usr/bin/env bash
# Runs the test of the web address as drawn under a desktop's platform theme
# (LinkUnderPlatformTheme), each bounded in time:
#   qt6ct  qt6ct's platform theme with its "darker" colour scheme and Fusion,
#          from a qt6ct.conf of its own, on the offscreen platform;
#   gtk3   Qt's gtk3 platform theme with GTK's dark Adwaita theme, on a
#          virtual X display of its own (Xvfb): GTK needs a display.
# (scripts/test.sh installs qt6ct, qt6-gtk-platformtheme, gnome-themes-extra,
# xvfb and xauth.)
# Usage: tests/link-themes.sh RUNNER qt6ct|gtk3
set -euo pipefail
runner="$1"
theme="$2"
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
# Under AddressSanitizer every error is still caught, but not leaks: GTK and
# its libraries keep blocks to the end.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export QUILTMERE_EXPECT_DARK=1
filter='--gtest_filter=LinkUnderPlatformTheme.*'
case "$theme" in
    qt6ct)
        scheme=/usr/share/qt6ct/colors/darker.conf
        [ -f "$plugins/platformthemes/libqt6ct.so" ] && [ -f "$scheme" ] ||
            { echo "qt6ct is not installed (apt-get install qt6ct)" >&2; exit 1; }
        config=$(mktemp -d)
        trap 'rm -rf "$config"' EXIT
        mkdir -p "$config/qt6ct"
        printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$scheme" \
            > "$config/qt6ct/qt6ct.conf"
        XDG_CONFIG_HOME="$config" QT_QPA_PLATFORMTHEME=qt6ct QT_QPA_PLATFORM=offscreen \
            timeout --kill-after=5 50 "$runner" "$filter"
        ;;
    gtk3)
        [ -f "$plugins/platformthemes/libqgtk3.so" ] ||
            { echo "Qt's gtk3 platform theme is not installed (apt-get install qt6-gtk-platformtheme)" >&2; exit 1; }
        [ -d /usr/share/themes/Adwaita-dark/gtk-3.0 ] ||
            { echo "GTK's Adwaita-dark theme is not installed (apt-get install gnome-themes-extra)" >&2; exit 1; }
        command -v xvfb-run >/dev/null || { echo "Xvfb is not installed (apt-get install xvfb xauth)" >&2; exit 1; }
        # Under AddressSanitizer, Qt's X11 platform starts libxkbcommon-x11,
        # whose strndup of an atom name at the very end of the X server's
        # reply ASan's strndup check reads one byte past (now and then, as
        # the reply falls): that check alone is off here.
        export ASAN_OPTIONS="$ASAN_OPTIONS:intercept_strndup=0"
        GTK_THEME=Adwaita-dark QT_QPA_PLATFORMTHEME=gtk3 QT_QPA_PLATFORM=xcb \
            timeout --kill-after=5 50 xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" \
            "$runner" "$filter"
        ;;
    *)
        echo "unknown theme $theme" >&2
        exit 2
        ;;
esac
