# Checks that each Linguist source in translations/ is what lupdate makes of
# the program's sources now: copies them into a scratch folder, runs lupdate
# over the copies as `update_translations` runs it over the files themselves,
# and compares each copy with its file, both put in one form by lconvert (so
# that another version of the tools writing the same messages otherwise
# does not count). A text added to or changed in the sources without
# lupdate, and one left in a file after it went from the sources, fail.
#
#   cmake -DLUPDATE=<lupdate> -DLCONVERT=<lconvert> -DSCRATCH=<folder>
#         "-DSOURCES=<file;...>" "-DINCLUDES=<folder;...>" "-DOPTIONS=<option;...>"
#         "-DTS_FILES=<file.ts;...>" "-DPLURAL_TS_FILES=<file.ts;...>"
#         -P CheckTranslationsUpToDate.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var LUPDATE LCONVERT SCRATCH SOURCES TS_FILES)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/fresh" "${SCRATCH}/committed")
set(include_options)
foreach(folder IN LISTS INCLUDES)
  list(APPEND include_options -I "${folder}")
endforeach()

# lupdate over copies of `files`, with the further options given after them.
function(update_copies files)
  if(NOT files)
    return()
  endif()
  set(copies)
  foreach(ts IN LISTS files)
    get_filename_component(name "${ts}" NAME)
    file(COPY_FILE "${ts}" "${SCRATCH}/fresh/${name}")
    list(APPEND copies "${SCRATCH}/fresh/${name}")
  endforeach()
  execute_process(COMMAND "${LUPDATE}" ${OPTIONS} ${ARGN} ${include_options} ${SOURCES} -ts ${copies}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
  endif()
endfunction()
update_copies("${TS_FILES}")
update_copies("${PLURAL_TS_FILES}" -pluralonly)

set(stale)
foreach(ts IN LISTS TS_FILES PLURAL_TS_FILES)
  get_filename_component(name "${ts}" NAME)
  foreach(form committed fresh)
    if(form STREQUAL "committed")
      set(input "${ts}")
    else()
      set(input "${SCRATCH}/fresh/${name}")
    endif()
    execute_process(COMMAND "${LCONVERT}" -i "${input}" -o "${SCRATCH}/${form}/${name}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "lconvert failed on ${input}:\n${output}")
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SCRATCH}/committed/${name}" "${SCRATCH}/fresh/${name}"
                  RESULT_VARIABLE differs)
  if(differs)
    find_program(DIFF diff)
    set(account "")
    if(DIFF)
      execute_process(COMMAND "${DIFF}" -u "${SCRATCH}/committed/${name}" "${SCRATCH}/fresh/${name}"
                      OUTPUT_VARIABLE account ERROR_VARIABLE account)
    endif()
    list(APPEND stale "${name}")
    message("${name} is not what lupdate makes of the sources now:\n${account}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "Out of date with the sources: ${stale}. Run "
                      "`cmake --build --preset default --target update_translations` and translate what is new.")
endif()
