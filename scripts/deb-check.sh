#!/usr/bin/env bash
# Checks the Debian package the way a user meets it: installs it with apt
# into a brand-new Debian root (scripts/fresh-root.sh) of the release it was
# built on, where nothing but
# what the package pulls in is there, and checks there that
#   - fontconfig gives the metric twins of the window's fonts, Liberation Sans
#     for Arial and Liberation Mono for Courier New;
#   - the installed /usr/bin/quiltmere starts on a virtual X display (Xvfb),
#     shows its window and stays up;
#   - the layout tests of the given test runner pass: each caption fits
#     before its box, as on the development machine.
# The tools for the check (Xvfb, xwininfo, the Qt test library the runner
# needs) are installed after the fonts are looked at, and the check fails if
# they bring a font of their own. Needs root.
# Usage: scripts/deb-check.sh [--release bookworm|trixie] DEB TEST_RUNNER
#   --release  the root's Debian release (default bookworm, Debian 12)
# Prints one result line on standard output; apt's output and the check's
# steps go to standard error.
set -euo pipefail
FRESH_SUITE=bookworm
if [ "${1:-}" = --release ]; then
    [[ "${2:-}" =~ ^(bookworm|trixie)$ ]] || { echo "Usage: $0 [--release bookworm|trixie] DEB TEST_RUNNER" >&2; exit 2; }
    FRESH_SUITE="$2"
    shift 2
fi
[ $# -eq 2 ] && [ -f "$1" ] && [ -x "$2" ] || { echo "Usage: $0 [--release bookworm|trixie] DEB TEST_RUNNER" >&2; exit 2; }
deb="$(realpath "$1")"
runner="$(realpath "$2")"
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "$0 needs root (debootstrap, chroot)." >&2; exit 2; }
source scripts/fresh-root.sh

base="$(fresh_base)"
scratch="$(mktemp -d "$FRESH_CACHE/deb-check.XXXXXX")"
trap 'fresh_remove "$scratch"' EXIT
fresh_traps
root="$scratch/root"
fresh_root "$base" "$root"
mkdir -p "$root/check"
cp "$deb" "$root/check/"
cp "$runner" "$root/check/quiltmere_tests"
# The tests that measure the window against its fonts, in English and in
# the languages of Latin script (Japanese needs the font the package only
# recommends).
layout_tests='Styles/EditorStart.*:Styles/Captions.*:AboutLayout.*:AboutLink.ShowsTheAddress*'
layout_tests+=':Languages/Captions.*_de:Languages/Captions.*_fr:Languages/Captions.*_es'

cat >"$root/check/check.sh" <<'EOF'
set -euo pipefail
deb="$1" layout_tests="$2"
export DEBIAN_FRONTEND=noninteractive
step() { echo "deb-check: $*" >&2; }
# Every check runs, so that one run shows all that is wrong.
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

apt-get update -q >&2
# Only what the package depends on: none of its dependencies' recommendations.
apt install -y -q --no-install-recommends "$deb" >&2

fonts_before="$(find /usr/share/fonts /usr/local/share/fonts -type f 2>/dev/null | sort)"
for pair in "Arial:Liberation Sans" "Courier New:Liberation Mono"; do
    asked="${pair%%:*}" want="${pair#*:}"
    got="$(fc-match "$asked")"
    step "fc-match $asked: $got"
    [[ "$got" == *"\"$want\""* ]] || fail "fc-match $asked gives $got, not $want"
done

apt-get install -y -q --no-install-recommends xvfb xauth x11-utils libqt6test6 >&2
fonts_after="$(find /usr/share/fonts /usr/local/share/fonts -type f 2>/dev/null | sort)"
[ "$fonts_before" = "$fonts_after" ] || { echo "FAIL: the check's own tools brought fonts:" >&2; diff <(echo "$fonts_before") <(echo "$fonts_after") >&2; exit 1; }

# The installed program on a virtual display: its window appears, mapped,
# and the program is still running five seconds later.
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -dpi 96" bash -c '
    /usr/bin/quiltmere >/tmp/quiltmere.log 2>&1 &
    pid=$!
    for _ in $(seq 100); do
        xwininfo -root -tree | grep -q "\"Quiltmere v" && break
        kill -0 "$pid" 2>/dev/null || { echo "FAIL: quiltmere ended before showing its window:" >&2; cat /tmp/quiltmere.log >&2; exit 1; }
        sleep 0.1
    done
    window="$(xwininfo -root -tree | grep -o "0x[0-9a-f]* \"Quiltmere v[^\"]*\"" | head -n 1)"
    [ -n "$window" ] || { echo "FAIL: no Quiltmere window within 10 seconds" >&2; exit 1; }
    xwininfo -id "${window%% *}" | grep -q "Map State: IsViewable" || { echo "FAIL: the window $window is not shown" >&2; exit 1; }
    sleep 5
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: quiltmere ended after showing its window:" >&2; cat /tmp/quiltmere.log >&2; exit 1; }
    echo "deb-check: window $window shown and still up after 5 s" >&2
    kill "$pid"
' || fail "the installed program does not show its window"

status=0
out="$(/check/quiltmere_tests --gtest_filter="$layout_tests" 2>&1)" || status=$?
echo "$out" >&2
if [ "$status" -ne 0 ]; then
    fail "the layout tests fail with the fonts the package brings"
elif ! grep -q "OK \] Styles/Captions.EachFitsBeforeItsBox/Fusion" <<<"$out"; then
    # A filter that matches nothing passes too.
    fail "the caption test did not run"
fi
exit $((failures > 0))
EOF

start=$SECONDS
if fresh_run "$root" "bash /check/check.sh /check/${deb##*/} '$layout_tests'"; then
    echo "deb check passed in $((SECONDS - start)) s: ${deb##*/} installed with apt into a fresh $(fresh_release_text) root; Arial is Liberation Sans, Courier New Liberation Mono; the installed program shows its window; the layout tests pass"
else
    echo "deb check FAILED for ${deb##*/} (the FAIL lines of its output say why)"
    exit 1
fi
