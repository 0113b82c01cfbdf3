# Compiler and linker flags for hardened and reproducible programs.
#
# With QUILTMERE_HARDENING (on in the default preset, the build that is
# packaged), a Linux build takes the flags Debian builds its own packages
# with, as dpkg-buildflags gives them with every hardening feature on: the
# stack protector, _FORTIFY_SOURCE, full RELRO with BIND_NOW (GCC builds PIE
# by default), and -ffile-prefix-map. The sanitizer and fuzzing presets keep
# their own flags.
#
# Every build: no path of the source or build folder is compiled into the
# program (-ffile-prefix-map; the install.NoBuilderPaths test checks it),
# and a Windows program carries no build time (its PE time stamp is zero)
# and keeps ASLR with high-entropy addresses and DEP, which
# tests/install/CheckWindowsProgram.cmake checks.
option(QUILTMERE_HARDENING "Build with the hardening flags of dpkg-buildflags (Linux)" OFF)

if(MSVC)
  return()
endif()

add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
# Nor of the build folder (the generated sources lie there), wherever it is.
if(NOT PROJECT_BINARY_DIR STREQUAL PROJECT_SOURCE_DIR)
  add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()

if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)
elseif(QUILTMERE_HARDENING)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  # dpkg-buildflags maps the folder it runs in away with -ffile-prefix-map.
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
    message(STATUS "Hardening ${kind}: ${flags}")
  endforeach()
endif()
