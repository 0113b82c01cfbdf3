# Checks that the Linux program is built hardened, as the flags of
# dpkg-buildflags with every hardening feature make it and as lintian looks
# for: position independent (ELF type DYN, so that ASLR moves it), full RELRO
# (a GNU_RELRO segment, and BIND_NOW so that the whole GOT turns read-only
# before main), the stack protector (__stack_chk_fail), _FORTIFY_SOURCE (a
# call of one of glibc's checked __*_chk functions, by which lintian knows
# it) and no executable stack.
#
#   cmake -DPROGRAM=<quiltmere> -DREADELF=<readelf> -P CheckLinuxProgram.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var PROGRAM READELF)
  if(NOT DEFINED ${var} OR NOT EXISTS "${${var}}")
    message(FATAL_ERROR "${var} is not set or missing: \"${${var}}\"")
  endif()
endforeach()

set(output "")
foreach(what --file-header --program-headers --dynamic --dyn-syms)
  execute_process(COMMAND "${READELF}" --wide ${what} "${PROGRAM}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE part ERROR_VARIABLE part)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "readelf ${what} failed:\n${part}")
  endif()
  string(REPLACE "--" "" what "${what}")
  set(${what} "${part}")
endforeach()

set(failures "")
if(NOT file-header MATCHES "Type:[ \t]+DYN ")
  string(APPEND failures "  not position independent (ELF type is not DYN)\n")
endif()
if(NOT program-headers MATCHES "\n[ \t]*GNU_RELRO[ \t]")
  string(APPEND failures "  no RELRO segment\n")
endif()
if(NOT dynamic MATCHES "\\(BIND_NOW\\)" AND NOT dynamic MATCHES "\\(FLAGS_1\\)[ \t]+Flags:[^\n]* NOW")
  string(APPEND failures "  only partial RELRO: not linked with BIND_NOW (-z now)\n")
endif()
if(NOT dyn-syms MATCHES "[ \t]__stack_chk_fail(@|\n)")
  string(APPEND failures "  no stack protector (__stack_chk_fail is not called)\n")
endif()
# lintian counts only the __*_chk functions: a program whose one checked
# call is __open_2 is to it unfortified.
if(NOT dyn-syms MATCHES "[ \t]__[a-z0-9_]+_chk(@|\n)")
  string(APPEND failures "  not fortified (no checked function of _FORTIFY_SOURCE, __*_chk, is called)\n")
endif()
if(program-headers MATCHES "\n[ \t]*GNU_STACK[^\n]* RWE ")
  string(APPEND failures "  executable stack\n")
endif()

if(failures)
  message(FATAL_ERROR "${PROGRAM} is not hardened:\n${failures}")
endif()
message(STATUS "${PROGRAM}: PIE, full RELRO with BIND_NOW, stack protector, fortified functions")
