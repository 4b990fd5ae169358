# SPDX-License-Identifier: MIT
# The Debian package: `cpack` in a built tree writes pasyans_<version>_<arch>.deb,
# which installs the game under /usr. The libraries it needs are found by
# dpkg-shlibdeps from the binary; the fonts it draws with are named here, as
# no library dependency brings them.
include(GNUInstallDirs)

# Debian wants the licence as the package's copyright file.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pasyans)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pasyans developers")
set(CPACK_PACKAGE_CONTACT "Pasyans developers <pasyans@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "patience game: sixteen cards in a grid, no suit or rank twice")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://pasyans.example.org/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Pasyans developers <pasyans@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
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
