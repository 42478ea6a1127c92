// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "platform.hpp"

#include <io.h>

// The C runtime's descriptors are used as it opens them, in text mode: it
// turns CR LF into LF and stops at 0x1A on input, and writes LF as CR LF.

namespace radiospell::platform {

void prepare_output() {}

std::ptrdiff_t read_input(std::span<char> buffer) {
  return _read(0, buffer.data(), static_cast<unsigned>(buffer.size()));
}

bool write_output(std::span<const char> data) {
  while (!data.empty()) {
    const int n = _write(1, data.data(), static_cast<unsigned>(data.size()));
    if (n < 0) {
      return false;
    }
    data = data.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace radiospell::platform
