# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# The releases read from a changelog: a table of changelogs and what the metadata, the manual
# page and the version get from each.
# Usage: cmake -DSOURCE=<source dir> -DWORK=<scratch folder> -P releases.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE}/packaging/Releases.cmake)

# entry(<var> <package version> <date>): appends one changelog entry to <var>.
function(entry var version date)
  set(${var} "${${var}}vorsani (${version}) unstable; urgency=medium\n\n  * A change.\n\n -- TALMIQ <info@talmiq.be>  ${date}\n\n" PARENT_SCOPE)
endfunction()

# expect(<name> <changelog text> <version> <deb version> <date> <releases>)
function(expect name text version deb_version date releases)
  file(WRITE ${WORK}/${name}.changelog "${text}")
  vorsani_read_releases(${WORK}/${name}.changelog got)
  foreach(field VERSION DEB_VERSION DATE RELEASES_XML)
    if(field STREQUAL "VERSION")
      set(want "${version}")
    elseif(field STREQUAL "DEB_VERSION")
      set(want "${deb_version}")
    elseif(field STREQUAL "DATE")
      set(want "${date}")
    else()
      set(want "${releases}")
    endif()
    if(NOT got_${field} STREQUAL want)
      message(SEND_ERROR "${name}: ${field} is \"${got_${field}}\", not \"${want}\"")
    endif()
  endforeach()
endfunction()

set(sep "\n    ")

# The first package.
set(first "")
entry(first 1.0-0talmiq1 "Wed, 16 Dec 2026 12:00:00 +0000")
expect(first "${first}" 1.0 1.0-0talmiq1 2026-12-16 "<release version=\"1.0\" date=\"2026-12-16\"/>")

# A new revision of the package: the program's release keeps the date of its first package,
# the manual page takes the newest.
set(revision "")
entry(revision 1.0-0talmiq2 "Sun, 03 Jan 2027 07:00:00 +0000")
string(APPEND revision "${first}")
expect(revision "${revision}" 1.0 1.0-0talmiq2 2027-01-03 "<release version=\"1.0\" date=\"2026-12-16\"/>")

# A new version keeps every older release, newest first.
set(update "")
entry(update 1.1-0talmiq1 "Mon, 1 Mar 2027 09:30:00 +0100")
string(APPEND update "${revision}")
expect(update "${update}" 1.1 1.1-0talmiq1 2027-03-01
  "<release version=\"1.1\" date=\"2027-03-01\"/>${sep}<release version=\"1.0\" date=\"2026-12-16\"/>")

# An epoch and a version of three parts; a day written with a space before it.
set(epoch "")
entry(epoch 1:2.0.1-0talmiq1 "Tue,  7 Sep 2027 10:00:00 +0000")
string(APPEND epoch "${update}")
expect(epoch "${epoch}" 2.0.1 1:2.0.1-0talmiq1 2027-09-07
  "<release version=\"2.0.1\" date=\"2027-09-07\"/>${sep}<release version=\"1.1\" date=\"2027-03-01\"/>${sep}<release version=\"1.0\" date=\"2026-12-16\"/>")
