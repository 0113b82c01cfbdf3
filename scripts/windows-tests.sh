#!/usr/bin/env bash
# Builds the editor and the whole test suite for 64-bit Windows (MinGW-w64,
# against the static Qt that scripts/windows-qt.sh builds once from Debian's
# own source and caches) and runs the suite under Wine, in a fresh Wine
# prefix that is removed afterwards. Prints ctest's results, and once the
# suite has passed, the quiet-folder benchmark's figures under Wine (what
# 2,000 other files churned beside the state cost the editor; a benchmark,
# not a test: a figure above its target does not fail the run).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-preset.sh
build_windows

install_missing python3 "${LANGUAGE_TEST_PACKAGES[@]}"

source scripts/wine-env.sh
use_test_locales build/windows
start_wine build/windows

# Wine reserves fixed addresses as a program starts; where the kernel has
# randomly put something of its own there, the start fails ("failed to map
# the shared user data": about one start in 240 on two busy cores). Without
# address randomisation, inherited by every program ctest starts, the
# layout is the same each time.
no_random_layout=(setarch "$(uname -m)" --addr-no-randomize)

# Each test runs once. Should Wine fail to start the test runner for a test
# (it ends at once, with no output of the runner's own), that test alone runs
# once more, and this log names it; a test that fails with output of its own
# fails the run. Should it fail to start the runner as ctest asks it for its
# list of tests (so that no test ran), the whole run starts once more.
report="$PWD/build/windows/Testing/windows-tests.xml"
log="$PWD/build/windows/Testing/windows-tests.log"
mkdir -p "$(dirname "$log")"
quiet_folder() {
    echo "== quiltmere_bench_quiet_folder under Wine"
    "${no_random_layout[@]}" wine build/windows/bench/quiltmere_bench_quiet_folder.exe </dev/null 2>/dev/null ||
        echo "the quiet-folder benchmark did not run to its end"
    exit 0
}
run_suite() {
    rm -f "$report"
    status=0
    "${no_random_layout[@]}" ctest --preset windows --output-junit "$report" 2>&1 | tee "$log" || status=$?
}
run_suite
[ "$status" -eq 0 ] && quiet_folder
if [ ! -f "$report" ] && grep -q "Error running test executable" "$log"; then
    echo "Wine did not start the test runner to list its tests; the run starts once more."
    run_suite
    [ "$status" -eq 0 ] && quiet_folder
fi
[ -f "$report" ] || exit "$status"
unstarted=()
while read -r how name; do
    [ "$how" = unstarted ] || exit "$status"
    unstarted+=("$name")
done < <(python3 scripts/wine-unstarted.py "$report")
[ ${#unstarted[@]} -gt 0 ] || exit "$status"
echo "Wine did not start the test runner for ${#unstarted[@]} test(s); they run once more:"
printf '  %s\n' "${unstarted[@]}"
"${no_random_layout[@]}" ctest --preset windows --rerun-failed
quiet_folder
