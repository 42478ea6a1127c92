# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# The archives made by cpack: for Windows a .zip of the programs, for the
# web build a .zip of the page. The Debian packages are built from debian/
# by dpkg-buildpackage. Made twice from one commit, by any user, each
# archive comes out byte for byte the same.

if(NOT WIN32 AND NOT EMSCRIPTEN)
  return()
endif()

set(CPACK_PACKAGE_NAME radiospell)
set(CPACK_PACKAGE_VENDOR "radiospell developers")
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)
# cpack reads the time of the commit from here, for every date it writes.
set(source_date_file ${PROJECT_BINARY_DIR}/CPackSourceDate.cmake)
file(WRITE ${source_date_file}
  "set(ENV{SOURCE_DATE_EPOCH} ${RADIOSPELL_SOURCE_DATE_EPOCH})\n")
set(CPACK_PROJECT_CONFIG_FILE ${source_date_file})
find_program(RADIOSPELL_STRIP_NONDETERMINISM strip-nondeterminism)
set(CPACK_RADIOSPELL_STRIP_NONDETERMINISM ${RADIOSPELL_STRIP_NONDETERMINISM})
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/normalize-archive.cmake)
set(CPACK_GENERATOR ZIP)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)

if(EMSCRIPTEN)
  set(CPACK_COMPONENTS_ALL web)
  set(CPACK_PACKAGE_FILE_NAME radiospell-${RADIOSPELL_VERSION}-web)
  set(CPACK_ARCHIVE_WEB_FILE_NAME ${CPACK_PACKAGE_FILE_NAME})
else()
  set(CPACK_COMPONENTS_ALL runtime)
  set(CPACK_PACKAGE_FILE_NAME radiospell-${RADIOSPELL_VERSION}-windows-x86)
  set(CPACK_ARCHIVE_RUNTIME_FILE_NAME ${CPACK_PACKAGE_FILE_NAME})
endif()

include(CPack)
