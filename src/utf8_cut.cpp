// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "utf8_cut.hpp"

namespace radiospell {
namespace {

// How many bytes the sequence led by `byte` has, 1 for a byte that leads
// none (ASCII, a continuation byte, or a byte no UTF-8 holds).
std::size_t sequence_length(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) {
    return 2;
  }
  if (byte >= 0xE0 && byte <= 0xEF) {
    return 3;
  }
  return byte >= 0xF0 && byte <= 0xF4 ? 4 : 1;
}

bool is_continuation(unsigned char byte) { return (byte & 0xC0U) == 0x80; }

}  // namespace

std::size_t whole_characters(std::string_view block) {
  // A sequence is at most 4 bytes long, so a cut one starts within the
  // last 3.
  std::size_t start = block.size();
  while (start > 0 && block.size() - start < 3) {
    --start;
    const auto byte = static_cast<unsigned char>(block[start]);
    if (!is_continuation(byte)) {
      return sequence_length(byte) > block.size() - start ? start
                                                          : block.size();
    }
  }
  return block.size();
}

}  // namespace radiospell
