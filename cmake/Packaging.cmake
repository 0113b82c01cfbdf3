# Packages made by cpack (in the build folder: cpack -B packages) from the
# "program" install component alone, so that nothing built for tests or
# screenshots gets in: on Windows a zip to unpack and start,
# Quiltmere-<version>-win64.zip with quiltmere.exe in its top folder, and an
# installer, Quiltmere-<version>-win64.exe (NSIS, per user:
# cmake/NSIS.template.in); elsewhere a Debian package,
# quiltmere_<version>_amd64.deb, installed under /usr. The version is the
# project's (project(... VERSION) in the top CMakeLists.txt).
# scripts/package.sh makes them reproducible (the same bytes from the same
# commit) and checks that.
set(QUILTMERE_PACKAGE_MAINTAINER "" CACHE STRING
    "Maintainer of the Debian package, as \"Name <address>\" (empty: the programming credit and the contact address)")
set(maintainer "${QUILTMERE_PACKAGE_MAINTAINER}")
if(NOT maintainer)
  set(maintainer "${QUILTMERE_PROGRAMMING_CREDIT} <${QUILTMERE_CONTACT_ADDRESS}>")
endif()
if(NOT maintainer MATCHES "^[^<>]+ <[^<> ]+@[^<> ]+>$")
  message(FATAL_ERROR "The Debian package's maintainer must be \"Name <address>\", not \"${maintainer}\": "
                      "set QUILTMERE_PACKAGE_MAINTAINER")
endif()

set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};program;/")
set(CPACK_PACKAGE_VENDOR "${QUILTMERE_PROGRAMMING_CREDIT}")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${QUILTMERE_DESCRIPTION_FILE})
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUILTMERE_WEB_ADDRESS}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The Windows program is linked stripped (-s); stripping it again would
# stamp the time of packaging into its PE header.
if(NOT WIN32)
  set(CPACK_STRIP_FILES ON)
endif()
set(CPACK_SOURCE_GENERATOR "")

if(WIN32)
  set(CPACK_GENERATOR ZIP NSIS)
  # cmake/NSIS.template.in, found before CPack's own template.
  list(PREPEND CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY "${PROJECT_NAME}")
  # One key for every version, so that a newer one replaces an older one.
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${PROJECT_NAME}")
  set(CPACK_NSIS_PACKAGE_NAME "${PROJECT_NAME}")
  set(CPACK_NSIS_DISPLAY_NAME "${PROJECT_NAME}")
  set(CPACK_NSIS_INSTALLED_ICON_NAME quiltmere.exe)
  set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/quiltmere.ico)
  set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/quiltmere.ico)
  set(CPACK_NSIS_URL_INFO_ABOUT "${QUILTMERE_WEB_ADDRESS}")
  set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
  # The zip's members and the uninstall lists in sorted order, not in the
  # order of the staging folder's file system (the scripts say why).
  set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/NsisUninstallLists.cmake)
  set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/ZipMemberOrder.cmake)
  # The licence page shows the licence with Windows line ends.
  set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/packaging/windows/LICENSE.txt)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The dependencies are the packages of the shared libraries the program
  # links, as dpkg-shlibdeps finds them, and the fonts the window is laid out
  # for (src/ui/common/CMakeLists.txt names them), whose metric twins from the
  # Liberation fonts fontconfig puts in their place. Without them a wider font stands in and
  # the captions run under their boxes. CPack adds dpkg-shlibdeps' findings
  # to this list.
  # Qt's own texts (the file dialog, the message boxes' buttons) in the
  # user's language come from qt6-translations-l10n.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation, qt6-translations-l10n")
  # On a Wayland desktop Qt runs the program natively with qt6-wayland;
  # without it, only through XWayland where there is one. Under Japanese the
  # window draws its captions in Noto Sans CJK JP, which fontconfig finds.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-noto-cjk")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  # Installed-Size from the packaged files, not from the staging folder's
  # file system (the script says why).
  set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebInstalledSize.cmake)
endif()

include(CPack)
