# What `cmake --install` puts where, in two components: "runtime", the
# program and its manual, and "development", the library with its headers
# and CMake package files.

include(CMakePackageConfigHelpers)

if(WIN32)
  # The Windows archive holds the program and the README side by side.
  install(TARGETS radiospell RUNTIME DESTINATION . COMPONENT runtime)
  install(FILES README.md DESTINATION . COMPONENT runtime)
else()
  install(TARGETS radiospell
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
  configure_file(man/radiospell.1.in man/radiospell.1 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/man/radiospell.1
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
