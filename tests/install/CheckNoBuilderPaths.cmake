# Checks that a program holds no path of the machine that built it: not the
# source folder, the build folder, the builder's home folder, nor the folder
# of the Qt it was linked with (for Windows, the static Qt in the builder's
# cache). Such a path makes the bytes depend on where and by whom the program
# was built, and tells every user where that was. The source folder is mapped
# to "." (-ffile-prefix-map) and the static Qt is built relocatable, with its
# own folders mapped away (scripts/windows-qt.sh).
#
#   cmake -DPROGRAM=<program> "-DPATHS=<folder>;<folder>..." -P CheckNoBuilderPaths.cmake
#
# Folders that are empty or "/" are skipped; each is looked for, followed by
# a slash or at the end of a string (so that /root does not match /rootfs),
# among the printable strings of the program (as strings(1) finds them),
# debug information included.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED PROGRAM OR NOT EXISTS "${PROGRAM}")
  message(FATAL_ERROR "PROGRAM is not set or missing: \"${PROGRAM}\"")
endif()

set(folders "")
foreach(folder IN LISTS PATHS)
  string(REGEX REPLACE "/+$" "" folder "${folder}")
  if(folder)
    list(APPEND folders "${folder}")
  endif()
endforeach()
list(REMOVE_DUPLICATES folders)
if(NOT folders)
  message(FATAL_ERROR "PATHS names no folder to look for")
endif()

set(failures "")
foreach(folder IN LISTS folders)
  string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" pattern "${folder}")
  string(APPEND pattern "(/|$)")
  file(STRINGS "${PROGRAM}" hits REGEX "${pattern}")
  if(hits)
    # The first string naming it, cut short around the folder.
    list(GET hits 0 hit)
    string(REGEX MATCH "[^;]?[^;]?[^;]?[^;]?[^;]?[^;]?[^;]?[^;]?${pattern}[^;]*" hit "${hit}")
    string(SUBSTRING "${hit}" 0 160 hit)
    string(APPEND failures "  ${folder}: ${hit}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${PROGRAM} names the builder's folders (the first string naming each):\n${failures}")
endif()
list(JOIN folders ", " named)
message(STATUS "${PROGRAM} names none of: ${named}")
