#!/usr/bin/env bash
# Runs the maximize tests of the test runner on the wayland platform, in a
# headless weston of its own (weston and qt6-wayland, which scripts/test.sh
# installs), and stops that weston again. Both are bounded in time, so that
# neither outlives the test even when the runner hangs.
# Usage: tests/wayland.sh RUNNER
set -euo pipefail
runner="$1"
command -v weston >/dev/null || { echo "weston is not installed (apt-get install weston qt6-wayland)" >&2; exit 1; }
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
timeout --kill-after=5 50 weston --backend=headless-backend.so --socket=wayland-quiltmere --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
# The runner's status is the script's: a weston that has already ended is no
# failure of the test (errexit would otherwise end the trap at the kill).
trap 'kill "$weston_pid" 2>/dev/null || true; wait "$weston_pid" 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
    [ -S "$runtime/wayland-quiltmere" ] && break
    kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log" >&2; exit 1; }
    sleep 0.1
done
[ -S "$runtime/wayland-quiltmere" ] || { echo "weston did not start" >&2; cat "$runtime/weston.log" >&2; exit 1; }
# Under AddressSanitizer (the asan preset) every error is still caught, but
# not leaks (a runner without it ignores the setting): libwayland-client and the graphics driver Qt's Wayland platform
# loads keep blocks to the end, in libraries unloaded before the leak check
# could name them. The same test runs offscreen with the leak check.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
WAYLAND_DISPLAY=wayland-quiltmere QT_QPA_PLATFORM=wayland QUILTMERE_EXPECT_PLATFORM=wayland \
    timeout --kill-after=5 40 "$runner" --gtest_filter='Maximize.*'
