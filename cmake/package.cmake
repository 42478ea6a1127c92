# Packages made by cpack: Debian packages of the programs (radiospell) and
# of the library (libradiospell-dev), or for Windows a .zip of the programs.
# Made twice from one commit, they come out byte for byte the same.

set(CPACK_PACKAGE_NAME radiospell)
set(CPACK_PACKAGE_VENDOR "radiospell developers")
set(CPACK_PACKAGE_CONTACT "${RADIOSPELL_MAINTAINER}")
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)
# cpack reads the time of the commit from here, for every date it writes.
set(source_date_file ${PROJECT_BINARY_DIR}/CPackSourceDate.cmake)
file(WRITE ${source_date_file}
  "set(ENV{SOURCE_DATE_EPOCH} ${RADIOSPELL_SOURCE_DATE_EPOCH})\n")
set(CPACK_PROJECT_CONFIG_FILE ${source_date_file})

if(EMSCRIPTEN)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_COMPONENTS_ALL web)
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_PACKAGE_FILE_NAME radiospell-${PROJECT_VERSION}-web)
  set(CPACK_ARCHIVE_WEB_FILE_NAME ${CPACK_PACKAGE_FILE_NAME})
elseif(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_COMPONENTS_ALL runtime)
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_PACKAGE_FILE_NAME radiospell-${PROJECT_VERSION}-windows-x86)
  set(CPACK_ARCHIVE_RUNTIME_FILE_NAME ${CPACK_PACKAGE_FILE_NAME})
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_COMPONENTS_ALL runtime development)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME radiospell)
  # The first line of each is the summary; a false summary of the whole
  # keeps CPackDeb from putting the project's description before it.
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY IGNORE)
  set(CPACK_DEBIAN_RUNTIME_DESCRIPTION
    "spell text in the radiotelephony spelling alphabet
radiospell copies standard input to standard output, replacing every
ASCII letter by its code word in the international radiotelephony
spelling alphabet (Alpha, Bravo, Charlie, ...) followed by a space.
Every other byte passes through unchanged. It is meant for reading
out passwords, serial numbers and call signs.
.
unradiospell is its exact inverse: it turns spelled text back into the
original bytes and reports anything that radiospell cannot have
written. With --lenient it decodes what a person typed after hearing
it: code words in any case, their published spellings and the words
for the digits.")
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libradiospell-dev)
  # Called radiospell-dev up to 1.1.0: this one takes its place.
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_PROVIDES
    "radiospell-dev (= ${PROJECT_VERSION})")
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_BREAKS "radiospell-dev (<< 1.2.0)")
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_REPLACES "radiospell-dev (<< 1.2.0)")
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
    "radiotelephony spelling alphabet for C++ - development files
The code-word table, the speller and the decoder of radiospell as a
static C++20 library, with its headers, a CMake package for
find_package(radiospell) and a pkg-config file.")
endif()

if(NOT WIN32 AND NOT EMSCRIPTEN)
  # CPack writes no Multi-Arch field: it is added to each package after.
  # The library's files lie in the multiarch directories or are the same
  # on every machine, so its packages for several can be installed at
  # once; the programs serve any machine's packages alike.
  set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/multi_arch.cmake)
endif()

include(CPack)
