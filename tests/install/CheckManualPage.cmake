# Checks that the manual page is docs/manual.md as the build makes it: the
# title line; its sections and subsections, in order, NAME, then each "## "
# heading of the file a section and each "### " heading a subsection, then
# SEE ALSO, and no other (none from the note above the file's first
# section); the name line that apropos and lintian read; the package's
# description at the head of DESCRIPTION; the web address under SEE ALSO.
#
#   cmake -DPAGE=<man/quiltmere.1.gz> -DGZIP=<gzip> -DMANUAL=<docs/manual.md>
#         -DDESCRIPTION_FILE=<packaging/description.txt> -DSUMMARY=<project description>
#         -DWEB_ADDRESS=<web address> -P CheckManualPage.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var PAGE GZIP MANUAL DESCRIPTION_FILE SUMMARY WEB_ADDRESS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

execute_process(COMMAND "${GZIP}" -dc "${PAGE}" RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PAGE} does not decompress: ${error}")
endif()

set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

if(NOT page MATCHES "(^|\n)\\.TH \"?QUILTMERE\"? \"?1\"? ")
  fail("no title line .TH QUILTMERE 1")
endif()

# Every heading in one form, ".SH text": renderers put the text on the
# macro's line, quoted or not, or on the line after it.
string(REGEX REPLACE "\n\\.(S[HS])\n([^\n.][^\n]*)" "\n.\\1 \\2" page "${page}")
string(REGEX REPLACE "\n\\.(S[HS]) \"([^\n]*)\"" "\n.\\1 \\2" page "${page}")
string(REGEX MATCHALL "\n\\.S[HS] [^\n]*" found "${page}")
set(page_headings "")
foreach(item IN LISTS found)
  string(REGEX REPLACE "^\n\\." "" item "${item}")
  list(APPEND page_headings "${item}")
endforeach()

# The headings the file gives, from its first section on.
file(READ "${MANUAL}" manual)
string(FIND "${manual}" "\n## " first_section)
if(first_section LESS 0)
  message(FATAL_ERROR "${MANUAL} has no \"## \" section")
endif()
string(SUBSTRING "${manual}" ${first_section} -1 manual)
string(REGEX MATCHALL "\n###? [^\n]+" headings "${manual}")
set(wanted "SH NAME")
foreach(heading IN LISTS headings)
  if(heading MATCHES "^\n### (.+)$")
    list(APPEND wanted "SS ${CMAKE_MATCH_1}")
  elseif(heading MATCHES "^\n## (.+)$")
    list(APPEND wanted "SH ${CMAKE_MATCH_1}")
  endif()
endforeach()
list(APPEND wanted "SH SEE ALSO")
if(NOT page_headings STREQUAL wanted)
  string(REPLACE ";" "\n    " shown "${page_headings}")
  string(REPLACE ";" "\n    " asked "${wanted}")
  fail("the page's headings are\n    ${shown}\n  and not, as ${MANUAL} gives them,\n    ${asked}")
endif()

# The page's text under the heading TITLE (as "SH NAME"), up to the next
# heading.
function(section_text out title)
  set(text "")
  string(FIND "${page}" "\n.${title}\n" at)
  if(at GREATER_EQUAL 0)
    string(LENGTH "\n.${title}\n" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${page}" ${at} -1 text)
    foreach(macro SH SS)
      string(FIND "${text}" "\n.${macro} " next)
      if(next GREATER_EQUAL 0)
        string(SUBSTRING "${text}" 0 ${next} text)
      endif()
    endforeach()
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The name line, "quiltmere - summary", right under NAME.
section_text(name_section "SH NAME")
if(NOT name_section MATCHES "(^|\n)quiltmere \\\\?- ")
  fail("NAME does not read \"quiltmere - ...\":\n${name_section}")
endif()
string(FIND "${name_section}" "- ${SUMMARY}" summary_at)
if(summary_at LESS 0)
  fail("NAME does not give the summary \"${SUMMARY}\":\n${name_section}")
endif()

# The description's first line, at the head of DESCRIPTION.
file(STRINGS "${DESCRIPTION_FILE}" description_lines LIMIT_COUNT 1)
string(STRIP "${description_lines}" first_line)
section_text(description_section "SH DESCRIPTION")
if(description_section MATCHES "^\\.[LP]P\n")
  string(SUBSTRING "${description_section}" 4 -1 description_section)
endif()
string(FIND "${description_section}" "${first_line}" line_at)
if(NOT line_at EQUAL 0)
  fail("DESCRIPTION does not begin with the package's description (\"${first_line}\"):\n${description_section}")
endif()

# The web address under SEE ALSO.
section_text(see_also "SH SEE ALSO")
string(FIND "${see_also}" "${WEB_ADDRESS}" address_at)
if(address_at LESS 0)
  fail("SEE ALSO does not give ${WEB_ADDRESS}:\n${see_also}")
endif()

if(failures)
  message(FATAL_ERROR "The manual page ${PAGE} is not what ${MANUAL} makes:\n${failures}")
endif()
message(STATUS "The manual page is what ${MANUAL} makes")
