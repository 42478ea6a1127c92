// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_PLAIN_UTF8_HPP
#define RADIOSPELL_PLAIN_UTF8_HPP

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "radiospell/unicode_case.hpp"

// UTF-8 as the plain references and the tests read and write it: written
// here, apart from the library's own decoding, which they check.
namespace radiospell::reference {

// The length of the UTF-8 sequence at the start of `text` and its code
// point, or 0 where there is none: the lead and continuation bytes
// checked, the shortest form only, no surrogates, nothing past U+10FFFF.
inline std::size_t code_point_at(std::string_view text, char32_t& code_point) {
  if (text.empty()) {
    return 0;
  }
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) {
    code_point = lead;
    return 1;
  }
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC2 || lead > 0xF4 || text.size() < length) {
    return 0;
  }
  char32_t c = lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) {
      return 0;
    }
    c = c * 64 + (next & 0x3F);
  }
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
    return 0;
  }
  code_point = c;
  return length;
}

inline void append_utf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The code points of a text; a byte that starts no sequence is one of its
// own.
inline std::u32string code_points(std::string_view text) {
  std::u32string points;
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = static_cast<unsigned char>(text[i]);
    i += std::max<std::size_t>(code_point_at(text.substr(i), c), 1);
    points += c;
  }
  return points;
}

// A word with each code point in simple lower case ("ä" for "Ä", "ch"
// for "Ch"), and each byte that starts no sequence kept.
inline std::string folded(std::string_view word) {
  std::string low;
  for (std::size_t i = 0; i < word.size();) {
    char32_t c = 0;
    const std::size_t length = code_point_at(word.substr(i), c);
    if (length == 0) {
      low += word[i++];
      continue;
    }
    append_utf8(low, simple_lowercase(c));
    i += length;
  }
  return low;
}

}  // namespace radiospell::reference

#endif
