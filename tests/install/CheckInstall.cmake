# Installs the build into a fresh folder and checks what a desktop needs of
# it: the program in bin, and, all named by the AppStream id, a valid menu
# entry in share/applications, the icon in the hicolor theme at every size
# and scalable, and a valid AppStream entry in share/metainfo for that menu
# entry. A stripped install (as the package's) gives the program without its
# symbols, its debug information and the compilers' .comment section.
#
#   cmake -DBUILD_DIR=<build> -DPREFIX=<scratch folder> -DVALIDATE=<desktop-file-validate>
#         -DAPPSTREAMCLI=<appstreamcli> -DAPPSTREAM_ID=<component id> -DREADELF=<readelf>
#         -DBINDIR=bin -DDATADIR=share -DRESOURCES=<resources folder> -P CheckInstall.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR PREFIX VALIDATE APPSTREAMCLI APPSTREAM_ID READELF BINDIR DATADIR RESOURCES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

if(NOT VALIDATE OR NOT EXISTS "${VALIDATE}")
  message(FATAL_ERROR "desktop-file-validate is missing: install desktop-file-utils")
endif()
if(NOT APPSTREAMCLI OR NOT EXISTS "${APPSTREAMCLI}")
  message(FATAL_ERROR "appstreamcli is missing: install appstream")
endif()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

# The program.
set(program "${PREFIX}/${BINDIR}/quiltmere")
if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
  fail("no program at ${BINDIR}/quiltmere")
else()
  file(READ "${program}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    fail("${BINDIR}/quiltmere is not an executable (starts ${magic})")
  endif()
endif()

# The menu entry.
set(entry "${PREFIX}/${DATADIR}/applications/${APPSTREAM_ID}.desktop")
if(NOT EXISTS "${entry}")
  fail("no menu entry at ${DATADIR}/applications/${APPSTREAM_ID}.desktop")
else()
  execute_process(COMMAND "${VALIDATE}" "${entry}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    fail("desktop-file-validate finds fault with the menu entry:\n${output}")
  endif()
  file(STRINGS "${entry}" lines)
  foreach(want "Type=Application" "Name=Quiltmere" "Exec=quiltmere" "Icon=${APPSTREAM_ID}" "Terminal=false")
    if(NOT want IN_LIST lines)
      fail("the menu entry lacks the line ${want}")
    endif()
  endforeach()
endif()

# The icon: a PNG of N x N pixels in each hicolor NxN/apps folder, each the
# picture the program shows (the one rendered into resources/icons), and the
# SVG it is rendered from in scalable/apps.
foreach(size 16 24 32 48 64 128 256)
  set(icon "${PREFIX}/${DATADIR}/icons/hicolor/${size}x${size}/apps/${APPSTREAM_ID}.png")
  if(NOT EXISTS "${icon}")
    fail("no ${size}x${size} icon")
    continue()
  endif()
  file(READ "${icon}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    fail("the ${size}x${size} icon is not a ${size} x ${size} PNG (${width} x ${height})")
  endif()
  file(SHA256 "${icon}" installed)
  file(SHA256 "${RESOURCES}/icons/quiltmere-${size}.png" rendered)
  if(NOT installed STREQUAL rendered)
    fail("the ${size}x${size} icon is not resources/icons/quiltmere-${size}.png")
  endif()
endforeach()
set(scalable "${PREFIX}/${DATADIR}/icons/hicolor/scalable/apps/${APPSTREAM_ID}.svg")
if(NOT EXISTS "${scalable}")
  fail("no scalable icon at ${DATADIR}/icons/hicolor/scalable/apps/${APPSTREAM_ID}.svg")
else()
  file(SHA256 "${scalable}" installed)
  file(SHA256 "${RESOURCES}/quiltmere.svg" source)
  if(NOT installed STREQUAL source)
    fail("the scalable icon is not resources/quiltmere.svg")
  endif()
endif()

# The AppStream entry: valid (without looking anything up on the network),
# for this component id, and launching the menu entry installed above.
set(metainfo "${PREFIX}/${DATADIR}/metainfo/${APPSTREAM_ID}.metainfo.xml")
if(NOT EXISTS "${metainfo}")
  fail("no AppStream entry at ${DATADIR}/metainfo/${APPSTREAM_ID}.metainfo.xml")
else()
  execute_process(COMMAND "${APPSTREAMCLI}" validate --pedantic --no-net --no-color "${metainfo}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  # Pedantic, and not even a remark: no line of an error (E:), a warning
  # (W:), an info (I:) or a pedantic hint (P:).
  if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EWIP]: ")
    fail("appstreamcli finds fault with the AppStream entry:\n${output}")
  endif()
  file(READ "${metainfo}" text)
  foreach(want "<id>${APPSTREAM_ID}</id>" "<launchable type=\"desktop-id\">${APPSTREAM_ID}.desktop</launchable>"
               "<project_license>GPL-3.0-or-later</project_license>" "<screenshot type=\"default\">")
    string(FIND "${text}" "${want}" at)
    if(at LESS 0)
      fail("the AppStream entry lacks ${want}")
    endif()
  endforeach()
endif()

# The program of a stripped install, as the package holds it.
set(stripped "${PREFIX}-stripped")
file(REMOVE_RECURSE "${stripped}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${stripped}" --component program --strip
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  fail("cmake --install --strip failed:\n${output}")
else()
  execute_process(COMMAND "${READELF}" --wide --section-headers "${stripped}/${BINDIR}/quiltmere"
                  RESULT_VARIABLE result OUTPUT_VARIABLE sections ERROR_VARIABLE sections)
  if(NOT result EQUAL 0)
    fail("readelf cannot read the stripped program:\n${sections}")
  endif()
  foreach(section .comment .symtab .debug_info)
    string(FIND "${sections}" " ${section} " at)
    if(at GREATER_EQUAL 0)
      fail("the stripped program keeps its ${section} section")
    endif()
  endforeach()
endif()
file(REMOVE_RECURSE "${stripped}")

if(failures)
  message(FATAL_ERROR "The installed tree in ${PREFIX} is incomplete:\n${failures}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "Installed tree is complete")
