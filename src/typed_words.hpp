#ifndef RADIOSPELL_TYPED_WORDS_HPP
#define RADIOSPELL_TYPED_WORDS_HPP

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "radiospell/code_words.hpp"
#include "radiospell/unspell.hpp"

// The words that typed text may hold, and their lookup without regard to
// case.
namespace radiospell {

struct typed_word {
  std::string_view spelling;  // as it is shown in a hint
  char stands_for;            // an uppercase letter, or a digit
};

inline constexpr typed_word typed_words[] = {
    // The code words, as radiospell writes them.
    {"Alpha", 'A'},
    {"Bravo", 'B'},
    {"Charlie", 'C'},
    {"Delta", 'D'},
    {"Echo", 'E'},
    {"Foxtrot", 'F'},
    {"Golf", 'G'},
    {"Hotel", 'H'},
    {"India", 'I'},
    {"Juliet", 'J'},
    {"Kilo", 'K'},
    {"Lima", 'L'},
    {"Mike", 'M'},
    {"November", 'N'},
    {"Oscar", 'O'},
    {"Papa", 'P'},
    {"Quebec", 'Q'},
    {"Romeo", 'R'},
    {"Sierra", 'S'},
    {"Tango", 'T'},
    {"Uniform", 'U'},
    {"Victor", 'V'},
    {"Whiskey", 'W'},
    {"X-ray", 'X'},
    {"Yankee", 'Y'},
    {"Zulu", 'Z'},
    // The published spellings.
    {"Alfa", 'A'},
    {"Juliett", 'J'},
    {"Xray", 'X'},
    {"Whisky", 'W'},
    // The digits, and their radiotelephony pronunciations.
    {"Zero", '0'},
    {"One", '1'},
    {"Two", '2'},
    {"Three", '3'},
    {"Four", '4'},
    {"Five", '5'},
    {"Six", '6'},
    {"Seven", '7'},
    {"Eight", '8'},
    {"Nine", '9'},
    {"Tree", '3'},
    {"Fower", '4'},
    {"Fife", '5'},
    {"Ait", '8'},
    {"Niner", '9'},
    // The maritime figure words.
    {"Nadazero", '0'},
    {"Unaone", '1'},
    {"Bissotwo", '2'},
    {"Terrathree", '3'},
    {"Kartefour", '4'},
    {"Pantafive", '5'},
    {"Soxisix", '6'},
    {"Setteseven", '7'},
    {"Oktoeight", '8'},
    {"Novenine", '9'},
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

// The words of each first letter and length: at most three (Four, Five,
// Fife).
struct word_bucket {
  word_key keys[3];
  const typed_word* words[3];
  std::size_t count;
};
using word_buckets =
    std::array<std::array<word_bucket, max_typed_word + 1>, 26>;

constexpr word_buckets make_word_buckets() {
  word_buckets buckets{};
  for (const typed_word& w : typed_words) {
    word_bucket& b =
        buckets[static_cast<std::size_t>(fold(w.spelling[0]) - 'a')]
               [w.spelling.size()];
    b.keys[b.count] = key_of(w.spelling);
    b.words[b.count++] = &w;  // past three, no constant expression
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
      return b.words[i];
    }
  }
  return nullptr;
}

// What a word found becomes: its digit, or its letter in the case of the
// word's first letter.
constexpr char typed_word_value(const typed_word& w, char first) {
  const bool letter = is_ascii_letter(static_cast<unsigned char>(w.stands_for));
  return letter && fold(first) == first ? fold(w.stands_for) : w.stands_for;
}

}  // namespace radiospell

#endif
