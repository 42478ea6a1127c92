// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_TYPED_WORDS_PLAIN_HPP
#define RADIOSPELL_TYPED_WORDS_PLAIN_HPP

#include <cstddef>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plain_utf8.hpp"
#include "reference_alphabets.hpp"
#include "spoken_plain.hpp"

// The phrases typed text may hold in an alphabet, made the obvious way from
// the written-out lists of reference_words.hpp and reference_alphabets.hpp,
// for the references.
namespace radiospell::reference {

enum class word_kind {
  letter,
  character,
  capital,
  small,
  name_start,  // only begins phrases of more words: said for hints
  unicode,     // a code point in hex follows
  byte,        // a byte in hex follows
};

// A phrase of one to three words and what it says.
struct typed_phrase {
  // cppcheck-suppress unusedStructMember
  std::vector<std::string> words;  // each folded to lower case
  // As listed, for one without diacritics too: what a hint names.
  // cppcheck-suppress unusedStructMember
  std::string spelling;
  // cppcheck-suppress unusedStructMember
  word_kind kind;
  // A letter's capital form, a digit or a character; else "".
  // cppcheck-suppress unusedStructMember
  std::string stands_for;
  // One of the alphabet's own, not one of ICAO's that it takes too.
  // cppcheck-suppress unusedStructMember
  bool own;
};

struct reference_alphabet {
  // cppcheck-suppress unusedStructMember
  std::string id;
  // Its own phrases in the order of ICAO's lists (the letters' said words,
  // their other words, the digits' other words, the case words, unicode,
  // byte, the said digits, the names), each followed by its spellings
  // without diacritics; then ICAO's not spelled like one of them. A hint
  // prefers the earliest.
  // cppcheck-suppress unusedStructMember
  std::vector<typed_phrase> phrases;
  // The place of the first phrase of each list of words, and every
  // phrase's first word: what lookups search.
  // cppcheck-suppress unusedStructMember
  std::map<std::vector<std::string>, std::size_t> first_of;
  // cppcheck-suppress unusedStructMember
  std::set<std::string> first_words;
  // The code points typed words are made of, in lower case.
  // cppcheck-suppress unusedStructMember
  std::u32string letters;
  // Whether one hyphen or dash may stand between a phrase's words, as
  // blanks may: in every alphabet but ICAO's, whose typed text reads as it
  // always has.
  // cppcheck-suppress unusedStructMember
  bool hyphen_joins;
  // The most bytes of a word of a phrase.
  // cppcheck-suppress unusedStructMember
  std::size_t longest_word;
  // What its spoken form says.
  // cppcheck-suppress unusedStructMember
  plain_alphabet spoken;
};

// An alphabet's phrases and spoken form made from its written lists and
// ICAO's.
reference_alphabet reference_of(const written_alphabet& w);

// ICAO's first, then the written ones, in the library's order.
std::span<const reference_alphabet> reference_alphabets();
const reference_alphabet& icao_reference();
// The one of that id, or nullptr.
const reference_alphabet* reference_alphabet_of(std::string_view id);

// Whether a and b are the same word, the case of their letters aside.
bool same_word(std::string_view a, std::string_view b);

// Whether c may stand in a typed word: a letter of one of the alphabet's
// words in either case. A letter beyond ASCII is never one of ASCII's.
bool is_word_letter(const reference_alphabet& a, char32_t c);

// The first phrase whose words are `words` (as typed), or nullptr.
const typed_phrase* phrase_of(const reference_alphabet& a,
                              const std::vector<std::string_view>& words);

// Whether `word` (as typed) is a run of the alphabet's letters that is a
// phrase or begins one.
bool is_first_word(const reference_alphabet& a, std::string_view word);

}  // namespace radiospell::reference

#endif
