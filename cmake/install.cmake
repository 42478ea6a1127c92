# What `cmake --install` puts where, in two components: "runtime", the
# programs and their manuals, and "development", the library with its
# headers and CMake package files.

include(CMakePackageConfigHelpers)

if(WIN32)
  # The Windows archive holds the programs and the README side by side.
  install(TARGETS radiospell unradiospell
    RUNTIME DESTINATION . COMPONENT runtime)
  install(FILES README.md DESTINATION . COMPONENT runtime)
else()
  install(TARGETS radiospell unradiospell
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
  foreach(page radiospell.1 unradiospell.1)
    configure_file(man/${page}.in man/${page} @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/man/${page}
      DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT runtime)
  endforeach()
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
