# SPDX-License-Identifier: MIT
# Read by cpack before it packs: CPack stamps each file in the package with
# SOURCE_DATE_EPOCH when the environment has it, and with the time the file
# was built when not. Without one the build's date is given, the time of the
# newest entry in packaging/changelog (or the SOURCE_DATE_EPOCH the build was
# configured with), so that the package is the same bytes whenever it is made.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_PASYANS_SOURCE_DATE_EPOCH}")
endif()
