# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# Run by cpack after it has made the archives: a zip holds the owner of
# each file (the user who built it) and its time in the builder's time
# zone, so strip-nondeterminism sets the owner to 0 and every time to
# SOURCE_DATE_EPOCH (cpack writes the checksum file after this). The
# archive is then the same for any user, anywhere.

if(NOT CPACK_RADIOSPELL_STRIP_NONDETERMINISM)
  message(FATAL_ERROR "cpack: strip-nondeterminism was not found when "
    "configuring: without it the archive holds the builder's user and time "
    "zone (apt-get install strip-nondeterminism, then configure again)")
endif()
foreach(archive IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND ${CPACK_RADIOSPELL_STRIP_NONDETERMINISM} --type zip
      --timestamp $ENV{SOURCE_DATE_EPOCH} ${archive}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cpack: strip-nondeterminism ${archive}: ${failed}")
  endif()
endforeach()
