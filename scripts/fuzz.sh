#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time
# (FUZZ_SECONDS, 60 by default), starting from the seed inputs in
# fuzz/corpus, and reports each target's executions and executions per
# second. New inputs go to a temporary folder, not into the repository;
# an input that breaks a property is kept in build/fuzz/artifacts.
# Usage: scripts/fuzz.sh [TARGET...]   (default: every target)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

# The release's own clang (14 on Debian 12, 19 on Debian 13) and its runtime
# libraries, the sanitizers and libFuzzer among them.
install_missing cmake ninja-build clang libclang-rt-dev

seconds="${FUZZ_SECONDS:-60}"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(leading_number state_file carry_text)

cmake --preset fuzz >&2
cmake --build --preset fuzz >&2

artifacts="$PWD/build/fuzz/artifacts"
mkdir -p "$artifacts"
work="$(mktemp -d "${TMPDIR:-/tmp}/quiltmere-fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Longest input tried: numbers of a few hundred characters, state files of
# up to four times the smallest one, carried texts of a few times a member's.
declare -A max_len=([leading_number]=512 [state_file]=2048 [carry_text]=1024)

for target in "${targets[@]}"; do
    mkdir -p "$work/$target"
    log="build/fuzz/$target.log"
    echo "Fuzzing $target for ${seconds}s"
    # The targets' scratch files go under $work too, so that they are removed
    # even when a target stops on a failed check.
    if ! TMPDIR="$work" "build/fuzz/fuzz/${target}_fuzzer" -max_total_time="$seconds" -max_len="${max_len[$target]}" \
        -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
        "$work/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
        grep -E "property failed|ERROR|SUMMARY|Test unit written|^0x|^Base64" "$log" || tail -n 40 "$log"
        echo "FAILED: $target (log: $log)" >&2
        exit 1
    fi
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")"
    echo "$target: $runs executions, $rate per second"
done
echo "Fuzzing found no fault."
