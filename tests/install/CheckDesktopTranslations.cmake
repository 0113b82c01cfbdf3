# Checks the gettext catalogues of the menu entry and the AppStream entry
# (packaging/po/<language>.po) against the English entries the build wrote:
# the texts xgettext finds in them, merged into each catalogue by msgmerge,
# must all be translated, none fuzzy, and none of the catalogue's left over.
#
#   cmake -DXGETTEXT=<xgettext> -DMSGMERGE=<msgmerge> -DMSGFMT=<msgfmt> -DPO_DIR=<packaging/po>
#         "-DTEMPLATES=<entry.desktop;entry.metainfo.xml>" -DSCRATCH=<folder> -P CheckDesktopTranslations.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var XGETTEXT MSGMERGE MSGFMT PO_DIR TEMPLATES SCRATCH)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
set(pot "${SCRATCH}/entries.pot")
execute_process(COMMAND "${XGETTEXT}" --from-code=UTF-8 --omit-header -o "${pot}" ${TEMPLATES}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT EXISTS "${pot}")
  message(FATAL_ERROR "xgettext found no texts in ${TEMPLATES}:\n${output}")
endif()

file(STRINGS "${PO_DIR}/LINGUAS" languages REGEX "^[a-z]")
if(NOT languages)
  message(FATAL_ERROR "${PO_DIR}/LINGUAS names no language")
endif()
set(faults)
foreach(language IN LISTS languages)
  set(merged "${SCRATCH}/${language}.po")
  execute_process(COMMAND "${MSGMERGE}" --quiet --no-wrap -o "${merged}" "${PO_DIR}/${language}.po" "${pot}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    list(APPEND faults "${language}.po: msgmerge failed: ${output}")
    continue()
  endif()
  execute_process(COMMAND "${MSGFMT}" --check --statistics -o /dev/null "${merged}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE statistics ERROR_VARIABLE statistics)
  string(STRIP "${statistics}" statistics)
  if(NOT result EQUAL 0 OR statistics MATCHES "fuzzy|untranslated")
    list(APPEND faults "${language}.po: ${statistics}")
  endif()
  file(STRINGS "${merged}" left_over REGEX "^#~ msgid")
  if(left_over)
    list(APPEND faults "${language}.po holds texts the entries no longer have: ${left_over}")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "The catalogues of the menu and AppStream entries are not complete:\n${faults}")
endif()
