# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# What `cmake --install` puts where, in two components: "runtime", the
# programs with their manuals (and on Windows the documents), and
# "development", the library with its headers, CMake package and pkg-config
# file.

include(CMakePackageConfigHelpers)
include(cmake/documents.cmake)

# The web build installs only the page, from web/.
if(EMSCRIPTEN)
  return()
endif()

set(programs radiospell unradiospell radiosay)
if(WIN32)
  # The Windows archive holds the programs and the documents side by side,
  # the documents with the line ends a Windows editor expects.
  install(TARGETS ${programs} RUNTIME DESTINATION . COMPONENT runtime)
  radiospell_crlf_copy(packaging/windows-readme.txt README.txt)
  radiospell_crlf_copy(LICENSE LICENSE.txt)
  install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt
    DESTINATION . COMPONENT runtime)
else()
  # The README, the copyright and the changelog are the Debian packages'
  # to install, as debian/ says.
  install(TARGETS ${programs}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
  radiospell_manuals(${programs})
  install(FILES ${radiospell_manual_files}
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT runtime)
endif()

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/radiospell)
install(TARGETS radiospell_library EXPORT radiospell_targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/radiospell
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
install(EXPORT radiospell_targets
  NAMESPACE radiospell::
  FILE radiospellTargets.cmake
  DESTINATION ${config_dir} COMPONENT development)
configure_package_config_file(cmake/radiospellConfig.cmake.in
  ${PROJECT_BINARY_DIR}/radiospellConfig.cmake
  INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/radiospellConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/radiospellConfig.cmake
  ${PROJECT_BINARY_DIR}/radiospellConfigVersion.cmake
  DESTINATION ${config_dir} COMPONENT development)

# For Makefiles, Meson and anything else that asks pkg-config. Written
# when installing, for the prefix installed to: the packages' is /usr.
set(pc_file ${PROJECT_BINARY_DIR}/pkgconfig/radiospell.pc)
install(CODE "
  set(PROJECT_DESCRIPTION \"${PROJECT_DESCRIPTION}\")
  set(RADIOSPELL_VERSION ${RADIOSPELL_VERSION})
  set(CMAKE_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR})
  set(CMAKE_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/radiospell.pc.in ${pc_file} @ONLY)
  " COMPONENT development)
install(FILES ${pc_file}
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
