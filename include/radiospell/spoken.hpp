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
#include "radiospell/unicode_case.hpp"

// What to say for each character of a text, so that the listener can
// write the text back exactly, in the words of an alphabet: a letter's
// word with its case said, the digits' words, and a name for every other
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

// The number of bytes of a well-formed UTF-8 text once each of its code
// points is put in lower case, as a small letter and its word are said.
constexpr std::size_t lowercase_size(std::string_view text) {
  std::size_t size = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0xC0   ? 1
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                                             : 4;
    char32_t code_point = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      code_point = (code_point << 6U) |
                   (static_cast<unsigned char>(text[i + k]) & 0x3FU);
    }
    const char32_t lower = simple_lowercase(code_point);
    size += lower < 0x80 ? 1 : lower < 0x800 ? 2 : lower < 0x10000 ? 3 : 4;
    i += length;
  }
  return size;
}

// Each code point of a text of UTF-8 in lower case, by Unicode's simple
// case mapping: a letter's small form ("ß" for "ẞ", "ch" for "Ch"), and
// its word as it is said after a small letter's case word.
std::string lowercase(std::string_view text);

// How many bytes a byte of `letters` takes when it is said in `said`
// bytes, rounded up; none for no letters, which no text holds.
constexpr std::size_t said_per_byte(std::size_t said, std::size_t letters) {
  return letters == 0 ? 0 : (said + letters - 1) / letters;
}

// The most bytes that what is said for one byte of text takes: a letter's
// case word, a space and its word ("capital November", "klein umlaut
// aachen") over the bytes of the letter in that case; a digit's word or a
// character's name ("close parenthesis"); or a character's code point
// ("unicode 7F": a character of more bytes takes fewer a byte, "unicode
// 10FFFF" for four) and a byte that is no UTF-8, its word, a space and two
// digits.
constexpr std::size_t max_said_length(const alphabet& a) {
  std::size_t longest = a.code_point_word.size() + 3;
  const auto keep = [&longest](std::size_t length) {
    longest = length > longest ? length : longest;
  };
  keep(a.byte_word.size() + 3);
  for (const letter_entry& l : a.letters) {
    keep(said_per_byte(a.capital.word.size() + 1 + l.word.size(),
                       l.letters.size()));
    keep(said_per_byte(a.small.word.size() + 1 + lowercase_size(l.word),
                       lowercase_size(l.letters)));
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
  // The character as the text holds it: one byte, the bytes of one UTF-8
  // sequence, or a letter group said as one ("Ch").
  std::string_view text;
  // The alphabet's capital or small case word for a letter ("capital",
  // "small"), said before its word; else "".
  std::string_view case_word;
  // The letter's word, as the alphabet writes it after a capital letter
  // ("Tango", "Umlaut Aachen") or all in lower case after a small one
  // ("romeo", "umlaut aachen"); the digit's word; the character's name;
  // or, for anything else (a control character, a character the alphabet
  // has no word for), its code point in hex without leading zeros
  // ("unicode E9", "unicode 7"), or "byte FF" for a byte that is no part
  // of a UTF-8 sequence.
  std::string word;
};

// One entry for each character of `text`, in order, in the words of
// `alphabet`. A letter is one of the alphabet's letters as it is written,
// in capitals, or with each of its code points in lower case ("Ch" and
// "ch", not "CH"), the longest where several begin the text.
std::vector<spoken_character> spoken_characters(
    std::string_view text, const alphabet& alphabet = alphabets::icao);

// The spoken form on one line: each character's case word and word, the
// characters separated by ", ", as in "capital Tango, small romeo, Zero".
std::string spoken_line(std::string_view text,
                        const alphabet& alphabet = alphabets::icao);

}  // namespace radiospell

#endif
