# The documents that go with the programs: the manual pages, and for the
# Windows archive the README and the licence. Every date in the archives
# is SOURCE_DATE_EPOCH (dpkg-buildpackage sets it from debian/changelog),
# or else the time of the last commit, so that two builds of one commit
# give the same bytes.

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

# A copy of a text file with CR LF line ends, and @PROJECT_VERSION@ filled in.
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
