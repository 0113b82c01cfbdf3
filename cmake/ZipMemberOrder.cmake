# Run by CPack after it has made the zip (CPACK_POST_BUILD_SCRIPTS).
#
# CPack adds the files to the zip in the order the staging folder's file
# system lists its folders (by hash on ext4, newest first on tmpfs), so the
# same files gave a different zip depending on where it was made. Debian's
# strip-nondeterminism sorts the members by name; it also sets every
# member's time to SOURCE_DATE_EPOCH (CPack has set that already) and their
# owner to 0. Without SOURCE_DATE_EPOCH the members keep their files' times,
# and the zip is left as CPack made it.

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
find_program(QUILTMERE_STRIP_NONDETERMINISM strip-nondeterminism REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.zip$")
    execute_process(COMMAND ${QUILTMERE_STRIP_NONDETERMINISM} --type zip --timestamp $ENV{SOURCE_DATE_EPOCH} "${package}"
                    RESULT_VARIABLE result ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "strip-nondeterminism could not put the members of ${package} in order (${result}): ${error}")
    endif()
  endif()
endforeach()
