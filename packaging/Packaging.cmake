# SPDX-License-Identifier: MIT
# The Debian package: `cpack` in a built tree writes pasyans_<version>_<arch>.deb,
# which installs the game under /usr, the program in /usr/games as Debian
# keeps games. The libraries it needs are found by dpkg-shlibdeps from the
# binary; what it loads at run time without linking it (the fonts it draws
# with, Qt's window-system plugins) is named here. The package is native:
# this repository is both the game's source and its packaging, so its version
# has no Debian revision and its changelog is changelog.gz.
include(GNUInstallDirs)

# The copyright file in Debian's machine-readable format, and the changelog
# compressed as Debian ships it (-n: no name or time stored, so the same
# changelog always packs the same).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
find_program(GZIP gzip REQUIRED)
set(changelog_gz ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog
          ${PROJECT_BINARY_DIR}/packaging/changelog
  COMMAND ${GZIP} -n -9 -f ${PROJECT_BINARY_DIR}/packaging/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(pasyans_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The folders an install makes are 0755 whatever the builder's umask. CMake
# makes each missing folder with mkdir(2), asking for this mode, and the umask
# takes bits from it: under umask 077 every folder came out 0700, and CPack
# packs the folders as the install left them. So once the files are in place,
# every folder on the way to one, from the prefix down, that the umask closed
# (its mode is 0755 less some bits) is opened to 0755. A folder whose mode has
# other bits (a group-writable /usr/local/share, say) was there before and is
# left alone.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(CODE [[
  # Install scripts run with no policies set; these are the project's.
  cmake_policy(PUSH)
  cmake_policy(VERSION 3.24)
  set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(dirs)
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    get_filename_component(dir "$ENV{DESTDIR}${file}" DIRECTORY)
    string(FIND "${dir}/" "${prefix}/" at)
    while(at EQUAL 0 AND NOT dir IN_LIST dirs)
      list(APPEND dirs "${dir}")
      get_filename_component(dir "${dir}" DIRECTORY)
      string(FIND "${dir}/" "${prefix}/" at)
    endwhile()
  endforeach()
  foreach(dir IN LISTS dirs)
    execute_process(COMMAND stat -c %a "${dir}" OUTPUT_VARIABLE mode
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(mode MATCHES "^[0-7][0145][0145]$" AND NOT mode STREQUAL "755")
      file(CHMOD "${dir}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                      GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
  endforeach()
  cmake_policy(POP)]])

# A stripped install also drops the compilers' .comment notes, as Debian's own
# strip step does; plain strip keeps them.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/pasyans\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pasyans)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pasyans developers")
set(CPACK_PACKAGE_CONTACT "Pasyans developers <pasyans@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "patience game: sixteen cards in a grid, no suit or rank twice")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The package's file times are the build's date (packaging/Changelog.cmake):
# CPack stamps every file with SOURCE_DATE_EPOCH, which cpack's run of
# CPackProjectConfig.cmake sets to it when the environment has none.
set(CPACK_PASYANS_SOURCE_DATE_EPOCH ${PASYANS_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/CPackProjectConfig.cmake)
# The package's own members are 0644 whatever the umask, as dpkg-deb makes them.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/CPackPostBuild.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Pasyans developers <pasyans@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libqt6gui6 only recommends the window-system plugins, and without them the
# game cannot open its window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-qpa-plugins")
# The game runs natively on a Wayland desktop with Qt's Wayland plugin; without
# it Qt falls back to XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The summary above heads the package's description; this is the rest.
set(CPACK_PACKAGE_DESCRIPTION
  "A patience game in Russian. Sixteen cards, the aces, kings, queens and
jacks of the four suits, start fanned in the hand; move them one at a time
into a 4 by 4 grid so that no row and no column holds two cards of one suit
or of one rank. Clashing pairs flash, one move can be undone, a hinted deal
starts with three cards placed, and a solved grid is celebrated with
fireworks.")

include(CPack)
