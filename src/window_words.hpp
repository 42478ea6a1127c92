// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_WINDOW_WORDS_HPP
#define RADIOSPELL_WINDOW_WORDS_HPP

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "typed_words.hpp"

// The words that the lenient decoder's fast path decodes by itself, and
// their lookup: a word folded to lower case, packed as window_key_of packs it
// and found with one comparison through a hash that no two of them share.
namespace radiospell {

// What a word the fast path takes does.
enum class window_role : unsigned char {
  plain,    // stands for its value
  capital,  // the letter's word after it is a capital
  small,    // and small
  // Stands for its value where no word goes on with it, as "at" before
  // a comma does; a name of two words may begin with it ("at sign").
  before_name,
};

// A word of at most 16 bytes, each byte ORed with 0x20 (which leaves
// letters in lower case and a hyphen as it is), the first in the low
// byte of `low`: as the word tables pack a spelling in lower case.
struct window_key {
  std::uint64_t low;
  std::uint64_t high;
  friend constexpr bool operator==(const window_key&,
                                   const window_key&) = default;
};

constexpr window_key window_key_of(std::string_view word) {
  window_key key{};
  for (std::size_t i = 0; i < word.size(); ++i) {
    (i < 8 ? key.low : key.high) |=
        std::uint64_t{static_cast<unsigned char>(word[i] | 0x20)}
        << (8 * (i % 8));
  }
  return key;
}

struct window_word {
  window_key key;  // all zero for the empty slot's word, which nothing matches
  // The 17th byte of a name of two words, folded as the key is, or 0: the
  // key holds the first 16.
  // cppcheck-suppress unusedStructMember
  char tail;
  // cppcheck-suppress unusedStructMember
  char value;  // the letter in upper case, or the character
  // 0x20 for a letter, which takes the case of the word's first letter
  // from that bit of it; 0 for any other character.
  // cppcheck-suppress unusedStructMember
  unsigned char case_bit;
  // cppcheck-suppress unusedStructMember
  window_role role;
};

// The most words one alphabet's fast path takes: a place fits a byte, and
// place 0 is the empty slot's.
inline constexpr std::size_t max_window_words = 255;

struct window_word_list {
  window_word words[max_window_words + 1];
  std::size_t count;   // of words[1] on
  char hyphen_letter;  // see hyphen_letter()
};

// A spelling in lower case of ASCII letters, or one with its hyphen where
// the alphabet puts it (X-ray), of at most 16 bytes: what a window_key
// holds whole.
constexpr bool ascii_word(std::string_view lower, char hyphen_letter) {
  if (lower.empty() || lower.size() > sizeof(window_key)) {
    return false;
  }
  for (std::size_t i = 0; i < lower.size(); ++i) {
    const char c = lower[i];
    const bool hyphen =
        c == '-' && i == 1 && hyphen_letter != 0 && lower[0] == hyphen_letter;
    if (!is_ascii_letter(static_cast<unsigned char>(c)) && !hyphen) {
      return false;
    }
  }
  return true;
}

// Whether a word stands for one ASCII byte, a letter's two cases apart by
// 0x20 alone.
constexpr bool one_byte_value(const typed_word& w) {
  if (w.length != 1 || w.small_length != 1) {
    return false;
  }
  return w.role == word_role::letter
             ? is_ascii_letter(static_cast<unsigned char>(w.value[0])) &&
                   (w.value[0] & 0x20) == 0 &&
                   w.small_value[0] == static_cast<char>(w.value[0] | 0x20)
             : w.small_value[0] == w.value[0] &&
                   static_cast<unsigned char>(w.value[0]) < 0x80;
}

// Whether the fast path takes a spelling of the tables by itself: one of
// ASCII, found as the word it is a spelling of, which stands for one byte
// or is a case word that begins no phrase. A word that stands for one byte
// and begins a phrase is taken where what follows it ends the phrase.
// Every other word stops the fast path, and the word machine goes on from
// there.
template <std::size_t parts>
constexpr bool taken_alone(const word_spelling& s,
                           const word_tables<parts>& t) {
  const std::string_view lower = t.text_of(s);
  const typed_word& w = t.words[s.word];
  if (!ascii_word(lower, t.hyphen_letter) ||
      find_typed_word(lower, t) != static_cast<int>(s.word)) {
    return false;
  }
  switch (w.role) {
    case word_role::letter:
    case word_role::character:
      return one_byte_value(w);
    case word_role::capital:
    case word_role::small:
      return !w.goes_on();
    case word_role::none:
    case word_role::code_point:
    case word_role::byte_value:
      break;
  }
  return false;
}

constexpr window_word window_word_of(std::string_view lower,
                                     const typed_word& w) {
  const window_role role = w.role == word_role::capital ? window_role::capital
                           : w.role == word_role::small ? window_role::small
                           : w.goes_on() ? window_role::before_name
                                         : window_role::plain;
  const bool stands_for_value =
      role == window_role::plain || role == window_role::before_name;
  const std::string_view key_part = lower.substr(0, sizeof(window_key));
  const std::string_view tail = lower.substr(key_part.size());
  return {window_key_of(key_part),
          tail.empty() ? '\0' : static_cast<char>(tail.front() | 0x20),
          stands_for_value ? w.value[0] : '\0',
          static_cast<unsigned char>(w.role == word_role::letter ? 0x20 : 0),
          role};
}

// Whether a phrase of two words stands alone for one byte: its words
// are the fast path's, one space between, and no longer phrase goes on
// from it, so that the word after its first decides it.
template <std::size_t parts>
constexpr bool two_words_alone(const phrase_step& step,
                               const word_tables<parts>& t) {
  const typed_word& phrase = t.words[step.to];
  return !phrase.goes_on() &&
         (phrase.role == word_role::letter ||
          phrase.role == word_role::character) &&
         one_byte_value(phrase);
}

// The longest name of two words the fast path takes: a key and its tail.
inline constexpr std::size_t max_name_length = sizeof(window_key) + 1;

// Each spelling's next of the same word, and each word's first: every
// spelling of a word in one walk.
struct spellings_by_word {
  std::uint16_t first[max_words + 1];  // one more than the place, or 0
  std::uint16_t next[max_spellings];
};

constexpr spellings_by_word spellings_by_word_of(const word_list& t) {
  spellings_by_word by{};
  for (std::size_t i = t.spelling_count; i > 0; --i) {
    const std::size_t word = t.spellings[i - 1].word;
    by.next[i - 1] = by.first[word];
    by.first[word] = static_cast<std::uint16_t>(i);
  }
  return by;
}

// The phrase's spellings, each two spellings with a space between, that
// fit a key and the byte after it.
template <std::size_t parts>
constexpr void add_two_words(window_word_list& list, const phrase_step& step,
                             const spellings_by_word& by,
                             const word_tables<parts>& t) {
  for (std::size_t a = by.first[step.from]; a != 0; a = by.next[a - 1]) {
    const std::string_view first = t.text_of(t.spellings[a - 1]);
    for (std::size_t b = by.first[step.word]; b != 0; b = by.next[b - 1]) {
      const std::string_view second = t.text_of(t.spellings[b - 1]);
      if (first.size() + 1 + second.size() > max_name_length ||
          !ascii_word(first, t.hyphen_letter) ||
          !ascii_word(second, t.hyphen_letter)) {
        continue;
      }
      char both[max_name_length] = {};
      std::copy(first.begin(), first.end(), both);
      both[first.size()] = ' ';
      std::copy(second.begin(), second.end(), both + first.size() + 1);
      // Past max_window_words, no constant expression.
      list.words[++list.count] = window_word_of(
          {both, first.size() + 1 + second.size()}, t.words[step.to]);
    }
  }
}

// The one place that reads the word tables: the words the fast path
// takes, from place 1 on, and its phrases of two words.
template <std::size_t parts>
constexpr window_word_list window_words_of(const word_tables<parts>& t) {
  window_word_list list{};
  list.hyphen_letter = t.hyphen_letter;
  for (std::size_t i = 0; i < t.spelling_count; ++i) {
    if (taken_alone(t.spellings[i], t)) {
      // Past max_window_words, no constant expression.
      list.words[++list.count] = window_word_of(t.text_of(t.spellings[i]),
                                                t.words[t.spellings[i].word]);
    }
  }
  const spellings_by_word by = spellings_by_word_of(t);
  for (std::size_t i = 0; i < t.step_count; ++i) {
    if (two_words_alone(t.steps[i], t)) {
      add_two_words(list, t.steps[i], by, t);
    }
  }
  return list;
}

// Where a key falls in a table of 2^bits slots, by a multiplier.
constexpr std::size_t slot_of(window_key key, std::uint64_t multiplier,
                              unsigned bits) {
  return static_cast<std::size_t>(
      ((key.low ^ std::rotl(key.high, 31)) * multiplier) >> (64 - bits));
}

// Enough slots that a multiplier drawn at random puts no two words in one
// slot about a third of the time: at least half the square of their count.
constexpr unsigned slot_bits_for(std::size_t count) {
  unsigned bits = 6;
  while ((std::size_t{1} << bits) < count * count / 2) {
    ++bits;
  }
  return bits;
}

// A table of 2^bits slots, each holding the place of the one word that
// falls there, or 0.
template <unsigned bits>
struct window_hash {
  std::uint64_t multiplier;
  std::array<unsigned char, std::size_t{1} << bits> places;
  bool found;  // no two words share a slot
};

// Fills the slots by `multiplier`; false where two words meet.
template <unsigned bits>
constexpr bool fill_slots(window_hash<bits>& h, const window_word_list& list) {
  h.places = {};
  for (std::size_t i = 1; i <= list.count; ++i) {
    unsigned char& place =
        h.places[slot_of(list.words[i].key, h.multiplier, bits)];
    if (place != 0) {
      return false;
    }
    place = static_cast<unsigned char>(i);
  }
  return true;
}

// The first odd multiplier, of a fixed sequence (splitmix64's), that puts
// every word in a slot of its own.
template <unsigned bits>
constexpr window_hash<bits> find_hash(const window_word_list& list) {
  window_hash<bits> h{};
  std::uint64_t seed = 0x9E3779B97F4A7C15U;
  for (int tries = 0; tries < 1000; ++tries) {
    seed += 0x9E3779B97F4A7C15U;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
    h.multiplier = (z ^ (z >> 31)) | 1U;
    if (fill_slots(h, list)) {
      h.found = true;
      return h;
    }
  }
  return h;
}

// Eight bytes as one number, the first in the low byte, whatever the
// machine's byte order: as window_key_of packs a word.
inline std::uint64_t load_little(const char* at) {
  std::uint64_t v = 0;
  std::memcpy(&v, at, sizeof v);
  if constexpr (std::endian::native == std::endian::big) {
    v = __builtin_bswap64(v);
  }
  return v;
}

// Whether one of the 16 bytes at `at` is 0x80 or more.
inline bool high_bytes_soon(const char* at) {
  return ((load_little(at) | load_little(at + 8)) & 0x8080808080808080U) != 0;
}

// The bytes of a word of `length` (1 to 16) kept by each half of its key.
struct key_mask {
  std::uint64_t low;
  std::uint64_t high;
};

constexpr std::array<key_mask, 17> make_key_masks() {
  std::array<key_mask, 17> masks{};
  for (std::size_t n = 0; n <= 16; ++n) {
    for (std::size_t i = 0; i < n; ++i) {
      (i < 8 ? masks[n].low : masks[n].high) |= std::uint64_t{0xFF}
                                                << (8 * (i % 8));
    }
  }
  return masks;
}

inline constexpr std::array<key_mask, 17> key_masks = make_key_masks();

// The key of the word of `length` (1 to 16) at `at`, with 16 bytes
// readable there: each byte ORed with 0x20, as window_key_of folds.
inline window_key key_at(const char* at, std::size_t length) {
  constexpr std::uint64_t fold_all = 0x2020202020202020U;
  const key_mask& m = key_masks[length];
  return {(load_little(at) | fold_all) & m.low,
          (load_little(at + 8) | fold_all) & m.high};
}

// An alphabet's words for the fast path and their hash, made once.
template <std::size_t alphabet_index>
struct window_words {
  static constexpr window_word_list list =
      window_words_of(alphabet_words<alphabet_index>);
  static constexpr unsigned bits = slot_bits_for(list.count);
  static constexpr window_hash<bits> hash = find_hash<bits>(list);
  static_assert(hash.found, "no two of the fast path's words share a slot");

  // The word of `key`, or nullptr, at compile time.
  static constexpr const window_word* find_constant(window_key key) {
    const window_word& w =
        list.words[hash.places[slot_of(key, hash.multiplier, bits)]];
    return w.key == key ? &w : nullptr;
  }

  // The word of `key`, or nullptr. The empty slot's word, all zero, is
  // no key's: a key holds at least one letter.
  static const window_word* find(window_key key) {
    const window_word& w =
        list.words[hash.places[slot_of(key, hash.multiplier, bits)]];
    return w.key == key ? &w : nullptr;
  }
};

}  // namespace radiospell

#endif
