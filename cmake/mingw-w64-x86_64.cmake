# Cross build of the project for 64-bit Windows with MinGW-w64. Static
# linking makes the programs run without the MinGW runtime DLLs beside them,
# under Wine as on Windows. With the static Qt, the windows preset loads this
# through Qt's own toolchain file (QT_CHAINLOAD_TOOLCHAIN_FILE).
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-compilers.cmake)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs run under Wine; CTest and GoogleTest's discovery use this.
find_program(QUILTMERE_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUILTMERE_WINE})
