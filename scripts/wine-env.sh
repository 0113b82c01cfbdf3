# The Wine environment the Windows programs run in, sourced by the scripts
# that run them. start_wine BUILD_DIR makes a fresh Wine prefix, removed
# again when the calling script exits, with the window's fonts mapped to
# their metric twins (Debian's Liberation fonts), and starts one Wine server
# for the whole run.

export WINEDEBUG=-all
# No .NET and no Gecko: Wine would otherwise offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8
# On Windows the offscreen platform, which the test runner uses, reads its
# fonts from a folder instead of asking the system: one in the prefix with
# Debian's Liberation fonts, the metric twins of the window's fonts, and,
# where fonts-noto-cjk is installed, its Japanese font, which a Japanese
# Windows's UI font stands for (start_wine makes it). Wine passes no
# variable starting with QT_ to a Windows program; it passes WINEQT_... as
# QT_...

start_wine() {
    # The window's fonts and their twins, one "font<TAB>twin" line each, as
    # the build folder's configuration wrote them (src/ui/common).
    local replacements="$1/font-replacements.tsv"
    [ -s "$replacements" ] || { echo "$replacements is missing: configure the Windows build first" >&2; return 1; }
    WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/quiltmere-wine.XXXXXX")"
    export WINEPREFIX
    trap stop_wine EXIT
    # One persistent server: without it every test starts (and waits for) a
    # server of its own.
    wineserver -p
    wineboot --init </dev/null >/dev/null 2>&1 || true
    local fonts="$WINEPREFIX/offscreen-fonts" font
    mkdir -p "$fonts"
    for font in /usr/share/fonts/truetype/liberation/*.ttf; do
        [ -e "$font" ] && ln -sf "$font" "$fonts/"
    done
    # The Japanese font is a collection (.ttc). From Qt 6.8 on, the folder's
    # reader takes only files named .ttf, .otf, .pfa or .pfb (6.4 took .ttc
    # too), while FreeType reads a collection by its contents, whatever its
    # name: so it goes in under a .ttf name.
    local japanese=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
    [ -e "$japanese" ] && ln -sf "$japanese" "$fonts/NotoSansCJK-Regular.ttf"
    export WINEQT_QPA_FONTDIR="Z:${fonts//\//\\}"
    # For the Windows platform (the editor itself under Wine): the window is
    # laid out for fonts that Wine does not have; their metric twins stand in.
    local family twin
    while IFS=$'\t' read -r family twin; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$family" /d "$twin" /f </dev/null >/dev/null 2>&1
    done < "$replacements"
}

# Ends the Wine server, waits until it has gone, and removes the prefix and
# the server's folder of sockets: Debian's Wine keeps that folder under
# ${TMPDIR:-/tmp}, named in the prefix's file "wineserver".
stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    local server=""
    [ -f "$WINEPREFIX/wineserver" ] && server="$(cat "$WINEPREFIX/wineserver")"
    [[ "$server" =~ ^wine-[A-Za-z0-9]+$ ]] && rm -rf "${TMPDIR:-/tmp}/$server"
    rm -rf "$WINEPREFIX"
}

# Wine takes a program's language from LANG only for a locale the system
# has generated. use_test_locales BUILD_DIR generates those of the language
# tests, when the system lacks any, into BUILD_DIR/locales, and points
# LOCPATH there: with LOCPATH the C library looks for locales there alone,
# so all of them are generated there once any is missing.
TEST_LOCALES=(de_DE fr_FR es_ES ja_JP)
use_test_locales() {
    local folder="$1/locales" locale
    for locale in "${TEST_LOCALES[@]}"; do
        [ -z "$(LC_ALL=$locale.UTF-8 locale 2>&1 >/dev/null)" ] && continue
        mkdir -p "$folder"
        for locale in "${TEST_LOCALES[@]}"; do
            [ -d "$folder/$locale.UTF-8" ] || localedef -i "$locale" -c -f UTF-8 "$folder/$locale.UTF-8" >&2 || true
        done
        export LOCPATH="$folder"
        return
    done
}
