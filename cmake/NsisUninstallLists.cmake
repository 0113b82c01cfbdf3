# Run by CPack before it makes the installer (CPACK_PRE_BUILD_SCRIPTS).
#
# The installer's uninstall section deletes each installed file and then
# each folder. CPack writes these lists in the order the staging folder's
# file system lists its folders (by hash on ext4, newest first on tmpfs), so
# the same files gave a different installer depending on where it was made.
# This script writes them in sorted order: the files by name, the folders
# by name from the last, which puts every folder after the folders within
# it. CPack keeps lists that are already set.

if(NOT CPACK_TEMPORARY_DIRECTORY OR NOT IS_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}")
  message(FATAL_ERROR "Writing the uninstall lists: no staging folder (\"${CPACK_TEMPORARY_DIRECTORY}\")")
endif()

# file(GLOB_RECURSE) gives its results sorted.
file(GLOB_RECURSE files RELATIVE "${CPACK_TEMPORARY_DIRECTORY}" LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_DIRECTORY}/*")
file(GLOB_RECURSE entries RELATIVE "${CPACK_TEMPORARY_DIRECTORY}" LIST_DIRECTORIES true
     "${CPACK_TEMPORARY_DIRECTORY}/*")
set(folders "")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}/${entry}")
    list(APPEND folders "${entry}")
  endif()
endforeach()
list(SORT files)
list(SORT folders ORDER DESCENDING)

set(CPACK_NSIS_DELETE_FILES "")
foreach(file IN LISTS files)
  string(REPLACE "/" "\\" file "${file}")
  string(APPEND CPACK_NSIS_DELETE_FILES "  Delete \"$INSTDIR\\${file}\"\n")
endforeach()
set(CPACK_NSIS_DELETE_DIRECTORIES "")
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" folder "${folder}")
  string(APPEND CPACK_NSIS_DELETE_DIRECTORIES "  RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
