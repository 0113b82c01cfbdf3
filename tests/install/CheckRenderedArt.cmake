# Checks that the pictures committed in resources/ are what their SVG
# sources render to today: renders them afresh with scripts/render-art.sh
# into a scratch folder and compares file by file, both ways, so that an SVG
# changed without rendering, a hand-edited PNG, and a rendered file that is
# missing or left over from an old size all fail.
#
#   cmake -DSOURCE_DIR=<source> -DSCRATCH=<scratch folder> -P CheckRenderedArt.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var SOURCE_DIR SCRATCH)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND bash "${SOURCE_DIR}/scripts/render-art.sh" "${SCRATCH}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scripts/render-art.sh failed:\n${output}")
endif()

set(resources "${SOURCE_DIR}/resources")
file(GLOB_RECURSE rendered RELATIVE "${SCRATCH}" "${SCRATCH}/*")
file(GLOB committed RELATIVE "${resources}" "${resources}/*.png" "${resources}/*.ico" "${resources}/icons/*")
if(NOT rendered)
  message(FATAL_ERROR "scripts/render-art.sh rendered nothing into ${SCRATCH}")
endif()

set(failures "")
foreach(file IN LISTS rendered)
  if(NOT EXISTS "${resources}/${file}")
    string(APPEND failures "  resources/${file} is missing: render and commit it\n")
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SCRATCH}/${file}" "${resources}/${file}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    string(APPEND failures "  resources/${file} is not what its SVG renders to\n")
  endif()
endforeach()
foreach(file IN LISTS committed)
  if(NOT file IN_LIST rendered)
    string(APPEND failures "  resources/${file} is not rendered from an SVG\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "The rendered pictures in resources/ are out of date "
                      "(run bash scripts/render-art.sh and commit what changed):\n${failures}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
list(LENGTH rendered count)
message(STATUS "${count} pictures in resources/ match a fresh render")
