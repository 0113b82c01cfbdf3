#!/usr/bin/env bash
# Writes the seed inputs of the state-file fuzzer into fuzz/corpus/state_file:
# files just below, at and above the smallest state file (529 bytes), made
# here from fixed patterns, so that the fuzzer starts from both sides of
# the length check.
set -euo pipefail
out="$(dirname "$0")/corpus/state_file"
mkdir -p "$out"

# `count` copies of one byte given in octal.
repeat() { head -c "$2" /dev/zero | tr '\0' "\\$1"; }
# The bytes 0, 1, 2 ... 255, 0, 1 ..., `count` of them.
counting() {
    local i oct
    for ((i = 0; i < $1; i++)); do
        printf -v oct '%03o' $((i % 256))
        printf "\\$oct"
    done
}

: > "$out/empty"
repeat 377 528 > "$out/short-528"
repeat 000 529 > "$out/zeros-529"
repeat 377 529 > "$out/ones-529"
counting 530 > "$out/counting-530"
counting 1024 > "$out/counting-1024"
# Money 9,999,999 (7F 96 98), inventory 1..32, then 0x80 fill.
{
    repeat 000 28
    printf '\177\226\230'
    repeat 000 65
    counting 33 | tail -c 32
    repeat 200 $((700 - 128))
} > "$out/money-items-700"
