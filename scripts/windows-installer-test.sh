#!/usr/bin/env bash
# Tests the Windows installer under Wine, in a fresh Wine prefix, as a player
# would use it: an older version installed silently, then this one over it
# (the older version's files go, this version's come); the files, the
# Start-menu entry and the Apps & Features entry (version, publisher, icon,
# size) are there; the installed program starts and shows its window on a
# virtual X display; the silent uninstall leaves no file, shortcut or
# registry entry behind; started in each language's locale, its window is in
# that language.
# Usage: scripts/windows-installer-test.sh WINDOWS_BUILD_DIR
# (a build folder whose packages/ holds the installer, as scripts/package.sh
# leaves it)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
install_missing wine wine64 nsis xvfb xauth x11-utils fonts-liberation locales

build="${1:?usage: $0 WINDOWS_BUILD_DIR}"
# All of it on a virtual X display, with Wine's own display driver: Wine's
# desktop process, which the first Wine program starts, keeps the display
# it found for every later program.
if [ -z "${QUILTMERE_INSTALLER_TEST_DISPLAY:-}" ]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" \
        env QUILTMERE_INSTALLER_TEST_DISPLAY=1 bash "$0" "$@"
fi
installer=("$build"/packages/Quiltmere-*-win64.exe)
[ -f "${installer[0]}" ] || { echo "no installer in $build/packages" >&2; exit 2; }
installer="$(realpath "${installer[0]}")"
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")

source scripts/wine-env.sh
use_test_locales "$build"
start_wine "$build"
scratch="$WINEPREFIX/scratch"
mkdir -p "$scratch"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# The folders the installer writes to, as Wine has them for this user.
unix_folder() {
    winepath -u "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')" 2>/dev/null | sed 's|/$||'
}
local_app_data=$(unix_folder LOCALAPPDATA)
app_data=$(unix_folder APPDATA)
install_dir="$local_app_data/Programs/Quiltmere"
shortcut="$app_data/Microsoft/Windows/Start Menu/Programs/Quiltmere.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quiltmere'
registry_value() {
    { wine reg query "$key" /v "$1" 2>/dev/null || true; } | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

# --- An older version, with a file this version does not have ------------------
mkdir -p "$scratch/old-extra"
echo "a file only the older version installs" > "$scratch/old-extra/obsolete.txt"
cpack --config "$build/CPackConfig.cmake" -G NSIS -B "$scratch/old" \
    -D CPACK_PACKAGE_VERSION=0.9 -D CPACK_PACKAGE_VERSION_MAJOR=0 -D CPACK_PACKAGE_VERSION_MINOR=9 \
    -D CPACK_PACKAGE_FILE_NAME=Quiltmere-0.9-win64 \
    -D "CPACK_INSTALLED_DIRECTORIES=$scratch/old-extra;." >&2
wine "$scratch/old/Quiltmere-0.9-win64.exe" /S
[ -f "$install_dir/obsolete.txt" ] || fail "the older version did not install (no $install_dir/obsolete.txt)"
[ "$(registry_value DisplayVersion)" = 0.9 ] || fail "the older version registered no version 0.9"

# --- This version over it -------------------------------------------------------
wine "$installer" /S
[ -e "$install_dir/obsolete.txt" ] && fail "installing $version over 0.9 left the older version's obsolete.txt"
for file in quiltmere.exe Uninstall.exe README.txt LICENSE.txt licenses/Qt/LGPL-3.0-only.txt; do
    [ -f "$install_dir/$file" ] || fail "not installed: $file"
done
zip="$(realpath "$build/packages/Quiltmere-$version-win64.zip")"
(mkdir -p "$scratch/zip" && cd "$scratch/zip" && cmake -E tar xf "$zip")
cmp -s "$install_dir/quiltmere.exe" "$scratch/zip/Quiltmere-$version-win64/quiltmere.exe"     || fail "the installed quiltmere.exe is not the one in the zip"
[ -f "$shortcut" ] || fail "no Start-menu entry at $shortcut"
grep -qa 'quiltmere.exe' "$shortcut" 2>/dev/null || fail "the Start-menu entry does not start quiltmere.exe"
want_location=$(winepath -w "$install_dir" 2>/dev/null | tr -d '\r')
declare -A want=(
    [DisplayName]=Quiltmere
    [DisplayVersion]="$version"
    [Publisher]="$(sed -n 's/^set(CPACK_PACKAGE_VENDOR "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
    [DisplayIcon]="$want_location\\quiltmere.exe"
    [InstallLocation]="$want_location"
    [UninstallString]="\"$want_location\\Uninstall.exe\""
)
for name in "${!want[@]}"; do
    got=$(registry_value "$name")
    [ "$got" = "${want[$name]}" ] || fail "Apps & Features: $name is \"$got\", not \"${want[$name]}\""
done
# The size in KiB, within a tenth of what the folder holds.
size=$(registry_value EstimatedSize)
disk=$(du -sk "$install_dir" | cut -f1)
if [[ "$size" != 0x* ]] || [ $((size)) -lt $((disk * 9 / 10)) ] || [ $((size)) -gt $((disk * 11 / 10)) ]; then
    fail "Apps & Features: EstimatedSize is \"$size\", not about the ${disk} KiB installed"
fi
count=$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null | tr -d '\r' | grep -ci '\\Quiltmere' || true)
[ "$count" = 1 ] || fail "$count Apps & Features entries for Quiltmere, not one"

# --- The installed program starts and shows its window --------------------------
# The editor's window, by its title, while the program still runs.
shown=$(bash -c '
    cd "$1" || exit 1
    wine ./quiltmere.exe >/dev/null 2>&1 &
    program=$!
    answer=none
    for _ in $(seq 300); do
        if xwininfo -root -tree 2>/dev/null | grep -qF "\"Quiltmere v$2\""; then
            if kill -0 "$program" 2>/dev/null; then answer=shown; else answer=ended; fi
            break
        fi
        kill -0 "$program" 2>/dev/null || { answer=ended; break; }
        sleep 0.2
    done
    echo "$answer"
    kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null
    true' _ "$install_dir" "$version" || true)
[ "$shown" = shown ] || fail "the installed program showed no window \"Quiltmere v$version\" within 60 seconds (${shown:-no answer})"

# --- Silent uninstall: nothing left ---------------------------------------------
# The uninstaller copies itself away and runs from there, so the command
# returns at once: wait for the folder to go.
wine "$install_dir/Uninstall.exe" /S
wait_for 60 test ! -e "$install_dir" || fail "the uninstaller left $install_dir: $(cd "$install_dir" && find . | head)"
[ -e "$shortcut" ] && fail "the uninstaller left the Start-menu entry"
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstaller left the registry key $key"

# --- The installer's pages in the user's language --------------------------------
# Started in each language's locale, the installer's window has its title in
# that language (NSIS's caption of each Modern UI language); it is closed
# again before any page is passed.
declare -A caption=(
    [C]="Quiltmere Setup"
    [de_DE]="Installation von Quiltmere"
    [fr_FR]="Installation de Quiltmere"
    [es_ES]="Instalación de Quiltmere"
    [ja_JP]="Quiltmere セットアップ"
)
for locale in C "${TEST_LOCALES[@]}"; do
    want="${caption[$locale]}"
    got=$(bash -c '
        LC_ALL= LANG="$2.UTF-8" wine "$1" >/dev/null 2>&1 &
        installer=$!
        answer=none
        for _ in $(seq 300); do
            for window in $(xwininfo -root -tree 2>/dev/null | grep -o "^ *0x[0-9a-f]*" ); do
                name=$(xprop -id "$window" _NET_WM_NAME 2>/dev/null | sed -n "s/^_NET_WM_NAME(UTF8_STRING) = \"\(.*\)\"$/\1/p")
                # NSIS ends its caption with a space.
                case "$name" in *Quiltmere*) answer="${name% }"; break 2 ;; esac
            done
            kill -0 "$installer" 2>/dev/null || { answer=ended; break; }
            sleep 0.2
        done
        echo "$answer"
        kill "$installer" 2>/dev/null
        wait "$installer" 2>/dev/null
        true' _ "$installer" "$locale" || true)
    [ "$got" = "$want" ] || fail "in $locale the installer's window is \"$got\", not \"$want\""
done

if [ "$failures" -ne 0 ]; then
    echo "$failures installer check(s) failed" >&2
    exit 1
fi
echo "Installer checked under Wine: upgrade over 0.9, files, Start menu, Apps & Features, program window, uninstall, pages in English, German, French, Spanish and Japanese"
