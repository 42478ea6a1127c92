// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_SPOKEN_PLAIN_HPP
#define RADIOSPELL_SPOKEN_PLAIN_HPP

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The spoken form made the obvious way from words written out for it, by
// default ICAO's of reference_words.hpp, UTF-8 read by its bit patterns:
// the reference the library's spoken form is checked against.
namespace radiospell {

// A letter as the reference knows it: both of its forms and the word said
// for each, written out in full rather than put in lower case.
struct plain_letter {
  // cppcheck-suppress unusedStructMember
  std::string capital;
  // cppcheck-suppress unusedStructMember
  std::string small;
  // cppcheck-suppress unusedStructMember
  std::string capital_word;
  // cppcheck-suppress unusedStructMember
  std::string small_word;
};

struct plain_name {
  // cppcheck-suppress unusedStructMember
  char character;
  // cppcheck-suppress unusedStructMember
  std::string said;
};

// What an alphabet's spoken form says, as plain lists.
struct plain_alphabet {
  // cppcheck-suppress unusedStructMember
  std::vector<plain_letter> letters;
  // cppcheck-suppress unusedStructMember
  std::array<std::string, 10> digits;
  // cppcheck-suppress unusedStructMember
  std::string capital;
  // cppcheck-suppress unusedStructMember
  std::string small;
  // cppcheck-suppress unusedStructMember
  std::string code_point;
  // cppcheck-suppress unusedStructMember
  std::string byte;
  // cppcheck-suppress unusedStructMember
  std::vector<plain_name> names;
};

// ICAO's, from the words of reference_words.hpp.
const plain_alphabet& plain_icao();

struct plain_spoken_character {
  // cppcheck-suppress unusedStructMember
  std::string text;
  // cppcheck-suppress unusedStructMember
  std::string case_word;
  // cppcheck-suppress unusedStructMember
  std::string word;
};

std::vector<plain_spoken_character> spoken_characters_plain(
    std::string_view text, const plain_alphabet& alphabet = plain_icao());

// Each character's case word and word, separated by ", ".
std::string spoken_line_plain(std::string_view text,
                              const plain_alphabet& alphabet = plain_icao());

}  // namespace radiospell

#endif
