#!/usr/bin/env bash
# Builds the benchmarks optimised and runs every benchmark program; each
# prints its ratios against the baselines it measured in the same run.
# Benchmarks are not tests: a ratio above its target is reported, and the
# script still succeeds. Extra arguments go to every program (Google
# Benchmark flags, e.g. --benchmark_filter=LoadSave).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

build_preset bench libbenchmark-dev python3 xvfb xauth

# On a real X server: what painting costs there, which offscreen does not show.
on_x11() {
    QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" "$@"
}

status=0
for program in build/bench/bench/quiltmere_bench_*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    echo "== $(basename "$program")"
    "$program" --benchmark_enable_random_interleaving=true "$@" || status=1
done

echo "== quiltmere_bench_follow, bursts on X11 (Xvfb)"
on_x11 build/bench/bench/quiltmere_bench_follow --benchmark_filter=Burst "$@" || status=1

echo "== start-up"
python3 bench/startup/startup.py build/bench/bench/quiltmere_startup_probe || status=1
echo "== start-up on X11 (Xvfb)"
on_x11 python3 bench/startup/startup.py build/bench/bench/quiltmere_startup_probe || status=1
exit $status
