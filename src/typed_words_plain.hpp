// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_TYPED_WORDS_PLAIN_HPP
#define RADIOSPELL_TYPED_WORDS_PLAIN_HPP

#include <optional>
#include <string_view>
#include <vector>

// The words typed text may hold, looked up the obvious way through the
// lists of reference_words.hpp, for the references.
namespace radiospell::reference {

enum class word_kind {
  letter,
  character,
  capital,
  small,
  name_start,
  unicode,  // a code point in hex follows
  byte,     // a byte in hex follows
};

struct typed_word {
  // cppcheck-suppress unusedStructMember
  std::string_view spelling;
  // cppcheck-suppress unusedStructMember
  word_kind kind;
  // cppcheck-suppress unusedStructMember
  char stands_for;  // an uppercase letter, a digit or a character; else 0
  // cppcheck-suppress unusedStructMember
  bool begins_name;  // also the first word of a name of two (at, at sign)
};

// Whether a and b are the same word, the case of their letters aside.
bool same_word(std::string_view a, std::string_view b);

// Every word, each once: the code words, their published spellings, the
// digits' other words, the case words, unicode and byte, the spoken
// digits, then the first words of the names. A hint prefers the earliest.
const std::vector<typed_word>& typed_words();

std::optional<typed_word> typed_word_of(std::string_view found);

// The character that `first` and `second` name together, or 0.
char name_of_two(std::string_view first, std::string_view second);

}  // namespace radiospell::reference

#endif
