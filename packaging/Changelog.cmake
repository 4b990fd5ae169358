# SPDX-License-Identifier: MIT
# packaging/changelog, in Debian's format, is the one record of releases and
# their dates. It is read here for the metainfo's releases and the manual
# page's date, and installed as the package's changelog. Its newest entry must
# be the project's version: a version raised in one place and not the other
# stops the configure step, not a user's software centre.
#
# Sets PASYANS_CHANGELOG (its path), PASYANS_RELEASE_DATE (the newest entry's
# date as YYYY-MM-DD), PASYANS_METAINFO_RELEASES (one <release> element per
# entry, newest first), and the build's date: PASYANS_SOURCE_DATE_EPOCH (the
# environment's SOURCE_DATE_EPOCH when set, else the newest entry's time in
# seconds since 1970, as dpkg-parsechangelog -STimestamp gives it) and
# PASYANS_SOURCE_DATE (that time's day in UTC, YYYY-MM-DD). Nothing the build
# makes may carry another time, so that the package is the same bytes
# whenever it is built.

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
     "  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "${PASYANS_CHANGELOG}: the sign-off of ${version} has no date of the "
                        "form \"Thu, 17 Dec 2026 12:00:00 +0000\":${trailer}")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_3})
  set(clock ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} ${CMAKE_MATCH_6})
  set(offset ${CMAKE_MATCH_7} ${CMAKE_MATCH_8} ${CMAKE_MATCH_9})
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
    set(newest_clock ${clock})
    set(newest_offset ${offset})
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

# The newest entry's time in seconds since 1970: days since then by the
# proleptic Gregorian calendar (a year taken to start in March, so that the
# leap day ends it), plus the time of day, less the zone's offset.
string(REPLACE "-" ";" ymd ${PASYANS_RELEASE_DATE})
list(GET ymd 0 year)
list(GET ymd 1 month)
list(GET ymd 2 day)
list(GET newest_clock 0 hours)
list(GET newest_clock 1 minutes)
list(GET newest_clock 2 seconds)
list(GET newest_offset 0 sign)
list(GET newest_offset 1 offset_hours)
list(GET newest_offset 2 offset_minutes)
foreach(var month day hours minutes seconds offset_hours offset_minutes)
  string(REGEX REPLACE "^0([0-9])$" "\\1" ${var} "${${var}}")
endforeach()
if(month LESS_EQUAL 2)
  math(EXPR year "${year} - 1")
endif()
math(EXPR PASYANS_CHANGELOG_EPOCH
     "(${year} / 400) * 146097
      + (${year} % 400) * 365 + (${year} % 400) / 4 - (${year} % 400) / 100
      + (153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1 - 719468")
math(EXPR PASYANS_CHANGELOG_EPOCH
     "${PASYANS_CHANGELOG_EPOCH} * 86400 + ${hours} * 3600 + ${minutes} * 60 + ${seconds}
      - (${sign}1) * (${offset_hours} * 3600 + ${offset_minutes} * 60)")

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\", not a number of seconds")
  endif()
  set(PASYANS_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  set(PASYANS_SOURCE_DATE_EPOCH ${PASYANS_CHANGELOG_EPOCH})
  # string(TIMESTAMP) below reads the time from the environment.
  set(ENV{SOURCE_DATE_EPOCH} ${PASYANS_SOURCE_DATE_EPOCH})
  set(unset_epoch TRUE)
endif()
string(TIMESTAMP PASYANS_SOURCE_DATE "%Y-%m-%d" UTC)
if(unset_epoch)
  unset(ENV{SOURCE_DATE_EPOCH})
endif()
