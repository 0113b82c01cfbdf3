# Checks what a Windows user gets in quiltmere.exe: a program of the GUI
# subsystem (no console window), linked statically (no Qt, C++ runtime or
# thread library DLL beside it) with Qt's Windows platform plugin in it
# (without it the program does not start), stripped, with its icon,
# application manifest and version information as Windows resources, the
# manifest naming the project's version; hardened (ASLR with high-entropy addresses, DEP, no
# section both writable and executable); and without its build time (a PE
# time stamp of zero, so that two builds of the same source are the same
# file).
#
#   cmake -DPROGRAM=<quiltmere.exe> -DOBJDUMP=<x86_64-w64-mingw32-objdump> -DVERSION=<major.minor.0.0>
#         -P CheckWindowsProgram.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var PROGRAM OBJDUMP)
  if(NOT DEFINED ${var} OR NOT EXISTS "${${var}}")
    message(FATAL_ERROR "${var} is not set or missing: \"${${var}}\"")
  endif()
endforeach()
if(NOT VERSION MATCHES "^[0-9]+\\.[0-9]+\\.0\\.0$")
  message(FATAL_ERROR "VERSION is not a version of four numbers: \"${VERSION}\"")
endif()

execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}" RESULT_VARIABLE result OUTPUT_VARIABLE headers ERROR_VARIABLE headers)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "objdump -p failed:\n${headers}")
endif()
execute_process(COMMAND "${OBJDUMP}" -h "${PROGRAM}" RESULT_VARIABLE result OUTPUT_VARIABLE sections ERROR_VARIABLE sections)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "objdump -h failed:\n${sections}")
endif()

set(failures "")
if(NOT headers MATCHES "Subsystem[ \t]+00000002[ \t]+\\(Windows GUI\\)")
  string(APPEND failures "  not a program of the Windows GUI subsystem\n")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" dlls "${headers}")
foreach(dll IN LISTS dlls)
  if(dll MATCHES "(Qt6|libstdc|libgcc|libwinpthread|zlib|libpng|freetype)")
    string(APPEND failures "  needs a DLL that Windows does not have: ${dll}\n")
  endif()
endforeach()
if(sections MATCHES "\\.debug_")
  string(APPEND failures "  not stripped: it has debug sections\n")
endif()
# The resource directory's top level lists one entry per resource type.
foreach(type IN ITEMS "00000e;icon" "000018;application manifest" "000010;version information")
  list(GET type 0 id)
  list(GET type 1 what)
  if(NOT headers MATCHES "\n[0-9a-f]+   Entry: ID: 0x${id},")
    string(APPEND failures "  no ${what} resource\n")
  endif()
endforeach()

# The manifest is stored as it is written, so its program identity is plain
# text in the file.
file(STRINGS "${PROGRAM}" identity REGEX "<assemblyIdentity type=\"win32\" name=\"Quiltmere\\.Editor\" version=\"[^\"]*\"")
string(REGEX MATCH "version=\"[^\"]*\"" identity_version "${identity}")
if(NOT identity_version STREQUAL "version=\"${VERSION}\"")
  string(APPEND failures "  its manifest names ${identity_version}, not the project's version ${VERSION}\n")
endif()

# A static Qt's plugin is in the program when its class name, which the
# plugin's metadata holds as text, is: the linker leaves out a plugin that no
# import refers to, and Qt then finds no platform to start on.
file(STRINGS "${PROGRAM}" platform_plugin REGEX "QWindowsIntegrationPlugin")
if(NOT platform_plugin)
  string(APPEND failures "  Qt's Windows platform plugin (QWindowsIntegrationPlugin) is not linked in\n")
endif()

# Hardening: the loader may place the program anywhere in the 64-bit address
# space (DYNAMIC_BASE, HIGH_ENTROPY_VA) and runs no data (NX_COMPAT).
if(NOT headers MATCHES "\nDllCharacteristics[ \t]+([0-9a-fA-F]+)\n")
  string(APPEND failures "  no DllCharacteristics in the PE header\n")
else()
  math(EXPR characteristics "0x${CMAKE_MATCH_1}")
  foreach(flag IN ITEMS "0x0020;HIGH_ENTROPY_VA" "0x0040;DYNAMIC_BASE" "0x0100;NX_COMPAT")
    list(GET flag 0 bit)
    list(GET flag 1 name)
    math(EXPR set "${characteristics} & ${bit}")
    if(set EQUAL 0)
      string(APPEND failures "  DllCharacteristics lacks ${name}\n")
    endif()
  endforeach()
endif()
# objdump -h marks each section READONLY unless it is writable, and CODE
# when it is executable.
string(REGEX MATCHALL "\n +[0-9]+ [^ \n]+[^\n]*\n[ \t]+[^\n]+" section_entries "${sections}")
foreach(entry IN LISTS section_entries)
  if(entry MATCHES "CODE" AND NOT entry MATCHES "READONLY")
    string(REGEX MATCH "[0-9]+ ([^ \n]+)" name "${entry}")
    string(APPEND failures "  section ${CMAKE_MATCH_1} is both writable and executable\n")
  endif()
endforeach()
if(NOT section_entries)
  string(APPEND failures "  objdump -h lists no sections\n")
endif()

# Reproducible: no build time in the PE header.
if(NOT headers MATCHES "\nTime/Date[ \t]+([^\n]+)\n")
  string(APPEND failures "  no Time/Date in the PE header\n")
else()
  # Kept apart: the next match clears CMAKE_MATCH_1.
  set(stamp "${CMAKE_MATCH_1}")
  if(NOT stamp MATCHES "^Thu Jan  1 00:00:00 1970|^0+$")
    string(APPEND failures "  the PE header carries a build time: ${stamp}\n")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "${PROGRAM}:\n${failures}")
endif()
message(STATUS "${PROGRAM}: GUI subsystem, static with its platform plugin, stripped, with icon, manifest and version information; "
               "ASLR (high entropy), DEP, no writable code; no build time")
