// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "output_check.hpp"

#include <cstdio>
#include <cstdlib>

namespace radiospell {

// Reports a failed check_output on standard error, then aborts without unwinding the stack.
void output_too_small(const char* function, std::size_t given,
                      std::size_t needed) {
  // The casts match %llu whatever the width of std::size_t.
  static_cast<void>(
      std::fprintf(stderr, "radiospell::%s: output of %llu bytes, needs %llu\n",
                   function, static_cast<unsigned long long>(given),
                   static_cast<unsigned long long>(needed)));
  // Returning from here would break the [[noreturn]] declaration.
  std::abort();
}

}  // namespace radiospell
