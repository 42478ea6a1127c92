// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_SPOKEN_HPP
#define RADIOSPELL_SPOKEN_HPP

// Said first, before an older standard trips over std::span.
#if __cplusplus < 202002L
#error "radiospell needs C++20: compile with -std=c++20 or later"
#endif

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "radiospell/alphabet.hpp"

// What to say for each character of a text, so that the listener can
// write the text back exactly: a letter's code word with its case said,
// the digits as radiotelephony pronounces them, and a name for every other
// printable ASCII character and for the blanks and line ends. The lenient
// decoder takes all of it back, and the other names people say.
namespace radiospell {

// The ICAO alphabet's words, as tables of their own: the words that say a
// letter's case, before its code word; the words said with a value in hex
// ("unicode E9", "byte FF"); and the digits 0 to 9 as they are said (Tree,
// Fower, Fife, Ait and Niner are the radiotelephony pronunciations).
inline constexpr std::string_view capital_word = alphabets::icao.capital.word;
inline constexpr std::string_view small_word = alphabets::icao.small.word;
inline constexpr std::string_view unicode_word =
    alphabets::icao.code_point_word;
inline constexpr std::string_view byte_word = alphabets::icao.byte_word;

constexpr std::array<std::string_view, 10> digit_words_of(const alphabet& a) {
  std::array<std::string_view, 10> words{};
  for (std::size_t d = 0; d < words.size(); ++d) {
    words[d] = a.digits[d].word;
  }
  return words;
}
inline constexpr std::array<std::string_view, 10> digit_words =
    digit_words_of(alphabets::icao);

// A name of a character, of one word or of two (then said with a space
// between them). The first name of each character is the one the spoken
// form says; the others are what people also say, which the lenient
// decoder takes too.
struct character_name {
  char character;
  std::string_view first;
  std::string_view second;  // "" for a name of one word
};

// How many names an alphabet has, the other names counted too.
constexpr std::size_t name_count(const alphabet& a) {
  std::size_t count = 0;
  for (const name_entry& n : a.names) {
    for_each_other(n.also, [&count](std::string_view) { ++count; });
    ++count;
  }
  return count;
}

constexpr character_name split_name(char character, std::string_view name) {
  const std::size_t space = name.find(' ');
  if (space == std::string_view::npos) {
    return {character, name, {}};
  }
  return {character, name.substr(0, space), name.substr(space + 1)};
}

// Every name of an alphabet, each character's said name first.
template <std::size_t count>
constexpr std::array<character_name, count> names_of(const alphabet& a) {
  std::array<character_name, count> names{};
  std::size_t i = 0;
  for (const name_entry& n : a.names) {
    names[i++] = split_name(n.character, n.name);
    for_each_other(n.also, [&](std::string_view other) {
      names[i++] = split_name(n.character, other);
    });
  }
  return names;
}

inline constexpr auto character_names =
    names_of<name_count(alphabets::icao)>(alphabets::icao);

// The most bytes that what is said for one byte of text takes, its case
// word, a space and its word ("capital November", "close parenthesis"):
// a character of more bytes takes fewer a byte ("unicode 10FFFF" for
// four), and a byte that is no UTF-8 its word, a space and two digits.
constexpr std::size_t max_said_length(const alphabet& a) {
  std::size_t longest = a.code_point_word.size() + 3;  // "unicode 7F"
  const auto keep = [&longest](std::size_t length) {
    longest = length > longest ? length : longest;
  };
  keep(a.byte_word.size() + 3);
  const std::size_t case_word = a.capital.word.size() > a.small.word.size()
                                    ? a.capital.word.size()
                                    : a.small.word.size();
  for (const letter_entry& l : a.letters) {
    keep((case_word + 1 + l.word.size()) / l.letters.size());
  }
  for (const word_entry& d : a.digits) {
    keep(d.word.size());
  }
  for (const name_entry& n : a.names) {
    keep(n.name.size());
  }
  return longest;
}

// What to say for one character of a text.
struct spoken_character {
  // The character as the text holds it: one byte, or the bytes of one
  // UTF-8 sequence.
  std::string_view text;
  // "capital" or "small" for a letter, said before its word; else "".
  std::string_view case_word;
  // The letter's code word as radiospell writes it ("Tango", "romeo"),
  // the digit's word, the character's name; or, for anything else (a
  // control character, a character outside ASCII), its code point in hex
  // without leading zeros ("unicode E9", "unicode 7"), or "byte FF" for a
  // byte that is no part of a UTF-8 sequence.
  std::string word;
};

// One entry for each character of `text`, in order, in the words of
// `alphabet`. A letter is one of the alphabet's letters, matched without
// regard to ASCII case, the longest where several begin the text.
std::vector<spoken_character> spoken_characters(
    std::string_view text, const alphabet& alphabet = alphabets::icao);

// The spoken form on one line: each character's case word and word, the
// characters separated by ", ", as in "capital Tango, small romeo, Zero".
std::string spoken_line(std::string_view text,
                        const alphabet& alphabet = alphabets::icao);

}  // namespace radiospell

#endif
