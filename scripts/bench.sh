#!/usr/bin/env bash
# Builds the benchmarks optimised and runs every benchmark program; each
# prints its ratios against the baselines it measured in the same run.
# Benchmarks are not tests: a ratio above its target is reported, and the
# script still succeeds. Extra arguments go to every program (Google
# Benchmark flags, e.g. --benchmark_filter=LoadSave).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

build_preset bench libbenchmark-dev python3

status=0
for program in build/bench/bench/quiltmere_bench_*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    echo "== $(basename "$program")"
    "$program" --benchmark_enable_random_interleaving=true "$@" || status=1
done

echo "== start-up"
python3 bench/startup/startup.py build/bench/bench/quiltmere_startup_probe || status=1
exit $status
