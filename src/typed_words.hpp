#ifndef RADIOSPELL_TYPED_WORDS_HPP
#define RADIOSPELL_TYPED_WORDS_HPP

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "radiospell/code_words.hpp"
#include "radiospell/spoken.hpp"
#include "radiospell/unspell.hpp"

// The words that typed text may hold, and their lookup without regard to
// case.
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
  // A case word that "case" may follow, as in "upper case".
  bool takes_case = false;
};

// The second word of the case words of two, "upper case" and "lower case".
inline constexpr std::string_view case_second_word = "case";

// The words that are not names of characters.
inline constexpr typed_word plain_words[] = {
    // The code words, as radiospell writes them.
    {"Alpha", 'A', word_role::letter, false},
    {"Bravo", 'B', word_role::letter, false},
    {"Charlie", 'C', word_role::letter, false},
    {"Delta", 'D', word_role::letter, false},
    {"Echo", 'E', word_role::letter, false},
    {"Foxtrot", 'F', word_role::letter, false},
    {"Golf", 'G', word_role::letter, false},
    {"Hotel", 'H', word_role::letter, false},
    {"India", 'I', word_role::letter, false},
    {"Juliet", 'J', word_role::letter, false},
    {"Kilo", 'K', word_role::letter, false},
    {"Lima", 'L', word_role::letter, false},
    {"Mike", 'M', word_role::letter, false},
    {"November", 'N', word_role::letter, false},
    {"Oscar", 'O', word_role::letter, false},
    {"Papa", 'P', word_role::letter, false},
    {"Quebec", 'Q', word_role::letter, false},
    {"Romeo", 'R', word_role::letter, false},
    {"Sierra", 'S', word_role::letter, false},
    {"Tango", 'T', word_role::letter, false},
    {"Uniform", 'U', word_role::letter, false},
    {"Victor", 'V', word_role::letter, false},
    {"Whiskey", 'W', word_role::letter, false},
    {"X-ray", 'X', word_role::letter, false},
    {"Yankee", 'Y', word_role::letter, false},
    {"Zulu", 'Z', word_role::letter, false},
    // The published spellings.
    {"Alfa", 'A', word_role::letter, false},
    {"Juliett", 'J', word_role::letter, false},
    {"Xray", 'X', word_role::letter, false},
    {"Whisky", 'W', word_role::letter, false},
    // The digits as English writes them, where the spoken form says them
    // otherwise.
    {"Three", '3', word_role::character, false},
    {"Four", '4', word_role::character, false},
    {"Five", '5', word_role::character, false},
    {"Eight", '8', word_role::character, false},
    {"Nine", '9', word_role::character, false},
    // The maritime figure words.
    {"Nadazero", '0', word_role::character, false},
    {"Unaone", '1', word_role::character, false},
    {"Bissotwo", '2', word_role::character, false},
    {"Terrathree", '3', word_role::character, false},
    {"Kartefour", '4', word_role::character, false},
    {"Pantafive", '5', word_role::character, false},
    {"Soxisix", '6', word_role::character, false},
    {"Setteseven", '7', word_role::character, false},
    {"Oktoeight", '8', word_role::character, false},
    {"Novenine", '9', word_role::character, false},
    // The case of the letter's word that follows.
    {capital_word, 0, word_role::capital, false},
    {"cap", 0, word_role::capital, false},
    {"upper", 0, word_role::capital, false, true},
    {"uppercase", 0, word_role::capital, false},
    {small_word, 0, word_role::small, false},
    {"lower", 0, word_role::small, false, true},
    {"lowercase", 0, word_role::small, false},
    // A character or a byte said by its value in hex.
    {unicode_word, 0, word_role::code_point, false},
    {byte_word, 0, word_role::byte_value, false},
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

// Every word typed text may hold: the plain words, the spoken digits, and
// the first words of the characters' names, each once.
struct typed_word_list {
  typed_word words[160];
  std::size_t count;
  [[nodiscard]] constexpr const typed_word* begin() const { return words; }
  [[nodiscard]] constexpr const typed_word* end() const {
    return words + count;
  }
};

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
  list.words[list.count++] =
      n.second.empty()
          ? typed_word{n.first, n.character, word_role::character, false}
          : typed_word{n.first, 0, word_role::name_start, true};
}

constexpr typed_word_list make_typed_words() {
  typed_word_list list{};
  for (const typed_word& w : plain_words) {
    list.words[list.count++] = w;
  }
  for (std::size_t d = 0; d < 10; ++d) {
    list.words[list.count++] = {digit_words[d], static_cast<char>('0' + d),
                                word_role::character, false};
  }
  for (const character_name& n : character_names) {
    add_name_word(list, n);
  }
  return list;
}

inline constexpr typed_word_list typed_words = make_typed_words();
static_assert(typed_words.count <= 256, "a word's place fits in a byte");

// The words of each first letter and length, by their place in
// typed_words: at most four (close, comma, colon, caret).
struct word_bucket {
  word_key keys[4];
  unsigned char places[4];
  unsigned char count;
};
using word_buckets =
    std::array<std::array<word_bucket, max_typed_word + 1>, 26>;

constexpr word_buckets make_word_buckets() {
  word_buckets buckets{};
  for (std::size_t i = 0; i < typed_words.count; ++i) {
    const typed_word& w = typed_words.words[i];
    word_bucket& b =
        buckets[static_cast<std::size_t>(fold(w.spelling[0]) - 'a')]
               [w.spelling.size()];
    b.keys[b.count] = key_of(w.spelling);
    b.places[b.count++] = static_cast<unsigned char>(i);  // past four, no
                                                          // constant expression
  }
  return buckets;
}

inline constexpr word_buckets typed_word_buckets = make_word_buckets();

// The word that `found`, a run of letters, is, or nullptr.
constexpr const typed_word* find_typed_word(std::string_view found) {
  if (found.empty() || found.size() > max_typed_word) {
    return nullptr;
  }
  const word_bucket& b =
      typed_word_buckets[static_cast<std::size_t>(fold(found[0]) - 'a')]
                        [found.size()];
  const word_key key = key_of(found);
  for (std::size_t i = 0; i < b.count; ++i) {
    if (b.keys[i] == key) {
      return &typed_words.words[b.places[i]];
    }
  }
  return nullptr;
}

// The character that `first`, a word that begins a name of two, and
// `second` name together, or 0 where they name none.
constexpr char second_word_of(const typed_word& first,
                              std::string_view second) {
  for (const character_name& n : character_names) {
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

// Every word, and every second word of a name or a case word, fits in a
// word: the buckets, the held word and the word that waits assume it.
constexpr bool words_fit() {
  return std::all_of(std::begin(character_names), std::end(character_names),
                     [](const character_name& n) {
                       return n.first.size() <= max_typed_word &&
                              n.second.size() <= max_typed_word;
                     }) &&
         std::all_of(typed_words.begin(), typed_words.end(),
                     [](const typed_word& w) {
                       return !w.spelling.empty() &&
                              w.spelling.size() <= max_typed_word;
                     }) &&
         case_second_word.size() <= max_typed_word;
}
static_assert(words_fit());

// The most hex digits after "unicode" (10FFFF) and after "byte" (FF).
inline constexpr std::size_t max_code_point_digits = 6;
inline constexpr std::size_t max_byte_digits = 2;

// The place in typed_words of the first case word of `role` that takes no
// "case" after it: what a case word of two waits as, once both are read.
constexpr unsigned char whole_case_word_place(word_role role) {
  for (std::size_t i = 0; i < typed_words.count; ++i) {
    if (typed_words.words[i].role == role && !typed_words.words[i].takes_case) {
      return static_cast<unsigned char>(i);
    }
  }
  return 0;
}

// The code word of an ASCII letter of either case: its first word in the
// table.
constexpr const typed_word& code_word_of(char letter) {
  const char upper = static_cast<char>(letter & 0x5F);
  for (const typed_word& w : typed_words) {
    if (w.role == word_role::letter && w.stands_for == upper) {
      return w;
    }
  }
  return typed_words.words[0];
}

}  // namespace radiospell

#endif
