#!/usr/bin/env bash
# Builds the editor and the whole test suite for 64-bit Windows (MinGW-w64,
# against the static Qt that scripts/windows-qt.sh builds once from Debian's
# own source and caches) and runs the suite under Wine, in a fresh Wine
# prefix that is removed afterwards. Prints ctest's results.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-preset.sh
build_windows

install_missing python3

source scripts/wine-env.sh
start_wine build/windows

# Each test runs once. Should Wine fail to start the test runner for a test
# (it ends at once, with no output of the runner's own), that test alone runs
# once more, and this log names it; a test that fails with output of its own
# fails the run.
report="$PWD/build/windows/Testing/windows-tests.xml"
rm -f "$report"
status=0
ctest --preset windows --output-junit "$report" || status=$?
[ "$status" -eq 0 ] && exit 0
[ -f "$report" ] || exit "$status"
unstarted=()
while read -r how name; do
    [ "$how" = unstarted ] || exit "$status"
    unstarted+=("$name")
done < <(python3 scripts/wine-unstarted.py "$report")
[ ${#unstarted[@]} -gt 0 ] || exit "$status"
echo "Wine did not start the test runner for ${#unstarted[@]} test(s); they run once more:"
printf '  %s\n' "${unstarted[@]}"
ctest --preset windows --rerun-failed
