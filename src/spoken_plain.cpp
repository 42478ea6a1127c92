// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "spoken_plain.hpp"

#include <algorithm>
#include <cstdio>

#include "plain_utf8.hpp"
#include "reference_words.hpp"

namespace radiospell {
namespace {

// Says text by plain string comparison and linear searches over an alphabet's lists. The default
// alphabet is built once from the reference tables. spoken_characters_plain takes one
// first_character result at a time off the front of the text, and spoken_line_plain joins those
// results. first_character tries letters, then digits, then names, and falls back to the value in
// hexadecimal, so every byte of the text lands in exactly one entry.
std::string hex(unsigned long value, int digits) {
  char text[16];
  static_cast<void>(std::snprintf(text, sizeof text, "%0*lX", digits, value));
  return text;
}

// Only A to Z change, by adding 32; other bytes stay, so "X-ray" gives "x-ray".
std::string lowered(std::string_view word) {
  std::string low(word);
  for (char& c : low) {
    c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
  }
  return low;
}

plain_alphabet make_plain_icao() {
  plain_alphabet icao;
  for (int i = 0; i < 26; ++i) {
    const std::string_view word = reference::code_words[i];
    icao.letters.push_back({{static_cast<char>('A' + i)},
                            {static_cast<char>('a' + i)},
                            std::string(word),
                            lowered(word)});
  }
  for (int d = 0; d < 10; ++d) {
    icao.digits[d] = reference::spoken_digits[d];
  }
  icao.capital = "capital";
  icao.small = "small";
  icao.code_point = reference::unicode_word;
  icao.byte = reference::byte_word;
  // The first name of each character is the one said.
  for (const reference::name& n : reference::names) {
    const bool said = std::none_of(
        icao.names.begin(), icao.names.end(),
        [&n](const plain_name& p) { return p.character == n.character; });
    if (said) {
      std::string name(n.first);
      if (!n.second.empty()) {
        name.append(" ").append(n.second);
      }
      icao.names.push_back({n.character, name});
    }
  }
  return icao;
}

bool starts_with(std::string_view text, std::string_view start) {
  // substr stops at the end of the text, so a text shorter than `start` compares unequal.
  return text.substr(0, start.size()) == start;
}

plain_spoken_character first_character(std::string_view text,
                                       const plain_alphabet& a) {
  // The longest letter, in either of its forms.
  plain_spoken_character letter;
  for (const plain_letter& l : a.letters) {
    // The strict comparison keeps the earlier entry on a tie and never takes an empty form; "Ch"
    // replaces "C" whatever their order in the list.
    if (starts_with(text, l.capital) && l.capital.size() > letter.text.size()) {
      letter = {l.capital, a.capital, l.capital_word};
    }
    if (starts_with(text, l.small) && l.small.size() > letter.text.size()) {
      letter = {l.small, a.small, l.small_word};
    }
  }
  if (!letter.text.empty()) {
    return letter;
  }
  const char c = text[0];
  if (c >= '0' && c <= '9') {
    return {{c}, "", a.digits[c - '0']};
  }
  for (const plain_name& n : a.names) {
    if (n.character == c) {
      return {{c}, "", n.said};
    }
  }
  // Without the cast, a byte from 0x80 up would turn into a huge value where char is signed.
  char32_t code_point = static_cast<unsigned char>(c);
  const std::size_t length =
      code_point < 0x80 ? 1 : reference::code_point_at(text, code_point);
  if (length == 0) {
    return {{c}, "", a.byte + " " + hex(static_cast<unsigned char>(c), 2)};
  }
  // A width of 1 pads nothing: U+00E9 gives "E9" and U+0007 gives "7".
  return {std::string(text.substr(0, length)), "",
          a.code_point + " " + hex(code_point, 1)};
}

}  // namespace

const plain_alphabet& plain_icao() {
  // Built on the first call; the reference stays valid until the program exits.
  static const plain_alphabet icao = make_plain_icao();
  return icao;
}

std::vector<plain_spoken_character> spoken_characters_plain(
    std::string_view text, const plain_alphabet& alphabet) {
  std::vector<plain_spoken_character> spoken;
  while (!text.empty()) {
    spoken.push_back(first_character(text, alphabet));
    // Each entry's text holds at least one byte, so the loop ends.
    text.remove_prefix(spoken.back().text.size());
  }
  return spoken;
}

std::string spoken_line_plain(std::string_view text,
                              const plain_alphabet& alphabet) {
  std::string line;
  for (const plain_spoken_character& s :
       spoken_characters_plain(text, alphabet)) {
    if (!line.empty()) {
      line += ", ";
    }
    if (!s.case_word.empty()) {
      line.append(s.case_word).append(" ");
    }
    line += s.word;
  }
  return line;
}

}  // namespace radiospell
