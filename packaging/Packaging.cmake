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
# Directories the install step makes are 0755 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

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
