// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_CODE_WORDS_HPP
#define RADIOSPELL_CODE_WORDS_HPP

// Said first, before an older standard trips over std::span.
#if __cplusplus < 202002L
#error "radiospell needs C++20: compile with -std=c++20 or later"
#endif

#include <cstddef>
#include <string_view>

#include "radiospell/alphabet.hpp"

namespace radiospell {

// The code words of the radiotelephony spelling alphabet, A to Z, without
// their first letter: that letter is always the input byte itself, so it
// keeps the case it was typed in while the tail is always lowercase.
inline constexpr const char* code_word_tails[26] = {
    "lpha",  "ravo",   "harlie", "elta",  "cho",   "oxtrot", "olf",
    "otel",  "ndia",   "uliet",  "ilo",   "ima",   "ike",    "ovember",
    "scar",  "apa",    "uebec",  "omeo",  "ierra", "ango",   "niform",
    "ictor", "hiskey", "-ray",   "ankee", "ulu",
};

// radiospell spells in the ICAO alphabet: each tail is its letter's word
// without the letter, in lower case.
constexpr bool tails_are_icao() {
  const auto& letters = alphabets::icao.letters;
  if (letters.size() != std::size(code_word_tails)) {
    return false;
  }
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const std::string_view word = letters[i].word;
    const std::string_view tail = code_word_tails[i];
    if (letters[i].letters.size() != 1 ||
        letters[i].letters[0] != static_cast<char>('A' + i) ||
        word.size() != tail.size() + 1) {
      return false;
    }
    for (std::size_t k = 0; k < tail.size(); ++k) {
      const char c = word[k + 1];
      if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c) != tail[k]) {
        return false;
      }
    }
  }
  return true;
}
static_assert(tails_are_icao());

// The most bytes one input byte becomes: the longest word (N, "ovember")
// and a space.
constexpr std::size_t longest_spelled() {
  std::size_t longest = 0;
  for (const letter_entry& l : alphabets::icao.letters) {
    longest = l.word.size() + 1 > longest ? l.word.size() + 1 : longest;
  }
  return longest;
}
inline constexpr std::size_t max_spelled_length = longest_spelled();

// ASCII letters only, by their two ranges: no locale or code page takes part.
constexpr bool is_ascii_letter(int c) {
  return (c >= 0x41 && c <= 0x5A) || (c >= 0x61 && c <= 0x7A);
}

// The tail of the code word for an ASCII letter of either case, or "" for any
// other value, so that no argument can reach outside the table.
constexpr const char* code_word_tail(int letter) {
  if (!is_ascii_letter(letter)) {
    return "";
  }
  return code_word_tails[(letter & 0x5F) - 0x41];
}

}  // namespace radiospell

#endif
