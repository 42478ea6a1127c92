# The documents that go with the programs: the manual pages, the licence,
# and for the Debian packages the copyright file and the changelog. Every
# date in them, and in the packages, is the time of the last commit, so
# that two builds of one commit give the same bytes.

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(RADIOSPELL_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git log -1 --format=%ct
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE RADIOSPELL_SOURCE_DATE_EPOCH
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_failed ERROR_QUIET)
  if(git_failed OR RADIOSPELL_SOURCE_DATE_EPOCH STREQUAL "")
    # Not a clone: the source's own files are all that is left to go by.
    file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt
      RADIOSPELL_SOURCE_DATE_EPOCH "%s" UTC)
  endif()
  # string(TIMESTAMP) reads it from the environment.
  set(ENV{SOURCE_DATE_EPOCH} ${RADIOSPELL_SOURCE_DATE_EPOCH})
endif()

set(RADIOSPELL_MAINTAINER "radiospell developers <radiospell@example.invalid>"
  CACHE STRING "Who answers for the packages: their Maintainer field")

# A copy of a text file with CR LF line ends.
function(radiospell_crlf_copy source target)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/${source})
  file(READ ${PROJECT_SOURCE_DIR}/${source} text)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${PROJECT_BINARY_DIR}/${target} "${text}")
endfunction()

# Files compressed as Debian wants them: gzip -9 without name or time.
function(radiospell_gzip target)
  set(gzipped)
  foreach(file IN LISTS ARGN)
    add_custom_command(OUTPUT ${file}.gz
      COMMAND gzip -9nc ${file} > ${file}.gz
      DEPENDS ${file} VERBATIM)
    list(APPEND gzipped ${file}.gz)
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${gzipped})
  set(gzipped ${gzipped} PARENT_SCOPE)
endfunction()

# radiospell_manual_files: the manual pages of the programs, gzipped.
function(radiospell_manuals)
  set(pages)
  foreach(program IN LISTS ARGN)
    configure_file(man/${program}.1.in man/${program}.1 @ONLY)
    list(APPEND pages ${PROJECT_BINARY_DIR}/man/${program}.1)
  endforeach()
  radiospell_gzip(manuals ${pages})
  set(radiospell_manual_files ${gzipped} PARENT_SCOPE)
endfunction()

# radiospell_package_documents: the machine-readable copyright file and the
# changelog of the Debian packages.
function(radiospell_package_documents)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/LICENSE)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
  string(REGEX REPLACE "^.*\nCopyright \\(c\\) ([^\n]*)\n\n" "" terms "${licence}")
  string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${licence}")
  set(holder "${CMAKE_MATCH_1}")
  string(STRIP "${terms}" terms)
  string(REPLACE "\n\n" "\n.\n" terms "${terms}")
  string(REPLACE "\n" "\n " terms "${terms}")
  set(dir ${PROJECT_BINARY_DIR}/debian)
  file(WRITE ${dir}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: radiospell

Files: *
Copyright: ${holder}
License: Expat
 ${terms}
")
  string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  file(WRITE ${dir}/changelog
"radiospell (${PROJECT_VERSION}) unstable; urgency=medium

  * Release ${PROJECT_VERSION}; CHANGELOG.md in the source tells what changed.

 -- ${RADIOSPELL_MAINTAINER}  ${date}
")
  radiospell_gzip(package_documents ${dir}/changelog)
  set(radiospell_package_documents ${dir}/copyright ${gzipped} PARENT_SCOPE)
endfunction()
