// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_TYPED_WORDS_HPP
#define RADIOSPELL_TYPED_WORDS_HPP

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "radiospell/alphabet.hpp"
#include "radiospell/code_words.hpp"
#include "radiospell/spoken.hpp"
#include "radiospell/unspell.hpp"

// The words that typed text may hold, made from an alphabet, and their
// lookup without regard to case.
namespace radiospell {

// What a word says.
enum class word_role : unsigned char {
  letter,      // a letter, its case from the word's first letter or a case word
  character,   // a digit or another character
  capital,     // the letter's word after it is a capital
  small,       // the letter's word after it is small
  name_start,  // the first word of a name of two, nothing alone
  code_point,  // a code point in hex follows, for the character
  byte_value,  // a byte in hex follows, for the byte
};

struct typed_word {
  std::string_view spelling;  // as it is shown in a hint
  char stands_for;            // an uppercase letter, a digit or a character
  word_role role;
  bool begins_name;  // also the first word of a name of two (at, at sign)
  // For a case word, the second word of a case word of two that it
  // begins ("case" after "upper"), or "".
  std::string_view case_second = {};
};

constexpr char fold(char c) {
  return is_ascii_letter(static_cast<unsigned char>(c))
             ? static_cast<char>(c | 0x20)
             : c;
}

constexpr bool same_word(std::string_view found, std::string_view spelling) {
  if (found.size() != spelling.size()) {
    return false;
  }
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (fold(found[i]) != fold(spelling[i])) {
      return false;
    }
  }
  return true;
}

// A word of letters (and X-ray's hyphen) folded to lowercase and packed
// into two numbers, the same whatever the byte order, so that a word is
// compared with one of the table in two comparisons.
struct word_key {
  std::uint64_t low;
  std::uint64_t high;
  friend constexpr bool operator==(word_key, word_key) = default;
};

constexpr word_key key_of(std::string_view word) {
  word_key key{};
  for (std::size_t i = 0; i < word.size() && i < 16; ++i) {
    // OR 0x20 lowers a letter and leaves the hyphen as it is.
    const std::uint64_t folded = static_cast<unsigned char>(word[i]) | 0x20U;
    (i < 8 ? key.low : key.high) |= folded << (8 * (i % 8));
  }
  return key;
}

// Every word typed text may hold: the letters' words and the others
// people use, the digits', the case words, the words said before hex and
// the first words of the characters' names, each once. Where words mean
// the same, the first is what a hint names, so the digits as English
// writes them come before their spoken forms (Nine, not Niner).
struct typed_word_list {
  typed_word words[160];
  std::size_t count;
  [[nodiscard]] constexpr const typed_word* begin() const { return words; }
  [[nodiscard]] constexpr const typed_word* end() const {
    return words + count;
  }
};

constexpr void add_word(typed_word_list& list, const typed_word& w) {
  list.words[list.count++] = w;  // past the end, no constant expression
}

constexpr void add_name_word(typed_word_list& list, const character_name& n) {
  for (std::size_t i = 0; i < list.count; ++i) {
    typed_word& w = list.words[i];
    if (same_word(w.spelling, n.first)) {
      // A first word met again: a name of one word (at) or another name
      // it begins (at sign).
      if (n.second.empty()) {
        w.role = word_role::character;
        w.stands_for = n.character;
      } else {
        w.begins_name = true;
      }
      return;
    }
  }
  add_word(list,
           n.second.empty()
               ? typed_word{n.first, n.character, word_role::character, false}
               : typed_word{n.first, 0, word_role::name_start, true});
}

// A case word and its synonyms. A synonym of two words is its first word,
// itself a synonym of one, and the second after it.
constexpr void add_case_words(typed_word_list& list, const word_entry& e,
                              word_role role) {
  add_word(list, {e.word, 0, role, false});
  for_each_other(e.also, [&list, role](std::string_view other) {
    const std::size_t space = other.find(' ');
    if (space == std::string_view::npos) {
      add_word(list, {other, 0, role, false});
      return;
    }
    for (std::size_t i = 0; i < list.count; ++i) {
      typed_word& w = list.words[i];
      if (w.role == role && same_word(w.spelling, other.substr(0, space))) {
        w.case_second = other.substr(space + 1);
      }
    }
  });
}

constexpr typed_word_list make_typed_words(const alphabet& a) {
  typed_word_list list{};
  for (const letter_entry& l : a.letters) {
    add_word(list, {l.word, l.letters[0], word_role::letter, false});
  }
  for (const letter_entry& l : a.letters) {
    for_each_other(l.also, [&list, &l](std::string_view other) {
      add_word(list, {other, l.letters[0], word_role::letter, false});
    });
  }
  for (std::size_t d = 0; d < a.digits.size(); ++d) {
    const char digit = static_cast<char>('0' + d);
    for_each_other(a.digits[d].also, [&list, digit](std::string_view other) {
      add_word(list, {other, digit, word_role::character, false});
    });
  }
  add_case_words(list, a.capital, word_role::capital);
  add_case_words(list, a.small, word_role::small);
  add_word(list, {a.code_point_word, 0, word_role::code_point, false});
  add_word(list, {a.byte_word, 0, word_role::byte_value, false});
  for (std::size_t d = 0; d < a.digits.size(); ++d) {
    add_word(list, {a.digits[d].word, static_cast<char>('0' + d),
                    word_role::character, false});
  }
  for (const name_entry& n : a.names) {
    add_name_word(list, split_name(n.character, n.name));
    for_each_other(n.also, [&list, &n](std::string_view other) {
      add_name_word(list, split_name(n.character, other));
    });
  }
  return list;
}

// The words of each first letter and length, by their place in the list:
// at most four (close, comma, colon, caret).
struct word_bucket {
  word_key keys[4];
  unsigned char places[4];
  unsigned char count;
};
using word_buckets =
    std::array<std::array<word_bucket, max_typed_word + 1>, 26>;

// An alphabet's words, the buckets they are found by, and its names as
// character_names holds ICAO's.
struct word_tables {
  typed_word_list words;
  word_buckets buckets;
  character_name names[64];
  std::size_t name_count;
  // cppcheck-suppress unusedStructMember
  char hyphen_letter;  // see hyphen_letter()
};

// What the lookup assumes: every word is a run of ASCII letters (a hyphen
// inside allowed) of at most max_typed_word, a word's place fits in a
// byte, and no bucket holds more than four.
constexpr bool words_fit(const typed_word_list& list) {
  if (list.count > 256) {
    return false;
  }
  for (const typed_word& w : list) {
    if (w.spelling.empty() || w.spelling.size() > max_typed_word ||
        w.case_second.size() > max_typed_word ||
        !is_ascii_letter(static_cast<unsigned char>(w.spelling[0]))) {
      return false;
    }
    for (const char c : w.spelling) {
      if (!is_ascii_letter(static_cast<unsigned char>(c)) && c != '-') {
        return false;
      }
    }
  }
  return true;
}

constexpr word_tables make_word_tables(const alphabet& a) {
  word_tables t{make_typed_words(a), {}, {}, 0, hyphen_letter(a)};
  for (const name_entry& n : a.names) {
    t.names[t.name_count++] = split_name(n.character, n.name);
    for_each_other(n.also, [&t, &n](std::string_view other) {
      t.names[t.name_count++] = split_name(n.character, other);
    });
  }
  if (!words_fit(t.words)) {
    return t;
  }
  for (std::size_t i = 0; i < t.words.count; ++i) {
    const typed_word& w = t.words.words[i];
    word_bucket& b =
        t.buckets[static_cast<std::size_t>(fold(w.spelling[0]) - 'a')]
                 [w.spelling.size()];
    b.keys[b.count] = key_of(w.spelling);
    b.places[b.count++] = static_cast<unsigned char>(i);  // past four, no
                                                          // constant expression
  }
  return t;
}

// The tables of each alphabet, by its place in alphabets::all.
template <std::size_t index>
inline constexpr word_tables alphabet_words =
    make_word_tables(*alphabets::all[index]);

template <std::size_t... index>
constexpr std::array<const word_tables*, sizeof...(index)> tables_of_all(
    std::index_sequence<index...> /*alphabets*/) {
  return {&alphabet_words<index>...};
}

// The tables of an alphabet of alphabets::all, or for any other ICAO's.
constexpr const word_tables& word_tables_of(const alphabet& a) {
  constexpr auto all =
      tables_of_all(std::make_index_sequence<std::size(alphabets::all)>());
  const auto* const place =
      std::find(std::begin(alphabets::all), std::end(alphabets::all), &a);
  return place == std::end(alphabets::all)
             ? *all[0]
             : *all[static_cast<std::size_t>(place -
                                             std::begin(alphabets::all))];
}

// The ICAO alphabet's.
inline constexpr const word_tables& icao_words = alphabet_words<0>;
inline constexpr const typed_word_list& typed_words = icao_words.words;
static_assert(words_fit(typed_words));

// The word that `found`, a run of letters, is, or nullptr.
constexpr const typed_word* find_typed_word(
    std::string_view found, const word_tables& tables = icao_words) {
  if (found.empty() || found.size() > max_typed_word) {
    return nullptr;
  }
  const word_bucket& b =
      tables.buckets[static_cast<std::size_t>(fold(found[0]) - 'a')]
                    [found.size()];
  const word_key key = key_of(found);
  for (std::size_t i = 0; i < b.count; ++i) {
    if (b.keys[i] == key) {
      return &tables.words.words[b.places[i]];
    }
  }
  return nullptr;
}

// The character that `first`, a word that begins a name of two, and
// `second` name together, or 0 where they name none.
constexpr char second_word_of(const typed_word& first, std::string_view second,
                              const word_tables& tables = icao_words) {
  for (std::size_t i = 0; i < tables.name_count; ++i) {
    const character_name& n = tables.names[i];
    if (!n.second.empty() && same_word(first.spelling, n.first) &&
        same_word(second, n.second)) {
      return n.character;
    }
  }
  return 0;
}

// What a word that stands for something becomes: its digit or character,
// or its letter in the case that `case_role` says, or else in the case of
// the word's first letter.
constexpr char typed_word_value(const typed_word& w, char first,
                                word_role case_role = word_role::letter) {
  if (w.role != word_role::letter) {
    return w.stands_for;
  }
  const bool small = case_role == word_role::letter
                         ? fold(first) == first
                         : case_role == word_role::small;
  return small ? fold(w.stands_for) : w.stands_for;
}

// The most hex digits after "unicode" (10FFFF) and after "byte" (FF).
inline constexpr std::size_t max_code_point_digits = 6;
inline constexpr std::size_t max_byte_digits = 2;

// The place in the list of the first case word of `role` that begins no
// case word of two: what a case word of two waits as, once both are read.
constexpr unsigned char whole_case_word_place(
    word_role role, const typed_word_list& list = typed_words) {
  for (std::size_t i = 0; i < list.count; ++i) {
    if (list.words[i].role == role && list.words[i].case_second.empty()) {
      return static_cast<unsigned char>(i);
    }
  }
  return 0;
}

// The code word of an ASCII letter of either case: its first word in the
// list.
constexpr const typed_word& code_word_of(
    char letter, const typed_word_list& list = typed_words) {
  const char upper = static_cast<char>(letter & 0x5F);
  for (const typed_word& w : list) {
    if (w.role == word_role::letter && w.stands_for == upper) {
      return w;
    }
  }
  return list.words[0];
}

}  // namespace radiospell

#endif
