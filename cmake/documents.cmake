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

# A copy of a text file with CR LF line ends, and @PROJECT_VERSION@ filled in.
function(radiospell_crlf_copy source target)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/${source})
  file(READ ${PROJECT_SOURCE_DIR}/${source} text)
  string(CONFIGURE "${text}" text @ONLY)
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
  radiospell_debian_changelog(${dir}/changelog)
  radiospell_gzip(package_documents ${dir}/changelog)
  set(radiospell_package_documents ${dir}/copyright ${gzipped} PARENT_SCOPE)
endfunction()

# The date of a Debian changelog entry for YYYY-MM-DD at midnight UTC, with
# its day of the week.
function(radiospell_changelog_date ymd out)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${ymd}")
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  # Sakamoto's rule: 0 is Sunday.
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(days Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET days ${weekday} weekday_name)
  list(GET months ${index} month_name)
  if(day LESS 10)
    set(day 0${day})
  endif()
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000"
    PARENT_SCOPE)
endfunction()

# The Debian changelog, an entry for each release in CHANGELOG.md: each
# section a bullet, each change a dash under it. The newest entry is dated
# by the commit it is built from, the release's own; the older ones by the
# day CHANGELOG.md gives them.
function(radiospell_debian_changelog target)
  set(source ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  # Semicolons and brackets would split or join the lines as a list.
  string(ASCII 1 semicolon)
  string(ASCII 2 open)
  string(ASCII 3 close)
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE "[" "${open}" text "${text}")
  string(REPLACE "]" "${close}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  string(TIMESTAMP newest "%a, %d %b %Y %H:%M:%S +0000" UTC)
  set(out "")
  set(trailer "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ${open}([^${close}]+)${close} - ([0-9-]+)$")
      set(version ${CMAKE_MATCH_1})
      if(trailer STREQUAL "")
        set(date "${newest}")
      else()
        radiospell_changelog_date(${CMAKE_MATCH_2} date)
      endif()
      string(APPEND out "${trailer}radiospell (${version}) unstable; urgency=medium\n")
      set(trailer "\n -- ${RADIOSPELL_MAINTAINER}  ${date}\n\n")
    elseif(trailer STREQUAL "")
      # The preamble before the first release.
    elseif(line MATCHES "^### (.*)$")
      string(APPEND out "\n  * ${CMAKE_MATCH_1}:\n")
    elseif(line MATCHES "^- (.*)$")
      string(APPEND out "    - ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  (.*)$")
      string(APPEND out "      ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  string(APPEND out "${trailer}")
  string(REGEX REPLACE "\n\n$" "\n" out "${out}")
  string(REPLACE "${semicolon}" ";" out "${out}")
  string(REPLACE "${open}" "[" out "${out}")
  string(REPLACE "${close}" "]" out "${out}")
  file(WRITE ${target} "${out}")
endfunction()
