// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_UTF8_FOR_TESTS_HPP
#define RADIOSPELL_UTF8_FOR_TESTS_HPP

#include <cstddef>
#include <string>
#include <string_view>

#include "radiospell/unicode_case.hpp"

// UTF-8 as the tests read and write the alphabets' letters and words:
// decoded and encoded here, not by the library, whose own decoding the
// tests check.
namespace radiospell::harness {

// The code points of a text, which the data holds well formed: a byte
// that starts no sequence is a code point of its own.
inline std::u32string code_points(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0xC0   ? 1
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                                             : 4;
    char32_t c = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      c = (c << 6U) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
    }
    out += c;
    i += length;
  }
  return out;
}

inline std::string utf8_of(std::u32string_view code_points) {
  std::string out;
  for (const char32_t c : code_points) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0U | (c >> 6U));
      out += static_cast<char>(0x80U | (c & 0x3FU));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0U | (c >> 12U));
      out += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
      out += static_cast<char>(0x80U | (c & 0x3FU));
    } else {
      out += static_cast<char>(0xF0U | (c >> 18U));
      out += static_cast<char>(0x80U | ((c >> 12U) & 0x3FU));
      out += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
      out += static_cast<char>(0x80U | (c & 0x3FU));
    }
  }
  return out;
}

// Each code point of a text in lower case: a letter's small form, "ä" for
// "Ä", "ch" for "Ch".
inline std::string lowercase_of(std::string_view text) {
  std::u32string lower = code_points(text);
  for (char32_t& c : lower) {
    c = simple_lowercase(c);
  }
  return utf8_of(lower);
}

}  // namespace radiospell::harness

#endif
