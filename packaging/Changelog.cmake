# SPDX-License-Identifier: MIT
# packaging/changelog, in Debian's format, is the one record of releases and
# their dates. It is read here for the metainfo's releases and the manual
# page's date, and installed as the package's changelog. Its newest entry must
# be the project's version: a version raised in one place and not the other
# stops the configure step, not a user's software centre.
#
# Sets PASYANS_CHANGELOG (its path), PASYANS_RELEASE_DATE (the newest entry's
# date as YYYY-MM-DD) and PASYANS_METAINFO_RELEASES (one <release> element per
# entry, newest first).

set(PASYANS_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PASYANS_CHANGELOG})
file(READ ${PASYANS_CHANGELOG} changelog)

# An entry opens with "pasyans (<version>) <distribution>; urgency=..." at the
# start of a line and closes with " -- <maintainer>  <RFC 5322 date>".
string(REGEX MATCHALL "(^|\n)pasyans \\([^)\n]+\\)" heads "${changelog}")
string(REGEX MATCHALL "\n -- [^\n]+" trailers "${changelog}")
list(LENGTH heads entry_count)
list(LENGTH trailers trailer_count)
if(entry_count EQUAL 0 OR NOT entry_count EQUAL trailer_count)
  message(FATAL_ERROR "${PASYANS_CHANGELOG}: ${entry_count} entry headings and "
                      "${trailer_count} sign-off lines; every entry needs both")
endif()

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(PASYANS_METAINFO_RELEASES "")
math(EXPR last "${entry_count} - 1")
foreach(i RANGE ${last})
  list(GET heads ${i} head)
  list(GET trailers ${i} trailer)
  string(REGEX REPLACE ".*\\((.+)\\)$" "\\1" version "${head}")
  if(NOT trailer MATCHES
     "  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) [0-9:]+ [+-][0-9]+$")
    message(FATAL_ERROR "${PASYANS_CHANGELOG}: the sign-off of ${version} has no date of the "
                        "form \"Thu, 17 Dec 2026 12:00:00 +0000\":${trailer}")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_3})
  list(FIND months ${CMAKE_MATCH_2} month)
  if(month EQUAL -1)
    message(FATAL_ERROR "${PASYANS_CHANGELOG}: no month ${CMAKE_MATCH_2} in the date of ${version}")
  endif()
  math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
  if(month LESS 10)
    set(month 0${month})
  endif()
  string(REGEX REPLACE "^0" "" day "${day}")
  if(day LESS 10)
    set(day 0${day})
  endif()
  set(date ${year}-${month}-${day})
  if(i EQUAL 0)
    set(newest_version ${version})
    set(PASYANS_RELEASE_DATE ${date})
  else()
    string(APPEND PASYANS_METAINFO_RELEASES "\n    ")
  endif()
  string(APPEND PASYANS_METAINFO_RELEASES "<release version=\"${version}\" date=\"${date}\"/>")
endforeach()

if(NOT newest_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${PASYANS_CHANGELOG}: the newest entry is version ${newest_version}, "
                      "but the project's version is ${PROJECT_VERSION}; add an entry for "
                      "${PROJECT_VERSION} (with its date) at the top of the changelog")
endif()
