# Run by CPack after it has made the Debian package (CPACK_POST_BUILD_SCRIPTS).
#
# CPack's DEB generator writes Installed-Size as the sum of the sizes stat()
# gives for every file AND folder of its staging tree, and a folder's size is
# the file system's own figure: 4096 on ext4, a few dozen bytes on tmpfs. So
# the same files gave a different control file, and a different .deb,
# depending on where the package was made. This script sets the field from
# the files of the package's data archive alone, as dpkg-gencontrol computes
# it (deb-substvars(5)): each regular file and symbolic link counts its size
# rounded up to whole KiB, every other entry (a folder, the package's top
# folder included) 1 KiB. Only the control file changes: the control archive
# is packed again with the same members, names, modes and times, and the
# .deb is put together again with the same ar member headers, so the data
# archive stays byte for byte what CPack made.
#
# Needs GNU tar, gzip and ar (binutils), which building on Debian brings.

function(quiltmere_fail message)
  message(FATAL_ERROR "Setting the Debian package's Installed-Size: ${message}")
endfunction()

function(quiltmere_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_VARIABLE output)
  if(NOT result EQUAL 0)
    string(JOIN " " command ${ARGN})
    quiltmere_fail("${command} failed (${result}): ${error}")
  endif()
  set(run_output "${output}" PARENT_SCOPE)
endfunction()

# The installed size in KiB of the tree under $folder, by dpkg's rule.
function(quiltmere_installed_size folder out)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true "${folder}/*")
  set(kib 1) # the package's top folder
  foreach(entry IN LISTS entries)
    if(IS_SYMLINK "${entry}")
      file(READ_SYMLINK "${entry}" target)
      string(LENGTH "${target}" bytes)
      math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
    elseif(IS_DIRECTORY "${entry}")
      math(EXPR kib "${kib} + 1")
    else()
      file(SIZE "${entry}" bytes)
      math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
    endif()
  endforeach()
  set(${out} ${kib} PARENT_SCOPE)
endfunction()

# The ar member header at $offset of $deb, and the offset after its member.
function(quiltmere_ar_header deb offset header_out next_out)
  file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
  string(LENGTH "${header}" length)
  if(NOT length EQUAL 60 OR NOT header MATCHES "`\n$")
    quiltmere_fail("${deb} has no ar member header at byte ${offset}")
  endif()
  string(SUBSTRING "${header}" 48 10 size)
  string(STRIP "${size}" size)
  math(EXPR next "${offset} + 60 + ${size} + ${size} % 2")
  set(${header_out} "${header}" PARENT_SCOPE)
  set(${next_out} ${next} PARENT_SCOPE)
endfunction()

find_program(QUILTMERE_AR ar REQUIRED)
find_program(QUILTMERE_TAR tar REQUIRED)
find_program(QUILTMERE_GZIP gzip REQUIRED)

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  get_filename_component(work "${deb}" DIRECTORY)
  set(work "${work}/installed-size")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}/members" "${work}/control" "${work}/data")

  # The members, in their order: debian-binary, control.tar.gz, data.tar.gz.
  file(READ "${deb}" magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    quiltmere_fail("${deb} is not an ar archive")
  endif()
  set(headers "")
  set(offset 8)
  foreach(index RANGE 2)
    quiltmere_ar_header("${deb}" ${offset} header offset)
    list(APPEND headers "${header}")
  endforeach()
  file(SIZE "${deb}" deb_size)
  if(NOT offset EQUAL deb_size)
    quiltmere_fail("${deb} holds other members than debian-binary, control and data")
  endif()
  list(GET headers 1 control_header)
  string(SUBSTRING "${control_header}" 0 16 control_name)
  string(STRIP "${control_name}" control_name)
  list(GET headers 2 data_header)
  string(SUBSTRING "${data_header}" 0 16 data_name)
  string(STRIP "${data_name}" data_name)
  if(NOT control_name STREQUAL "control.tar.gz" OR NOT data_name MATCHES "^data\\.tar")
    quiltmere_fail("${deb} holds ${control_name} and ${data_name}, not control.tar.gz and a data archive")
  endif()
  quiltmere_run(${QUILTMERE_AR} x "${deb}" WORKING_DIRECTORY "${work}/members")

  # The size, from the files of the data archive.
  quiltmere_run(${QUILTMERE_TAR} -xf "${work}/members/${data_name}" -C "${work}/data")
  quiltmere_installed_size("${work}/data" kib)

  # The control file with that size.
  quiltmere_run(${QUILTMERE_TAR} -tf "${work}/members/control.tar.gz")
  string(REGEX REPLACE "\n$" "" control_members "${run_output}")
  string(REPLACE "\n" ";" control_members "${control_members}")
  quiltmere_run(${QUILTMERE_TAR} -xpf "${work}/members/control.tar.gz" -C "${work}/control")
  file(READ "${work}/control/control" control)
  if(NOT control MATCHES "\nInstalled-Size: [0-9]+\n")
    quiltmere_fail("the control file of ${deb} has no Installed-Size")
  endif()
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
  file(TIMESTAMP "${work}/control/control" control_time "%s" UTC)
  file(WRITE "${work}/control/control" "${control}")
  quiltmere_run(${QUILTMERE_TAR} --format=gnu --owner=root:0 --group=root:0 --mtime=@${control_time}
                -cf "${work}/control.tar" -C "${work}/control" ${control_members})
  quiltmere_run(${QUILTMERE_GZIP} -9n "${work}/control.tar")

  # The package again: the same headers, the control member's size changed,
  # each member's mode 100644 as dpkg-deb writes it (CPack takes the mode of
  # the file it wrote, which follows the umask).
  file(SIZE "${work}/control.tar.gz" control_size)
  string(SUBSTRING "${control_size}          " 0 10 size_field)
  list(GET headers 0 binary_header)
  foreach(name binary_header control_header data_header)
    string(SUBSTRING "${${name}}" 0 40 start)
    string(SUBSTRING "${${name}}" 48 12 end)
    set(${name} "${start}100644  ${end}")
  endforeach()
  string(SUBSTRING "${control_header}" 0 48 head)
  file(WRITE "${work}/1" "!<arch>\n${binary_header}")
  file(WRITE "${work}/2" "${head}${size_field}`\n")
  file(WRITE "${work}/3" "${data_header}")
  file(WRITE "${work}/pad" "\n")
  set(pieces "${work}/1" "${work}/members/debian-binary")
  file(SIZE "${work}/members/debian-binary" binary_size)
  math(EXPR odd "${binary_size} % 2")
  if(odd)
    list(APPEND pieces "${work}/pad")
  endif()
  list(APPEND pieces "${work}/2" "${work}/control.tar.gz")
  math(EXPR odd "${control_size} % 2")
  if(odd)
    list(APPEND pieces "${work}/pad")
  endif()
  list(APPEND pieces "${work}/3" "${work}/members/${data_name}")
  file(SIZE "${work}/members/${data_name}" data_size)
  math(EXPR odd "${data_size} % 2")
  if(odd)
    list(APPEND pieces "${work}/pad")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${pieces} OUTPUT_FILE "${deb}.new" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    quiltmere_fail("could not write ${deb}.new")
  endif()
  file(RENAME "${deb}.new" "${deb}")
  file(REMOVE_RECURSE "${work}")
  message(STATUS "Installed-Size of ${deb}: ${kib} KiB")
endforeach()
