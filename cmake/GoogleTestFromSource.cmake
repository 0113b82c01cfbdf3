# GoogleTest compiled from source in this build, for a cross build that has
# no GoogleTest library for its target. QUILTMERE_GTEST_SOURCE_DIR is the
# source tree (Debian's googletest package installs it in /usr/src/googletest);
# it defines the same GTest::gtest and GTest::gtest_main targets as
# find_package(GTest).
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${QUILTMERE_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
