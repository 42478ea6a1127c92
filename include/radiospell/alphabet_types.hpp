// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_ALPHABET_TYPES_HPP
#define RADIOSPELL_ALPHABET_TYPES_HPP

// Said first, before an older standard trips over std::span.
#if __cplusplus < 202002L
#error "radiospell needs C++20: compile with -std=c++20 or later"
#endif

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// What a spelling alphabet is made of, as plain data: what is said for
// each letter, digit and character, and what else people say for them.
namespace radiospell {

// The other words people use for a thing said, separated by ", ": "Alfa",
// "Three, Terrathree", or "" for none. A word of two is written with one
// space between its words ("upper case").
using other_words = std::string_view;

// Calls f with each of the other words in turn, the blanks around them
// left out.
template <class function>
constexpr void for_each_other(other_words list, function f) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::string_view word = list.substr(0, comma);
    list.remove_prefix(comma == std::string_view::npos ? list.size()
                                                       : comma + 1);
    word.remove_prefix(std::min(word.find_first_not_of(' '), word.size()));
    word.remove_suffix(word.size() - (word.find_last_not_of(' ') + 1));
    if (!word.empty()) {
      f(word);
    }
  }
}

struct letter_entry {
  // The letter or letters, as UTF-8 in upper case: "A", or one beyond
  // ASCII, or a group such as "Ch" said as one.
  std::string_view letters;
  // Its word as said and written, in upper case first: "Alpha". A hyphen
  // may stand inside it ("X-ray"): in typed text, a hyphen after the part
  // before it belongs to the word.
  std::string_view word;
  other_words also;  // "Alfa"
};

struct word_entry {
  std::string_view word;  // as said
  other_words also;
};

// A name of a character that has no letter's or digit's word.
struct name_entry {
  char character;
  std::string_view name;  // as said: "exclamation mark"
  other_words also;       // "exclamation point"
};

struct alphabet {
  std::string_view id;        // how it is found: "icao"
  std::string_view language;  // of its words, as a BCP 47 tag: "en"
  std::string_view name;      // for people: "ICAO radiotelephony alphabet"
  std::span<const letter_entry> letters;
  std::array<word_entry, 10> digits;  // 0 to 9
  word_entry capital;                 // said before a capital letter's word
  word_entry small;                   // and before a small one's
  // Said with the value in upper-case hex after it, for a character that
  // has no word ("unicode E9") and for a byte that is no part of UTF-8
  // ("byte FF").
  std::string_view code_point_word;
  std::string_view byte_word;
  std::span<const name_entry> names;
};

}  // namespace radiospell

#endif
