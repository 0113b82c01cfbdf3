# Checks the Debian package's Installed-Size on a small package made for the
# check by CPack's DEB generator with cmake/DebInstalledSize.cmake, whose
# files cover dpkg's counting: a file of 1500 bytes (2 KiB), one of exactly
# 1024 (1 KiB), an empty one (0), a symbolic link (1) and folders (1 each).
# The figure must be what dpkg-gencontrol counts for the package's files,
# and the same whether CPack stages the files on the build's file system or
# on a tmpfs (/dev/shm), where a folder's size differs; the data archive
# must be what CPack made.
#
#   cmake -DSCRATCH=<folder> -DSCRIPT=<DebInstalledSize.cmake> -P CheckDebInstalledSize.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var SCRATCH SCRIPT)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
find_program(DPKG_DEB dpkg-deb REQUIRED)
find_program(DPKG_GENCONTROL dpkg-gencontrol REQUIRED)
find_program(AR ar REQUIRED)
# The folders (usr, share, sizecheck, deeper, still and the package's top)
# 1 KiB each, the files 2 + 1 + 0, the link 1.
set(expected 10)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    string(JOIN " " command ${ARGN})
    message(FATAL_ERROR "${command} failed:\n${out}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${SCRATCH}")
set(project "${SCRATCH}/project")
file(MAKE_DIRECTORY "${project}")
string(REPEAT "x" 1500 bytes_1500)
string(REPEAT "y" 1024 bytes_1024)
file(WRITE "${project}/fifteen-hundred" "${bytes_1500}")
file(WRITE "${project}/kibibyte" "${bytes_1024}")
file(WRITE "${project}/empty" "")
file(WRITE "${project}/CMakeLists.txt" "
cmake_minimum_required(VERSION 3.25)
project(sizecheck VERSION 1.0 LANGUAGES NONE)
install(FILES fifteen-hundred kibibyte DESTINATION share/sizecheck)
install(FILES empty DESTINATION share/sizecheck/deeper/still)
install(CODE [[file(CREATE_LINK fifteen-hundred \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/sizecheck/link\" SYMBOLIC)]])
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sizecheck)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER \"Size Check <size@check.example>\")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY \"Installed-Size check\")
set(CPACK_POST_BUILD_SCRIPTS \"${SCRIPT}\")
include(CPack)
")
run(${CMAKE_COMMAND} -G Ninja -S "${project}" -B "${SCRATCH}/build")

# A tmpfs to stage on, when there is one apart from the scratch folder.
set(places "${SCRATCH}/packages")
execute_process(COMMAND stat -f -c %T "${SCRATCH}" /dev/shm OUTPUT_VARIABLE types RESULT_VARIABLE result)
string(REPLACE "\n" ";" types "${types}")
list(LENGTH types count)
if(result EQUAL 0 AND count GREATER_EQUAL 2)
  list(GET types 0 scratch_type)
  list(GET types 1 shm_type)
  if(shm_type STREQUAL "tmpfs" AND NOT scratch_type STREQUAL "tmpfs")
    string(RANDOM LENGTH 8 suffix)
    list(APPEND places "/dev/shm/quiltmere-size-check-${suffix}")
  endif()
endif()

set(failures "")
set(sizes "")
set(data_archives "")
foreach(place IN LISTS places)
  file(REMOVE_RECURSE "${place}")
  # With a fixed time for the archive members, so that the data archives
  # of the two makings can be compared.
  run(${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=1700000000
      cpack --config "${SCRATCH}/build/CPackConfig.cmake" -B "${place}")
  set(deb "${place}/sizecheck_1.0_all.deb")
  if(NOT EXISTS "${deb}")
    file(GLOB deb "${place}/*.deb")
  endif()
  run(${DPKG_DEB} --field "${deb}" Installed-Size)
  string(STRIP "${run_output}" stated)
  list(APPEND sizes "${stated}")
  execute_process(COMMAND ${AR} p "${deb}" data.tar.gz OUTPUT_FILE "${place}/data.tar.gz" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${deb} has no data.tar.gz")
  endif()
  file(SHA256 "${place}/data.tar.gz" data)
  list(APPEND data_archives "${data}")

  # What dpkg-gencontrol counts for the same files.
  file(REMOVE_RECURSE "${place}/tree" "${place}/measure")
  run(${DPKG_DEB} --extract "${deb}" "${place}/tree")
  file(WRITE "${place}/measure/debian/control"
       "Source: sizecheck\nMaintainer: Size Check <size@check.example>\n\n"
       "Package: sizecheck\nArchitecture: all\nDescription: size\n size\n")
  file(WRITE "${place}/measure/debian/changelog"
       "sizecheck (1.0) unstable; urgency=low\n\n  * Size.\n\n -- Size Check <size@check.example>  Thu, 01 Jan 1970 00:00:00 +0000\n")
  execute_process(COMMAND ${DPKG_GENCONTROL} -psizecheck -P${place}/tree -O
                  WORKING_DIRECTORY "${place}/measure" RESULT_VARIABLE result OUTPUT_VARIABLE generated ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-gencontrol failed:\n${error}")
  endif()
  string(REGEX MATCH "\nInstalled-Size: ([0-9]+)" found "\n${generated}")
  if(NOT stated STREQUAL CMAKE_MATCH_1)
    string(APPEND failures "  made in ${place}: Installed-Size ${stated}, dpkg-gencontrol counts ${CMAKE_MATCH_1}\n")
  endif()
  if(NOT place STREQUAL "${SCRATCH}/packages")
    file(REMOVE_RECURSE "${place}")
  endif()
endforeach()

list(REMOVE_DUPLICATES sizes)
list(LENGTH sizes size_count)
if(NOT size_count EQUAL 1)
  string(APPEND failures "  Installed-Size differs with where the package is made: ${sizes}\n")
elseif(NOT sizes STREQUAL expected)
  string(APPEND failures "  Installed-Size is ${sizes}, not ${expected}\n")
endif()
list(REMOVE_DUPLICATES data_archives)
list(LENGTH data_archives data_count)
if(NOT data_count EQUAL 1)
  string(APPEND failures "  the data archive differs with where the package is made\n")
endif()
list(LENGTH places place_count)
if(failures)
  message(FATAL_ERROR "The Debian package's Installed-Size:\n${failures}")
endif()
message(STATUS "Installed-Size ${sizes} KiB, as dpkg-gencontrol counts it, made in ${place_count} place(s): ${places}")
