// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_OUTPUT_CHECK_HPP
#define RADIOSPELL_OUTPUT_CHECK_HPP

#include <cstddef>

namespace radiospell {

// Ends the program, with a message naming `function` and both sizes, for an
// output buffer smaller than the room it was promised: writing on would
// overrun it. Needs nothing but the C library, and no memory from the heap.
[[noreturn]] void output_too_small(const char* function, std::size_t given,
                                   std::size_t needed);

// One comparison per call, in every build.
inline void check_output(const char* function, std::size_t given,
                         std::size_t needed) {
  if (given < needed) [[unlikely]] {
    output_too_small(function, given, needed);
  }
}

}  // namespace radiospell

#endif
