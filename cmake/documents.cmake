# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# The documents that go with the programs: the manual pages, and for the
# Windows archive the README and the licence. Every date in the archives
# is SOURCE_DATE_EPOCH: scripts/release sets it, from the release's commit,
# for the archives and the Debian packages alike. Without it, it is the
# date of the latest entry in debian/changelog, as dpkg-buildpackage takes
# it for the packages, so that the archives and the packages of one tree
# bear one date whoever builds them, in whatever folder.

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(RADIOSPELL_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_program(RADIOSPELL_DPKG_PARSECHANGELOG dpkg-parsechangelog)
  if(RADIOSPELL_DPKG_PARSECHANGELOG)
    execute_process(COMMAND ${RADIOSPELL_DPKG_PARSECHANGELOG}
        -l ${PROJECT_SOURCE_DIR}/debian/changelog -STimestamp
      OUTPUT_VARIABLE RADIOSPELL_SOURCE_DATE_EPOCH
      OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE failed)
    if(failed OR NOT RADIOSPELL_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
      message(FATAL_ERROR "dpkg-parsechangelog debian/changelog: ${failed}")
    endif()
  else()
    # Not Debian: the file's own time, which in a release's tarball is
    # that of the release's commit.
    file(TIMESTAMP ${PROJECT_SOURCE_DIR}/debian/changelog
      RADIOSPELL_SOURCE_DATE_EPOCH "%s" UTC)
  endif()
  # string(TIMESTAMP) reads it from the environment.
  set(ENV{SOURCE_DATE_EPOCH} ${RADIOSPELL_SOURCE_DATE_EPOCH})
endif()

# A copy of a text file with CR LF line ends, and @RADIOSPELL_VERSION@ filled in.
function(radiospell_crlf_copy source target)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/${source})
  file(READ ${PROJECT_SOURCE_DIR}/${source} text)
  string(CONFIGURE "${text}" text @ONLY)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${PROJECT_BINARY_DIR}/${target} "${text}")
endfunction()

# radiospell_manual_files: the manual pages of the programs, with the
# version filled in.
function(radiospell_manuals)
  set(pages)
  foreach(program IN LISTS ARGN)
    configure_file(man/${program}.1.in man/${program}.1 @ONLY)
    list(APPEND pages ${PROJECT_BINARY_DIR}/man/${program}.1)
  endforeach()
  set(radiospell_manual_files ${pages} PARENT_SCOPE)
endfunction()
