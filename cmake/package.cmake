# Packages made by cpack: Debian packages of the program (radiospell) and of
# the library (radiospell-dev), or for Windows a .zip of the program.

set(CPACK_PACKAGE_NAME radiospell)
set(CPACK_PACKAGE_VENDOR "radiospell developers")
set(CPACK_PACKAGE_CONTACT "radiospell developers <radiospell@example.invalid>"
  CACHE STRING "Who answers for the packages: their Maintainer field")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "spell text in the radiotelephony spelling alphabet")
set(CPACK_PACKAGE_DESCRIPTION
  "radiospell copies standard input to standard output, replacing every ASCII\n\
letter by its code word in the international radiotelephony spelling\n\
alphabet (Alpha, Bravo, Charlie, ...) followed by a space. Every other byte\n\
passes through unchanged, so passwords, serial numbers and call signs can be\n\
read out without ambiguity.")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_COMPONENTS_ALL runtime)
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_PACKAGE_FILE_NAME radiospell-${PROJECT_VERSION}-windows-x86)
  set(CPACK_ARCHIVE_RUNTIME_FILE_NAME ${CPACK_PACKAGE_FILE_NAME})
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_COMPONENTS_ALL runtime development)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME radiospell)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME radiospell-dev)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
  set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "radiospell's table and spelling core as a static C++ library\n\
with its headers and a CMake package: find_package(radiospell).")
endif()

include(CPack)
