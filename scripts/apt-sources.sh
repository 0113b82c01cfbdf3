# Reads the Debian archives this machine's apt uses, from the one-line
# sources.list files and the deb822 .sources files alike. Sourced by the
# scripts that need them: scripts/windows-qt.sh (for the Qt source) and
# scripts/fresh-root.sh (for a brand-new Debian root).
# Usage: debian_apt_entries [APT_ETC_DIR]   (default /etc/apt)
# Prints one line for each enabled "deb" entry whose address names Debian,
# and each suite of it, separated by |:
#   URI  SUITE  COMPONENTS (space-separated)  SIGNED-BY (a keyring file, or empty)  TRUSTED (yes or empty)

debian_apt_entries() {
    local etc="${1:-/etc/apt}" f
    for f in "$etc/sources.list" "$etc"/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        # deb [option=value ...] URI SUITE COMPONENT...
        awk -v OFS='|' '
            { sub(/#.*/, "") }
            $1 != "deb" { next }
            {
                key = trusted = ""; i = 2
                if ($2 ~ /^\[/) {
                    opts = ""
                    for (; i <= NF; i++) { opts = opts " " $i; if ($i ~ /\]$/) { i++; break } }
                    gsub(/[][]/, "", opts)
                    n = split(opts, o, " ")
                    for (j = 1; j <= n; j++) {
                        if (o[j] ~ /^signed-by=/) key = substr(o[j], 11)
                        else if (o[j] == "trusted=yes") trusted = "yes"
                    }
                }
                uri = $i; suite = $(i + 1); comps = ""
                for (j = i + 2; j <= NF; j++) comps = comps (comps == "" ? "" : " ") $j
                if (uri ~ /debian/ && suite != "") print uri, suite, comps, key, trusted
            }' "$f"
    done
    for f in "$etc"/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        # deb822: stanzas of Types, URIs, Suites, Components, Signed-By,
        # Trusted and Enabled fields; the first three may hold several values.
        awk -v OFS='|' '
            function value(line) { sub(/^[^:]*:[ \t]*/, "", line); return line }
            BEGIN { RS = ""; FS = "\n" }
            {
                t = u = s = c = k = tr = ""; enabled = 1
                for (i = 1; i <= NF; i++) {
                    if ($i ~ /^#/) continue
                    field = tolower($i); sub(/:.*/, "", field)
                    if (field == "types") t = value($i)
                    else if (field == "uris") u = value($i)
                    else if (field == "suites") s = value($i)
                    else if (field == "components") c = value($i)
                    else if (field == "signed-by") k = value($i)
                    else if (field == "trusted") tr = (tolower(value($i)) == "yes") ? "yes" : ""
                    else if (field == "enabled") enabled = (tolower(value($i)) != "no")
                }
                if (!enabled || (" " t " ") !~ / deb /) next
                nu = split(u, uris, " "); ns = split(s, suites, " ")
                for (a = 1; a <= nu; a++)
                    for (b = 1; b <= ns; b++)
                        if (uris[a] ~ /debian/) print uris[a], suites[b], c, k, tr
            }' "$f"
    done
}

# The same archives as deb822 stanzas of the given type ("deb" or "deb-src"),
# for an apt configuration of its own.
# Usage: debian_apt_sources TYPE [APT_ETC_DIR]
debian_apt_sources() {
    local type="$1" uri suite comps key trusted
    debian_apt_entries "${2:-}" | while IFS='|' read -r uri suite comps key trusted; do
        printf 'Types: %s\nURIs: %s\nSuites: %s\nComponents: %s\n' "$type" "$uri" "$suite" "$comps"
        [ -z "$key" ] || printf 'Signed-By: %s\n' "$key"
        [ -z "$trusted" ] || printf 'Trusted: yes\n'
        echo
    done
}
