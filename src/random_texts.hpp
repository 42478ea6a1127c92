// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_RANDOM_TEXTS_HPP
#define RADIOSPELL_RANDOM_TEXTS_HPP

#include <cstddef>
#include <random>
#include <span>
#include <string>
#include <string_view>

// The texts the tests draw at random, from a fixed seed so that a failure
// comes back on every run.
namespace radiospell::harness {

// `length` bytes, each drawn from `bytes`.
inline std::string random_bytes(std::string_view bytes, std::size_t length,
                                std::mt19937& random) {
  std::uniform_int_distribution<std::size_t> pick(0, bytes.size() - 1);
  std::string text(length, '\0');
  for (char& byte : text) {
    byte = bytes[pick(random)];
  }
  return text;
}

// `count` pieces, each drawn from `pieces`, one after the other.
inline std::string random_pieces(std::span<const std::string> pieces,
                                 std::size_t count, std::mt19937& random) {
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    text += pieces[pick(random)];
  }
  return text;
}

}  // namespace radiospell::harness

#endif
