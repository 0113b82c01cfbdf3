# The Wine environment the Windows programs run in, sourced by the scripts
# that run them. start_wine makes a fresh Wine prefix, removed again when the
# calling script exits, with the window's fonts mapped to Debian's metric
# equivalents, and starts one Wine server for the whole run.

export WINEDEBUG=-all
# No .NET and no Gecko: Wine would otherwise offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8
# On Windows the offscreen platform, which the test runner uses, reads its
# fonts from a folder instead of asking the system: Debian's Liberation
# fonts, the metric equivalents of Arial and Courier New. Wine passes no
# variable starting with QT_ to a Windows program; it passes WINEQT_... as
# QT_...
export WINEQT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\liberation'

start_wine() {
    WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/quiltmere-wine.XXXXXX")"
    export WINEPREFIX
    trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
    # One persistent server: without it every test starts (and waits for) a
    # server of its own.
    wineserver -p
    wineboot --init </dev/null >/dev/null 2>&1 || true
    # For the Windows platform (the editor itself under Wine): the window is
    # laid out for Arial and Courier New; Liberation Sans and Liberation Mono
    # have the same metrics.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /d 'Liberation Mono' /f >/dev/null 2>&1
}
