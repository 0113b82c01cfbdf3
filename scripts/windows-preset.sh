# The first steps of the scripts that build for Windows (windows-tests.sh,
# windows-zip.sh), sourced by them: build_windows installs what the cross
# build needs, builds the static Qt when it is not cached
# (scripts/windows-qt.sh), takes the last commit's time for the build
# (use_commit_time), configures the windows preset against that Qt (afresh
# when build/windows was configured against another Qt, whose paths its
# cache would otherwise keep) and builds all of it, or only the TARGETs.
# Usage: build_windows [TARGET...]
source scripts/deps.sh

build_windows() {
    # Qt's translations, which quiltmere.exe carries within, and the Linguist
    # tools, which compile the program's own.
    install_missing cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-liberation \
        qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    QUILTMERE_WINDOWS_QT="$(bash scripts/windows-qt.sh)"
    export QUILTMERE_WINDOWS_QT
    use_commit_time
    local fresh=()
    if [ -f build/windows/CMakeCache.txt ] &&
        ! grep -qxF "Qt6_DIR:PATH=$QUILTMERE_WINDOWS_QT/lib/cmake/Qt6" build/windows/CMakeCache.txt; then
        fresh=(--fresh)
    fi
    {
        cmake --preset windows "${fresh[@]}"
        cmake --build --preset windows ${1:+--target "$@"}
    } >&2
}
