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
#include <type_traits>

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

// A word of at most 16 bytes, each byte below 0x80 ORed with 0x20 (which
// leaves letters in lower case and a hyphen as it is) and every other as
// it is, so that ASCII letters compare in either case and a letter beyond
// ASCII only as itself: the first in the low byte of `low`.
struct window_key {
  std::uint64_t low;
  std::uint64_t high;
  friend constexpr bool operator==(const window_key&,
                                   const window_key&) = default;
};

constexpr char fold_ascii(char c) {
  return static_cast<unsigned char>(c) < 0x80 ? static_cast<char>(c | 0x20) : c;
}

constexpr window_key window_key_of(std::string_view word) {
  window_key key{};
  for (std::size_t i = 0; i < word.size(); ++i) {
    (i < 8 ? key.low : key.high) |=
        std::uint64_t{static_cast<unsigned char>(fold_ascii(word[i]))}
        << (8 * (i % 8));
  }
  return key;
}

struct window_word {
  window_key key;  // all zero for the empty slot's word, which nothing matches
  // cppcheck-suppress unusedStructMember
  char value;  // the letter in upper case, or the character, of one byte
  // 0x20 for a letter whose first letter is ASCII, which takes the case of
  // the word's first letter from that bit of it; 0 for any other word.
  // cppcheck-suppress unusedStructMember
  unsigned char case_bit;
  // cppcheck-suppress unusedStructMember
  window_role role;
  // cppcheck-suppress unusedStructMember
  bool letter;  // stands for a letter, whose case a case word may set
  // Where the first letter is beyond ASCII: whether it is small, which
  // this key alone says.
  // cppcheck-suppress unusedStructMember
  bool small;
  // The words and names it goes on after in some phrase, a bit each for
  // their places' groups (see group_of): a word that may begin a phrase
  // stands alone before a word that goes on after none in its group.
  // cppcheck-suppress unusedStructMember
  unsigned char continues;
  // The value as a capital and small, of 1 to 4 bytes, the rest zero.
  // cppcheck-suppress unusedStructMember
  unsigned char lengths[2];
  // cppcheck-suppress unusedStructMember
  char values[2][4];
};

// The most words one alphabet's fast path takes: a place fits a byte, and
// place 0 is the empty slot's.
inline constexpr std::size_t max_window_words = 511;

// The most bytes a word the fast path takes may have: four keys' worth,
// as a word of letters beyond ASCII takes two bytes a letter
// (заглавная), and a name of three words as many ("otranto accento
// grave", "закрывающая квадратная скобка", 56 bytes).
inline constexpr std::size_t max_window_word = 4 * sizeof(window_key);

// The bytes of a word after its key's and its tail's, from the 33rd on,
// as two keys, all zero where it has none.
struct far_keys {
  window_key first;
  window_key second;
  friend constexpr bool operator==(const far_keys&, const far_keys&) = default;
};

struct window_word_list {
  window_word words[max_window_words + 1];
  // Each word's bytes after its key's, as a key, all zero where it has
  // none: apart from the words, which they would make longer.
  window_key tails[max_window_words + 1];
  // And its bytes after those, of a name longer than a key and a tail.
  far_keys fars[max_window_words + 1];
  // The entry of the word tables that each word is a spelling of.
  std::uint16_t entries[max_window_words + 1];
  std::size_t count;    // of words[1] on
  std::size_t longest;  // the most bytes a word may have
  char hyphen_letter;   // see hyphen_letter()
  bool names_of_three;  // some of its phrases taken have three words
  bool wide_values;     // some of its values have more than one byte
};

// The bit of the group of places that the word at `place` falls in: the
// words that may begin a phrase fall in several, so that one goes on
// after few of them.
constexpr unsigned char group_of(std::size_t place) {
  return static_cast<unsigned char>(1U << (place % 8));
}

// A spelling in lower case of letters, ASCII ones or, in an alphabet
// that has them, ones beyond ASCII as the tables hold them, or one with
// its hyphen where the alphabet puts it (X-ray).
constexpr bool letter_word(std::string_view lower, char hyphen_letter,
                           bool wide) {
  if (lower.empty()) {
    return false;
  }
  for (std::size_t i = 0; i < lower.size();) {
    const auto c = static_cast<unsigned char>(lower[i]);
    const bool hyphen =
        c == '-' && i == 1 && hyphen_letter != 0 && lower[0] == hyphen_letter;
    const std::size_t n = utf8_length(c);
    if (c >= 0x80 ? !wide || n < 2 || n > lower.size() - i
                  : !is_ascii_letter(c) && !hyphen) {
      return false;
    }
    i += n;
  }
  return true;
}

// The cases a spelling is taken in: ASCII letters compare in either, but
// a letter beyond ASCII only as itself, so that a word of them is taken
// as the tables hold it (small), with its first letter a capital, or in
// capitals throughout. Any other mix (жУК) is left to the word machine.
enum class spelling_case : unsigned char { small, first_capital, capitals };
inline constexpr spelling_case spelling_cases[] = {spelling_case::small,
                                                   spelling_case::first_capital,
                                                   spelling_case::capitals};

// A spelling in one of those cases, or length 0 where it is longer than
// `longest`.
struct cased_spelling {
  char bytes[max_window_word];
  std::size_t length;
  [[nodiscard]] constexpr std::string_view text() const {
    return {bytes, length};
  }
};

// The capital of a letter beyond ASCII in lower case, where that is its
// other case; the letter itself where it has none (ß).
constexpr char32_t capital_of(char32_t lower) {
  const char32_t capital = simple_uppercase(lower);
  return lower >= 0x80 && simple_lowercase(capital) == lower ? capital : lower;
}

constexpr cased_spelling in_case(std::string_view lower, spelling_case c,
                                 std::size_t longest) {
  cased_spelling s{};
  for (std::size_t i = 0; i < lower.size();) {
    const std::size_t n = std::max<std::size_t>(
        1, utf8_length(static_cast<unsigned char>(lower[i])));
    char32_t letter = code_point_at(lower.data() + i, n);
    if (c == spelling_case::capitals ||
        (c == spelling_case::first_capital && i == 0)) {
      letter = capital_of(letter);
    }
    char bytes[4] = {};
    const std::size_t m = put_code_point(letter, bytes);
    if (s.length + m > longest) {
      return {};
    }
    std::copy(bytes, bytes + m, s.bytes + s.length);
    s.length += m;
    i += n;
  }
  return s;
}

// Whether a word's value is one the fast path writes: in an alphabet of
// ASCII letters alone one byte, a letter's two cases apart by 0x20 alone;
// in any other, a letter or character of at most four bytes each way.
constexpr bool value_taken(const typed_word& w, bool wide) {
  if (wide) {
    return w.length != 0 && w.small_length != 0;
  }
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
// letters, found as the word it is a spelling of, which stands for a
// value it writes or is a case word that begins no phrase. A word that
// stands for a value and begins a phrase is taken where what follows it
// ends the phrase. Every other word stops the fast path, and the word
// machine goes on from there.
template <std::size_t parts>
constexpr bool taken_alone(const word_spelling& s,
                           const word_tables<parts>& t) {
  const std::string_view lower = t.text_of(s);
  const typed_word& w = t.words[s.word];
  const bool wide = t.letter_count != 0;
  if (!letter_word(lower, t.hyphen_letter, wide) ||
      find_typed_word(lower, t) != static_cast<int>(s.word)) {
    return false;
  }
  switch (w.role) {
    case word_role::letter:
    case word_role::character:
      return value_taken(w, wide);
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

// The entry of a spelling in one of its cases, `typed`, keyed by its
// first bytes.
constexpr window_word window_word_of(std::string_view typed,
                                     const typed_word& w) {
  const window_role role = w.role == word_role::capital ? window_role::capital
                           : w.role == word_role::small ? window_role::small
                           : w.goes_on() ? window_role::before_name
                                         : window_role::plain;
  const bool stands_for_value =
      role == window_role::plain || role == window_role::before_name;
  const bool letter = w.role == word_role::letter;
  const bool ascii_first = static_cast<unsigned char>(typed[0]) < 0x80;
  window_word ww{window_key_of(typed.substr(0, sizeof(window_key))),
                 stands_for_value ? w.value[0] : '\0',
                 static_cast<unsigned char>(letter && ascii_first ? 0x20 : 0),
                 role,
                 letter,
                 letter && !ascii_first && begins_small(typed),
                 0,
                 {w.length, w.small_length},
                 {}};
  std::copy(w.value, w.value + w.length, ww.values[0]);
  std::copy(w.small_value, w.small_value + w.small_length, ww.values[1]);
  return ww;
}

// Each word's groups of the words and names it goes on after: for each
// step of a phrase, the groups of the first's spellings are the second's.
template <std::size_t parts>
constexpr void mark_continuing(window_word_list& list,
                               const word_tables<parts>& t) {
  for (std::size_t s = 0; s < t.step_count; ++s) {
    unsigned char groups = 0;
    for (std::size_t i = 1; i <= list.count; ++i) {
      if (list.entries[i] == t.steps[s].from) {
        groups |= group_of(i);
      }
    }
    for (std::size_t i = 1; i <= list.count; ++i) {
      if (list.entries[i] == t.steps[s].word) {
        list.words[i].continues |= groups;
      }
    }
  }
}

constexpr window_key tail_of(std::string_view typed) {
  return typed.size() > sizeof(window_key)
             ? window_key_of(
                   typed.substr(sizeof(window_key), sizeof(window_key)))
             : window_key{};
}

constexpr far_keys far_keys_of(std::string_view typed) {
  constexpr std::size_t near = 2 * sizeof(window_key);
  if (typed.size() <= near) {
    return {};
  }
  return {window_key_of(typed.substr(near, sizeof(window_key))),
          tail_of(typed.substr(near))};
}

// Adds a word, with its tail, a spelling of the entry at `entry`.
template <std::size_t parts>
constexpr void add_word(window_word_list& list, std::string_view typed,
                        std::size_t entry, const word_tables<parts>& t) {
  // Past max_window_words, no constant expression.
  list.words[++list.count] = window_word_of(typed, t.words[entry]);
  list.wide_values = list.wide_values || t.words[entry].length > 1 ||
                     t.words[entry].small_length > 1;
  list.tails[list.count] = tail_of(typed);
  list.fars[list.count] = far_keys_of(typed);
  list.entries[list.count] = static_cast<std::uint16_t>(entry);
}

// Whether the list holds a word of the key that `typed` makes.
constexpr bool holds_key(const window_word_list& list, std::string_view typed) {
  const window_key key = window_key_of(typed.substr(0, sizeof(window_key)));
  const window_key tail = tail_of(typed);
  const far_keys far = far_keys_of(typed);
  for (std::size_t i = 1; i <= list.count; ++i) {
    if (list.words[i].key == key && list.tails[i] == tail &&
        list.fars[i] == far) {
      return true;
    }
  }
  return false;
}

// Whether a word is typed in every case: a letter's or a digit's, which
// people write as a name is written or in capitals throughout. The other
// words are taken as the spoken form writes them, small.
constexpr bool typed_in_every_case(const typed_word& w) {
  return w.role == word_role::letter ||
         (w.role == word_role::character && w.length == 1 &&
          w.value[0] >= '0' && w.value[0] <= '9');
}

// Adds a spelling, or a phrase of two, for `word`, no longer than the
// list takes: as it is and, for a letter's or a digit's word with a
// letter beyond ASCII that has another case, with its first letter a
// capital and in capitals throughout too, each case once (ASCII letters
// are kept small: the key folds them). Where `lookup`, only as the word
// machine reads it as that word.
template <std::size_t parts>
constexpr void add_in_cases(window_word_list& list, std::string_view lower,
                            std::size_t word, bool lookup,
                            const word_tables<parts>& t) {
  cased_spelling added[std::size(spelling_cases)] = {};
  std::size_t count = 0;
  for (const spelling_case c : spelling_cases) {
    if (c != spelling_case::small && !typed_in_every_case(t.words[word])) {
      break;
    }
    const cased_spelling typed = in_case(lower, c, list.longest);
    const auto same = [&typed](const cased_spelling& other) {
      return other.text() == typed.text();
    };
    if (typed.length == 0 || std::any_of(added, added + count, same) ||
        (lookup &&
         find_typed_word(typed.text(), t) != static_cast<int>(word))) {
      continue;
    }
    added[count++] = typed;
    add_word(list, typed.text(), word, t);
  }
}

// Whether a phrase of two words is taken as one word: no longer phrase
// goes on from it, so that the word after its first decides it, and it
// stands for a value, which the fast path writes as it writes values of
// more than one byte, in any alphabet, or it is a case word ("kleine
// letter"), whose letter's word follows.
constexpr bool phrase_taken(const typed_word& phrase) {
  if (phrase.goes_on()) {
    return false;
  }
  switch (phrase.role) {
    case word_role::letter:
    case word_role::character:
      return value_taken(phrase, true);
    case word_role::capital:
    case word_role::small:
      return true;
    case word_role::none:
    case word_role::code_point:
    case word_role::byte_value:
      break;
  }
  return false;
}

// Whether the entry at `word` is a phrase of more than one word: some
// step leads to it.
template <std::size_t parts>
constexpr bool is_phrase(std::size_t word, const word_tables<parts>& t) {
  return std::any_of(t.steps, t.steps + t.step_count,
                     [word](const phrase_step& s) { return s.to == word; });
}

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

// `before` and then `word` and, where `space`, a space after it: length
// 0 where `word` is not of letters or they are longer than the list
// takes.
template <std::size_t parts>
constexpr cased_spelling joined(std::string_view before, std::string_view word,
                                bool space, const window_word_list& list,
                                const word_tables<parts>& t) {
  const std::size_t length = before.size() + word.size() + (space ? 1 : 0);
  if (length > list.longest ||
      !letter_word(word, t.hyphen_letter, t.letter_count != 0)) {
    return {};
  }
  cased_spelling s{};
  std::copy(before.begin(), before.end(), s.bytes);
  std::copy(word.begin(), word.end(), s.bytes + before.size());
  s.bytes[length - 1] = space ? ' ' : s.bytes[length - 1];
  s.length = length;
  return s;
}

// The phrase at `phrase` as each spelling of its last word, `last`, after
// `before`, the spellings of the words before it, in each of their cases.
template <std::size_t parts>
constexpr void add_last_words(window_word_list& list, std::string_view before,
                              std::size_t last, std::size_t phrase,
                              const spellings_by_word& by,
                              const word_tables<parts>& t) {
  for (std::size_t a = by.first[last]; a != 0; a = by.next[a - 1]) {
    const cased_spelling s =
        joined(before, t.text_of(t.spellings[a - 1]), false, list, t);
    if (s.length != 0) {
      add_in_cases(list, s.text(), phrase, false, t);
    }
  }
}

// The phrase at `phrase`, whose last two words are `word` and `last`,
// after `before`, the spellings of the words before them.
template <std::size_t parts>
constexpr void add_two_words(window_word_list& list, std::string_view before,
                             std::size_t word, std::size_t last,
                             std::size_t phrase, const spellings_by_word& by,
                             const word_tables<parts>& t) {
  for (std::size_t a = by.first[word]; a != 0; a = by.next[a - 1]) {
    const cased_spelling s =
        joined(before, t.text_of(t.spellings[a - 1]), true, list, t);
    if (s.length != 0) {
      add_last_words(list, s.text(), last, phrase, by, t);
    }
  }
}

// A letter's phrase as its alphabet writes it, a capital on each name in
// it ("Alice Édouard liés"), as people type it too: in a mix of cases
// that its words' own cases do not make.
template <std::size_t parts>
constexpr void add_as_written(window_word_list& list, std::size_t phrase,
                              const word_tables<parts>& t) {
  const std::string_view written = t.words[phrase].spelling;
  if (!typed_in_every_case(t.words[phrase]) || written.size() > list.longest ||
      holds_key(list, written)) {
    return;
  }
  for (std::size_t at = 0; at <= written.size();) {
    const std::size_t space = std::min(written.find(' ', at), written.size());
    if (!letter_word(written.substr(at, space - at), t.hyphen_letter,
                     t.letter_count != 0)) {
      return;
    }
    at = space + 1;
  }
  add_word(list, written, phrase, t);
}

// The phrase that the steps `first` and `second` make, of three words.
template <std::size_t parts>
constexpr void add_three_words_of(window_word_list& list,
                                  const phrase_step& first,
                                  const phrase_step& second,
                                  const spellings_by_word& by,
                                  const word_tables<parts>& t) {
  for (std::size_t a = by.first[first.from]; a != 0; a = by.next[a - 1]) {
    const cased_spelling s =
        joined("", t.text_of(t.spellings[a - 1]), true, list, t);
    if (s.length != 0) {
      add_two_words(list, s.text(), first.word, second.word, second.to, by, t);
    }
  }
}

// The phrases of three words, each from the phrase of two words that
// `first` leads to: the letters' ("Eugène accent aigu"), which people
// type as often as the letters' words, and the names of the spoken form
// ("point et virgule", "geschweifte Klammer auf"), which the word
// machine took several times as long over.
template <std::size_t parts>
constexpr void add_three_words(window_word_list& list, const phrase_step& first,
                               const spellings_by_word& by,
                               const word_tables<parts>& t) {
  const typed_word& two = t.words[first.to];
  for (std::size_t i = two.steps_begin; i < two.steps_end; ++i) {
    const phrase_step& second = t.steps[i];
    if (phrase_taken(t.words[second.to])) {
      list.names_of_three = true;
      add_three_words_of(list, first, second, by, t);
      add_as_written(list, second.to, t);
    }
  }
}

// The one place that reads the word tables: the words the fast path
// takes, from place 1 on, and its phrases of two and three words.
template <std::size_t parts>
constexpr window_word_list window_words_of(const word_tables<parts>& t) {
  window_word_list list{};
  list.hyphen_letter = t.hyphen_letter;
  list.longest = max_window_word;
  for (std::size_t i = 0; i < t.spelling_count; ++i) {
    if (taken_alone(t.spellings[i], t)) {
      add_in_cases(list, t.text_of(t.spellings[i]), t.spellings[i].word, true,
                   t);
    }
  }
  // A phrase of two words is a step from a word, and a phrase of three
  // goes on from one: a step from a phrase itself is a third word's.
  const spellings_by_word by = spellings_by_word_of(t);
  for (std::size_t i = 0; i < t.step_count; ++i) {
    const phrase_step& s = t.steps[i];
    if (!is_phrase(s.from, t) && phrase_taken(t.words[s.to])) {
      add_two_words(list, "", s.from, s.word, s.to, by, t);
      add_as_written(list, s.to, t);
    }
  }
  for (std::size_t i = 0; i < t.step_count; ++i) {
    const phrase_step& s = t.steps[i];
    if (!is_phrase(s.from, t) && t.words[s.to].goes_on()) {
      add_three_words(list, s, by, t);
    }
  }
  mark_continuing(list, t);
  return list;
}

// Where a key falls in a table of 2^bits slots, by a multiplier.
constexpr std::size_t slot_of(window_key key, std::uint64_t multiplier,
                              unsigned bits) {
  return static_cast<std::size_t>(
      ((key.low ^ std::rotl(key.high, 31)) * multiplier) >> (64 - bits));
}

// What a word's slot is worked out from: its key, and its tail folded
// in, which is zero for a word no longer than a key.
constexpr window_key slot_key_of(window_key key, window_key tail) {
  return {key.low ^ tail.high, key.high ^ tail.low};
}

// And with a name's far keys folded in, which are zero for a word no
// longer than a key and a tail.
constexpr window_key slot_key_of(window_key key, window_key tail,
                                 const far_keys& far) {
  const window_key near = slot_key_of(key, tail);
  return {near.low ^ std::rotl(far.first.low ^ far.second.high, 29),
          near.high ^ std::rotl(far.first.high ^ far.second.low, 29)};
}

// The slot key of the word at place `i`.
constexpr window_key slot_key_at(const window_word_list& list, std::size_t i) {
  return slot_key_of(list.words[i].key, list.tails[i], list.fars[i]);
}

// The fewest bits of slots for at least `least` of them.
constexpr unsigned bits_for(std::size_t least) {
  unsigned bits = 6;
  while ((std::size_t{1} << bits) < least) {
    ++bits;
  }
  return bits;
}

// Enough slots that a multiplier drawn at random puts no two words in one
// slot about a third of the time (half the square of their count), up to
// 2^13, which the first-level cache holds; where more would be needed, a
// sixteenth of the square, about one time in seventy, which keeps the
// table small.
constexpr unsigned slot_bits_for(std::size_t count) {
  return std::max(bits_for(count * count / 16),
                  std::min(bits_for(count * count / 2), 13U));
}

// A table of 2^bits slots, each holding the place of the one word that
// falls there, or 0: a byte each where the places fit one.
template <unsigned bits, typename place_type>
struct window_hash {
  std::uint64_t multiplier;
  std::array<place_type, std::size_t{1} << bits> places;
  bool found;  // no two words share a slot
};

// Whether a word with far keys falls in another slot than its key and
// tail alone, one with a tail in another than its key alone, and one of
// more than 8 bytes in another than the low half of its key alone: a word
// of no more than a key and a tail, which is looked up with no far keys,
// one of no more than a key's bytes, looked up with no tail, and one of 8
// bytes at most, looked up by that half, are then never taken for one
// that has the same first bytes, with no look at the rest of it.
constexpr bool apart_from_its_key(const window_word_list& list, std::size_t i,
                                  std::uint64_t multiplier, unsigned bits) {
  const window_key key = list.words[i].key;
  const std::size_t slot = slot_of(slot_key_at(list, i), multiplier, bits);
  return (list.fars[i] == far_keys{} ||
          slot_of(slot_key_of(key, list.tails[i]), multiplier, bits) != slot) &&
         (list.tails[i] == window_key{} ||
          slot_of(key, multiplier, bits) != slot) &&
         (key.high == 0 || slot_of({key.low, 0}, multiplier, bits) != slot);
}

// Fills the empty slots by `multiplier`; false, the slots empty again,
// where two words meet, or a word with a tail meets its key alone.
template <unsigned bits, typename place_type>
constexpr bool fill_slots(window_hash<bits, place_type>& h,
                          const window_word_list& list) {
  for (std::size_t i = 1; i <= list.count; ++i) {
    place_type& place =
        h.places[slot_of(slot_key_at(list, i), h.multiplier, bits)];
    if (place != 0 || !apart_from_its_key(list, i, h.multiplier, bits)) {
      for (std::size_t k = 1; k < i; ++k) {
        h.places[slot_of(slot_key_at(list, k), h.multiplier, bits)] = 0;
      }
      return false;
    }
    place = static_cast<place_type>(i);
  }
  return true;
}

// The multiplier of a try: odd numbers of a fixed sequence
// (splitmix64's).
constexpr std::uint64_t multiplier_of(unsigned attempt) {
  std::uint64_t z = 0x9E3779B97F4A7C15U * (std::uint64_t{attempt} + 2);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
  return (z ^ (z >> 31)) | 1U;
}

// The multiplier is searched in rounds, each a constant expression of its
// own: clang bounds the steps of one, which the many tries that several
// hundred words may need would pass (Russian's, with its far keys, at 100
// tries a round).
inline constexpr unsigned tries_a_round = 50;
inline constexpr unsigned hash_rounds = 20;

// The first multiplier of a round's tries that puts every word in a slot
// of its own.
template <unsigned bits, typename place_type>
constexpr window_hash<bits, place_type> find_hash(const window_word_list& list,
                                                  unsigned round) {
  window_hash<bits, place_type> h{};
  const unsigned first = round * tries_a_round;
  for (unsigned attempt = first; attempt < first + tries_a_round; ++attempt) {
    h.multiplier = multiplier_of(attempt);
    if (fill_slots(h, list)) {
      h.found = true;
      return h;
    }
  }
  return h;
}

// One round's search, a constant of its own.
template <const window_word_list& list, unsigned bits, typename place_type,
          unsigned round>
inline constexpr window_hash<bits, place_type> hash_of_round =
    find_hash<bits, place_type>(list, round);

// The search's result: that of the first round that found a multiplier,
// the rounds after it never made.
template <const window_word_list& list, unsigned bits, typename place_type,
          unsigned round = 0>
constexpr const window_hash<bits, place_type>& first_hash_found() {
  if constexpr (hash_of_round<list, bits, place_type, round>.found ||
                round + 1 == hash_rounds) {
    return hash_of_round<list, bits, place_type, round>;
  } else {
    return first_hash_found<list, bits, place_type, round + 1>();
  }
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

// Eight bytes folded as window_key_of folds them: where every byte of a
// word is below 0x80, each ORed with 0x20; where `wide`, only those below
// 0x80 (bit 7 clear sets bit 5).
template <bool wide>
std::uint64_t fold_eight(std::uint64_t v) {
  constexpr std::uint64_t fold_all = 0x2020202020202020U;
  if constexpr (wide) {
    return v | ((~v >> 2) & fold_all);
  } else {
    return v | fold_all;
  }
}

// The key of the word of `length` (1 to 16) at `at`, with 16 bytes
// readable there, bytes of 0x80 or more in it only where `wide`. Always
// inlined, as the fast path's word loop makes one a word.
template <bool wide>
[[gnu::always_inline]] inline window_key key_at(const char* at,
                                                std::size_t length) {
  const key_mask& m = key_masks[length];
  return {fold_eight<wide>(load_little(at)) & m.low,
          fold_eight<wide>(load_little(at + 8)) & m.high};
}

// The bytes of a word of `length` (0 to 8) in the low half of its key.
constexpr std::array<std::uint64_t, 9> make_short_key_masks() {
  std::array<std::uint64_t, 9> masks{};
  for (std::size_t n = 1; n <= 8; ++n) {
    masks[n] = ~std::uint64_t{0} >> (8 * (8 - n));
  }
  return masks;
}

// The low half of that key, of a word of 1 to 8 bytes: where most words
// are that short, one load and no high half to fold and hash. The masks
// are the caller's, which keeps them at hand.
template <bool wide>
std::uint64_t short_key_at(const char* at, std::size_t length,
                           const std::array<std::uint64_t, 9>& masks) {
  return fold_eight<wide>(load_little(at)) & masks[length];
}

// An alphabet's words for the fast path and their hash, made once.
template <std::size_t alphabet_index>
struct window_words {
  static constexpr window_word_list list =
      window_words_of(alphabet_words<alphabet_index>);
  // Whether some word is longer than a key and a tail.
  static constexpr bool far_words =
      std::any_of(list.fars + 1, list.fars + list.count + 1,
                  [](const far_keys& f) { return f != far_keys{}; });
  static constexpr unsigned bits = slot_bits_for(list.count);
  using place_type =
      std::conditional_t<list.count <= 255, unsigned char, std::uint16_t>;
  static constexpr const window_hash<bits, place_type>& hash =
      first_hash_found<list, bits, place_type>();
  static_assert(hash.found, "no two of the fast path's words share a slot");

  // The word of `key`, with no tail, or nullptr, at compile time.
  static constexpr const window_word* find_constant(window_key key) {
    const std::size_t place = hash.places[slot_of(key, hash.multiplier, bits)];
    const window_word& w = list.words[place];
    return w.key == key && list.tails[place] == window_key{} ? &w : nullptr;
  }

  // The word of `key`, with no tail, or nullptr: no word with a tail
  // falls in the slot of its key alone (see apart_from_its_key). The empty
  // slot's word, all zero, is no key's: a key holds at least one letter.
  static const window_word* find(window_key key) {
    const window_word& w =
        list.words[hash.places[slot_of(key, hash.multiplier, bits)]];
    return w.key == key ? &w : nullptr;
  }

  // As a member, the masks are found as the tables are, with no
  // indirection that a position-independent library would add.
  static constexpr std::array<std::uint64_t, 9> short_key_masks =
      make_short_key_masks();

  // The word of a key whose high half is zero, by its low half, or
  // nullptr. No longer word falls in the slot of its key's low half, so a
  // word that matches has no more than 8 bytes, so no tail.
  static const window_word* find_short(std::uint64_t low) {
    const window_word& w = list.words[hash.places[slot_of(
        window_key{low, 0}, hash.multiplier, bits)]];
    return w.key.low == low ? &w : nullptr;
  }

  // The word of `key` and `tail`, or nullptr, where words may be longer
  // than a key: always inlined, as key_at.
  [[gnu::always_inline]] static const window_word* find(window_key key,
                                                        window_key tail) {
    const std::size_t place =
        hash.places[slot_of(slot_key_of(key, tail), hash.multiplier, bits)];
    const window_word& w = list.words[place];
    return w.key == key && list.tails[place] == tail ? &w : nullptr;
  }

  // The word of `key`, a full `tail` and `far` keys, or nullptr: a name
  // longer than a key and a tail.
  static const window_word* find(window_key key, window_key tail,
                                 const far_keys& far) {
    const std::size_t place = hash.places[slot_of(slot_key_of(key, tail, far),
                                                  hash.multiplier, bits)];
    const window_word& w = list.words[place];
    return w.key == key && list.tails[place] == tail && list.fars[place] == far
               ? &w
               : nullptr;
  }
};

}  // namespace radiospell

#endif
