// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// radiospell: spells standard input in the radiotelephony spelling alphabet.

#include "platform.hpp"
#include "radiospell/spell.hpp"

namespace {

// Each block read is spelled and written out in full before the next read,
// so no output ever waits for later input. The buffers are fixed, so memory
// stays the same whatever the length of the input.
constexpr std::size_t block_size = std::size_t{64} * 1024;
char input[block_size];
char output[radiospell::spelled_capacity(block_size)];

int fail(const char* operation) {
  radiospell::platform::report_failure("radiospell", operation);
  return 1;
}

}  // namespace

int main() {
  namespace platform = radiospell::platform;
  platform::prepare_output();
  for (;;) {
    const std::ptrdiff_t got = platform::read_input(input);
    if (got == 0) {
      return 0;
    }
    if (got < 0) {
      return fail("read");
    }
    const std::size_t length = radiospell::spell_block(
        {input, static_cast<std::size_t>(got)}, std::span{output});
    if (!platform::write_output({output, length})) {
      return fail("write");
    }
  }
}
