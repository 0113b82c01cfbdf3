#!/usr/bin/env bash
# Runs CI the way a brand-new machine meets it: a fresh copy of a minimal
# Debian 12 or 13 root (scripts/fresh-root.sh), a clean clone of the commit
# to try in it, and `bash .ci/run` there as root, with no display,
# HOME=/root, CI=true, a clean environment, no standard input and a tmpfs on
# /tmp. When CI passes, the Debian package it made is checked in another
# fresh root of the same release (scripts/deb-check.sh). Not part of CI: it
# takes about as long as CI on a fresh machine. Needs root.
# Usage: scripts/fresh-machine.sh [--release R] [--cores N | --cpus LIST] [--keep] [COMMIT]
#   COMMIT       branch, tag or commit of this repository to try (default: main)
#   --release R  the root's Debian release: bookworm (12, the default) or
#                trixie (13)
#   --cores N    run CI on the first N cores only (taskset)
#   --cpus LIST  run CI on the cores taskset's LIST names (e.g. 2-3), so
#                that two runs can share a machine without sharing cores
#   --keep       leave the roots in place afterwards, to look into
# Prints the result lines on standard output: the time CI took and the .deb
# check's result, or on a failure the last lines of the log; everything else
# goes to standard error, and CI's whole output to a log file it names.
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$PWD"

usage() { sed -n 's/^# \{0,1\}//; /^Usage:/,/^Prints/p' "$0" | head -n -1 >&2; exit 2; }
commit=main keep=""
FRESH_CORES="" FRESH_CPUS="" FRESH_SUITE=bookworm
while [ $# -gt 0 ]; do
    case "$1" in
        --release) [ $# -ge 2 ] && [[ "$2" =~ ^(bookworm|trixie)$ ]] || usage; FRESH_SUITE="$2"; shift 2 ;;
        --cores) [ $# -ge 2 ] && [[ "$2" =~ ^[1-9][0-9]*$ ]] && [ -z "$FRESH_CPUS" ] || usage; FRESH_CORES="$2"; shift 2 ;;
        --cpus) [ $# -ge 2 ] && [[ "$2" =~ ^[0-9]+(-[0-9]+)?(,[0-9]+(-[0-9]+)?)*$ ]] && [ -z "$FRESH_CORES" ] || usage
                FRESH_CPUS="$2"; shift 2 ;;
        --keep) keep=1; shift ;;
        -*) usage ;;
        *) commit="$1"; shift ;;
    esac
done
[ "$(id -u)" -eq 0 ] || { echo "$0 needs root (debootstrap, chroot)." >&2; exit 2; }
sha="$(git rev-parse --verify --quiet "$commit^{commit}")" || { echo "$commit names no commit of $repo" >&2; exit 2; }
source scripts/fresh-root.sh
install_missing git >&2
release_text="$(fresh_release_text)"

base="$(fresh_base)"
mkdir -p "$FRESH_CACHE/fresh-logs"
scratch="$(mktemp -d "$FRESH_CACHE/fresh-machine.XXXXXX")"
# A log of its own for each run, also for two runs of one commit started in
# the same second (one for each release, on cores of their own).
log="$FRESH_CACHE/fresh-logs/ci-$(date -u +%Y%m%d-%H%M%S)-$FRESH_SUITE-${sha:0:10}-${scratch##*.}.log"
if [ -n "$keep" ]; then
    trap 'echo "The roots are kept in $scratch." >&2' EXIT
else
    trap 'fresh_remove "$scratch"' EXIT
fi
fresh_traps

root="$scratch/ci"
echo "Copying the base system to $root and cloning $commit ($sha) into /root/quiltmere there." >&2
fresh_root "$base" "$root"
git clone -q --no-hardlinks --no-checkout "$repo" "$root/root/quiltmere"
git -C "$root/root/quiltmere" -c advice.detachedHead=false checkout -q "$sha"

cores_text="all cores"
if [ -n "$FRESH_CPUS" ]; then
    cores_text="cores $FRESH_CPUS (taskset -c $FRESH_CPUS)"
elif [ -n "$FRESH_CORES" ]; then
    cores_text="$FRESH_CORES cores (taskset -c $(fresh_cpu_list))"
fi
echo "Running .ci/run in it on $cores_text; its output goes to $log." >&2
export FRESH_CORES FRESH_CPUS
minutes() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
start=$SECONDS
if ! fresh_run "$root" 'cd /root/quiltmere && bash .ci/run' >"$log" 2>&1; then
    echo "CI FAILED after $(minutes $((SECONDS - start))) on $cores_text, commit ${sha:0:10} ($commit), in a fresh $release_text root. Log: $log"
    echo "Its last lines:"
    tail -n 40 "$log"
    exit 1
fi
ci_time=$((SECONDS - start))
echo "CI passed in $(minutes $ci_time) on $cores_text, commit ${sha:0:10} ($commit), in a fresh $release_text root. Log: $log"

debs=("$root"/root/quiltmere/build/default/packages/quiltmere_*_amd64.deb)
[ -f "${debs[0]}" ] || { echo "CI made no build/default/packages/quiltmere_*_amd64.deb"; exit 1; }
unset FRESH_CORES FRESH_CPUS
if ! bash scripts/deb-check.sh --release "$FRESH_SUITE" "${debs[0]}" "$root/root/quiltmere/build/default/tests/quiltmere_tests" 2>>"$log"; then
    echo "Its last lines (log: $log):"
    tail -n 30 "$log"
    exit 1
fi
