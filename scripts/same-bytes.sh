# Compares files that the same input should have made byte for byte the
# same; sourced by the scripts that check it (package.sh, reproducible.sh).
# Usage: same_bytes NAME FIRST SECOND
# Prints "identical <sha256>  NAME" and returns 0 when the two are the same
# bytes. Otherwise prints "DIFFERENT NAME" with both digests and an account of
# where they differ: diffoscope's first lines, or, where diffoscope is not
# installed, cmp's first differing byte. Returns 1 then, and 2 when a file is
# missing, and never ends the calling script (no pipe, every status caught).
SAME_BYTES_ACCOUNT_LINES=${SAME_BYTES_ACCOUNT_LINES:-60}

same_bytes() {
    local name=$1 first=$2 second=$3
    local file
    for file in "$first" "$second"; do
        [ -f "$file" ] || { echo "MISSING $name: there is no $file"; return 2; }
    done
    local digest
    digest=$(sha256sum "$first")
    digest=${digest%% *}
    if cmp -s "$first" "$second"; then
        echo "identical $digest  $name"
        return 0
    fi
    local other
    other=$(sha256sum "$second")
    echo "DIFFERENT $name: $digest and ${other%% *}"
    local account
    account=$(mktemp)
    if command -v diffoscope >/dev/null; then
        # diffoscope ends with 1 when the files differ.
        diffoscope --no-progress --text "$account" "$first" "$second" >/dev/null 2>&1 || true
        sed -n "1,${SAME_BYTES_ACCOUNT_LINES}p" "$account"
    else
        local where
        where=$(cmp "$first" "$second" 2>&1) || true
        echo "  $where (diffoscope is not installed; apt install diffoscope-minimal shows more)"
    fi
    rm -f "$account"
    return 1
}
