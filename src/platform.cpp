#include "platform.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace radiospell::platform {

void report_failure(const char* operation) {
  // Standard error is unbuffered, and the C library formats the whole line
  // before writing it, so it arrives in one piece. If even this fails,
  // nothing is left to tell.
  static_cast<void>(std::fprintf(stderr, "radiospell: %s error: %s\n",
                                 operation, std::strerror(errno)));
}

}  // namespace radiospell::platform
