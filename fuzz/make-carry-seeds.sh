#!/usr/bin/env bash
# Writes the seed inputs of the carried-text fuzzer into fuzz/corpus/carry_text:
# a member's and an inventory's text as the editor copies them, with their
# CRC-32 (taken from gzip's trailer), one without its whitespace, one cut
# off, and texts as chats give them back (words around the block, a
# byte-order mark and zero-width spaces, changed words, two blocks, one
# selected from below its title), so that the fuzzer starts from texts that
# are read to their end.
set -euo pipefail
out="$(dirname "$0")/corpus/carry_text"
mkdir -p "$out"

# `count` bytes counting up from `first`, wrapping past 255.
counting() {
    local i oct
    for ((i = 0; i < $2; i++)); do
        printf -v oct '%03o' $((($1 + i) % 256))
        printf "\\$oct"
    done
}
# The bytes on standard input as upper-case hexadecimal, 16 to a line.
hex_lines() { od -An -v -tx1 | tr 'a-f' 'A-F' | sed 's/^ //'; }
# Their CRC-32 in hexadecimal: gzip ends with it, low byte first.
crc32() { gzip -c | tail -c 8 | head -c 4 | od -An -v -tx1 | tr 'a-f' 'A-F' | awk '{print $4 $3 $2 $1}'; }

# text KIND FIRST COUNT WORDS
text() {
    printf 'Quiltmere %s\n%s\nBytes %d, CRC-32 %s:\n' "$1" "$4" "$3" "$(counting "$2" "$3" | crc32)"
    counting "$2" "$3" | hex_lines
    printf 'End of Quiltmere %s\n' "$1"
}

text member 200 68 'HP 200 / 1002, Atk 34, Held Item #1 18-G.Needle' > "$out/member"
text inventory 41 32 'Item #1 41-DrgnBean, Item #2 42-Valium' > "$out/inventory"
text member 0 68 '' | tr -d ' \n' > "$out/member-squeezed"
# Cut off from the whole text, not by closing the pipe early (which the
# writer would end on, under pipefail).
cut=$(text member 128 68 'HP 1 / 2')
printf '%s' "${cut:0:150}" > "$out/member-cut-off"

# As chats give them back.
{ printf '[12:03] Ann:\n'; text member 200 68 'HP 200 / 1002, Atk 34'; printf 'thanks!\n'; } > "$out/member-in-a-chat"
{ printf '\xEF\xBB\xBF'; text inventory 41 32 'Item #1 41-DrgnBean' | sed 's/ /\xE2\x80\x8B /g'; } > "$out/inventory-marks"
text member 200 68 'HP 999 / 1002, Atk 34, Held Item #1 18-G.Needle' > "$out/member-words-changed"
{ text member 1 68 'HP 1 / 2'; printf 'Ben: '; text member 2 68 'HP 3 / 4'; } > "$out/members-two"
text member 7 68 'HP 1 / 2' | tail -n +2 > "$out/member-without-title"
