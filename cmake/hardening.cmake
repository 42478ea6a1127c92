# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# The hardening Debian builds its packages with, for what is shipped: the
# library and the programs, on Linux. _FORTIFY_SOURCE needs an optimized
# build, and is left to the sanitizers where they are on.

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)
check_cxx_compiler_flag(-fcf-protection radiospell_has_cf_protection)

function(radiospell_harden target)
  if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux"
     OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()
  # No .comment section naming the compiler: Debian strips it anyway.
  target_compile_options(${target} PRIVATE -fstack-protector-strong -fno-ident)
  if(radiospell_has_cf_protection)
    target_compile_options(${target} PRIVATE -fcf-protection)
  endif()
  # Debian's build flags bring their own level, which they know fits.
  if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize|_FORTIFY_SOURCE")
    target_compile_definitions(${target} PRIVATE
      $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_link_options(${target} PRIVATE -Wl,-z,relro -Wl,-z,now)
    # The C library's start-up objects bring a .comment of their own.
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
              $<TARGET_FILE:${target}>
      VERBATIM)
  endif()
endfunction()
