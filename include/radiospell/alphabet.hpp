// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_ALPHABET_HPP
#define RADIOSPELL_ALPHABET_HPP

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "radiospell/alphabet_types.hpp"
#include "radiospell/alphabets/icao.hpp"
#include "radiospell/alphabets/national.hpp"

// Every spelling alphabet there is, and what is made from their data: the
// spoken form, the lenient decoder's words and their limits.
namespace radiospell {
namespace alphabets {

// Every alphabet there is, the default first.
inline constexpr const alphabet* all[] = {
    &icao,       national[0], national[1], national[2],
    national[3], national[4], national[5], national[6],
    national[7], national[8], national[9], national[10],
};
static_assert(std::size(all) == 1 + std::size(national),
              "every alphabet is in the list");

}  // namespace alphabets

// The longest word of a phrase of words separated by spaces.
constexpr std::size_t longest_word_in(std::string_view phrase) {
  std::size_t longest = 0;
  std::size_t length = 0;
  for (const char c : phrase) {
    length = c == ' ' ? 0 : length + 1;
    longest = length > longest ? length : longest;
  }
  return longest;
}

constexpr std::size_t longest_word_of(std::string_view word, other_words also) {
  std::size_t longest = longest_word_in(word);
  for_each_other(also, [&longest](std::string_view other) {
    const std::size_t length = longest_word_in(other);
    longest = length > longest ? length : longest;
  });
  return longest;
}

// The longest single word of an alphabet, said or typed, where the words
// of a name or a case word of two count one by one.
constexpr std::size_t longest_word(const alphabet& a) {
  std::size_t longest = 0;
  const auto keep_longest = [&longest](std::size_t length) {
    longest = length > longest ? length : longest;
  };
  for (const letter_entry& l : a.letters) {
    keep_longest(longest_word_of(l.word, l.also));
  }
  for (const word_entry& d : a.digits) {
    keep_longest(longest_word_of(d.word, d.also));
  }
  keep_longest(longest_word_of(a.capital.word, a.capital.also));
  keep_longest(longest_word_of(a.small.word, a.small.also));
  keep_longest(longest_word_in(a.code_point_word));
  keep_longest(longest_word_in(a.byte_word));
  for (const name_entry& n : a.names) {
    keep_longest(longest_word_of(n.name, n.also));
  }
  return longest;
}

// The rule for a hyphen inside a word, X-ray's: it stands right after the
// word's first letter, and in typed text a hyphen after that letter alone
// belongs to the word. The letter in lower case, the same for every word
// that holds a hyphen; 0 where none does, or where a word holds one
// elsewhere, which no decoder reads.
constexpr char hyphen_letter(const alphabet& a) {
  char letter = 0;
  bool fits = true;
  const auto check_word = [&letter, &fits](std::string_view word) {
    const std::size_t hyphen = word.find('-');
    if (hyphen == std::string_view::npos) {
      return;
    }
    const char first = word[0] >= 'A' && word[0] <= 'Z'
                           ? static_cast<char>(word[0] | 0x20)
                           : word[0];
    fits = fits && hyphen == 1 && word.find('-', 2) == std::string_view::npos &&
           (letter == 0 || letter == first);
    letter = first;
  };
  for (const letter_entry& l : a.letters) {
    check_word(l.word);
    for_each_other(l.also, check_word);
  }
  return fits ? letter : '\0';
}

// The alphabet of that id, or nullptr.
constexpr const alphabet* find_alphabet(std::string_view id) {
  for (const alphabet* a : alphabets::all) {
    if (a->id == id) {
      return a;
    }
  }
  return nullptr;
}

}  // namespace radiospell

#endif
