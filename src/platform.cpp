// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "platform.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace radiospell::platform {

// Standard error is unbuffered, and the C library formats the whole line
// before writing it, so it arrives in one piece. If even this fails,
// nothing is left to tell.

void report_failure(const char* program, const char* operation) {
  static_cast<void>(std::fprintf(stderr, "%s: %s error: %s\n", program,
                                 operation, std::strerror(errno)));
}

void report(const char* program, const char* message) {
  static_cast<void>(std::fprintf(stderr, "%s: %s\n", program, message));
}

int report_usage(const char* program, const char* message, const char* quoted,
                 const char* after) {
  static_cast<void>(std::fprintf(
      stderr, "%s: %s%s%s%s%s\nTry '%s --help'.\n", program, message,
      quoted == nullptr ? "" : " '", quoted == nullptr ? "" : quoted,
      quoted == nullptr ? "" : "'", after, program));
  return 2;
}

}  // namespace radiospell::platform
