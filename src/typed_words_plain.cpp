// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "typed_words_plain.hpp"

#include <algorithm>

#include "reference_words.hpp"

namespace radiospell::reference {
namespace {

// Only the 26 letters have another case: no other byte is folded.
char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

void add_name(std::vector<typed_word>& words, const name& n) {
  for (typed_word& w : words) {
    if (same_word(w.spelling, n.first)) {
      if (n.second.empty()) {
        w.kind = word_kind::character;
        w.stands_for = n.character;
      } else {
        w.begins_name = true;
      }
      return;
    }
  }
  words.push_back(
      n.second.empty()
          ? typed_word{n.first, word_kind::character, n.character, false}
          : typed_word{n.first, word_kind::name_start, 0, true});
}

std::vector<typed_word> make_typed_words() {
  std::vector<typed_word> words;
  for (std::size_t i = 0; i < std::size(code_words); ++i) {
    words.push_back(
        {code_words[i], word_kind::letter, static_cast<char>('A' + i), false});
  }
  for (const word_for& w : letter_variants) {
    words.push_back({w.word, word_kind::letter, w.stands_for, false});
  }
  for (const word_for& w : digit_variants) {
    words.push_back({w.word, word_kind::character, w.stands_for, false});
  }
  for (const case_word& w : case_words) {
    words.push_back(
        {w.word, w.capital ? word_kind::capital : word_kind::small, 0, false});
  }
  words.push_back({unicode_word, word_kind::unicode, 0, false});
  words.push_back({byte_word, word_kind::byte, 0, false});
  for (std::size_t d = 0; d < std::size(spoken_digits); ++d) {
    words.push_back({spoken_digits[d], word_kind::character,
                     static_cast<char>('0' + d), false});
  }
  for (const name& n : names) {
    add_name(words, n);
  }
  return words;
}

}  // namespace

bool same_word(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return lower(x) == lower(y); });
}

const std::vector<typed_word>& typed_words() {
  static const std::vector<typed_word> words = make_typed_words();
  return words;
}

std::optional<typed_word> typed_word_of(std::string_view found) {
  for (const typed_word& w : typed_words()) {
    if (same_word(found, w.spelling)) {
      return w;
    }
  }
  return std::nullopt;
}

char name_of_two(std::string_view first, std::string_view second) {
  for (const name& n : names) {
    if (!n.second.empty() && same_word(first, n.first) &&
        same_word(second, n.second)) {
      return n.character;
    }
  }
  return 0;
}

}  // namespace radiospell::reference
