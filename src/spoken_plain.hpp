// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_SPOKEN_PLAIN_HPP
#define RADIOSPELL_SPOKEN_PLAIN_HPP

#include <string>
#include <string_view>
#include <vector>

// The spoken form made the obvious way from the words of
// reference_words.hpp, UTF-8 read by its bit patterns: the reference the
// library's spoken form is checked against.
namespace radiospell {

struct plain_spoken_character {
  // cppcheck-suppress unusedStructMember
  std::string text;
  // cppcheck-suppress unusedStructMember
  std::string case_word;
  // cppcheck-suppress unusedStructMember
  std::string word;
};

std::vector<plain_spoken_character> spoken_characters_plain(
    std::string_view text);

// Each character's case word and word, separated by ", ".
std::string spoken_line_plain(std::string_view text);

}  // namespace radiospell

#endif
