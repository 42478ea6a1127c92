// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_ALPHABET_HPP
#define RADIOSPELL_ALPHABET_HPP

// Said first, before an older standard trips over std::span.
#if __cplusplus < 202002L
#error "radiospell needs C++20: compile with -std=c++20 or later"
#endif

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// A spelling alphabet as plain data: what is said for each letter, digit
// and character, and what else people say for them. The spoken form, the
// lenient decoder's words and their limits are all made from it.
namespace radiospell {

// The other words people use for a thing said, separated by ", ": "Alfa",
// "Three, Terrathree", or "" for none. A word of two is written with one
// space between its words ("upper case").
using other_words = std::string_view;

// Calls f with each of the other words in turn, the blanks around them
// left out.
template <class function>
constexpr void for_each_other(other_words list, function f) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::string_view word = list.substr(0, comma);
    list.remove_prefix(comma == std::string_view::npos ? list.size()
                                                       : comma + 1);
    word.remove_prefix(std::min(word.find_first_not_of(' '), word.size()));
    word.remove_suffix(word.size() - (word.find_last_not_of(' ') + 1));
    if (!word.empty()) {
      f(word);
    }
  }
}

struct letter_entry {
  // The letter or letters, as UTF-8 in upper case: "A", or one beyond
  // ASCII, or a group such as "Ch" said as one.
  std::string_view letters;
  // Its word as said and written, in upper case first: "Alpha". A hyphen
  // may stand inside it ("X-ray"): in typed text, a hyphen after the part
  // before it belongs to the word.
  std::string_view word;
  other_words also;  // "Alfa"
};

struct word_entry {
  std::string_view word;  // as said
  other_words also;
};

// A name of a character that has no letter's or digit's word.
struct name_entry {
  char character;
  std::string_view name;  // as said: "exclamation mark"
  other_words also;       // "exclamation point"
};

struct alphabet {
  std::string_view id;        // how it is found: "icao"
  std::string_view language;  // of its words, as a BCP 47 tag: "en"
  std::span<const letter_entry> letters;
  std::array<word_entry, 10> digits;  // 0 to 9
  word_entry capital;                 // said before a capital letter's word
  word_entry small;                   // and before a small one's
  // Said with the value in upper-case hex after it, for a character that
  // has no word ("unicode E9") and for a byte that is no part of UTF-8
  // ("byte FF").
  std::string_view code_point_word;
  std::string_view byte_word;
  std::span<const name_entry> names;
};

namespace alphabets {

inline constexpr letter_entry icao_letters[] = {
    {"A", "Alpha", "Alfa"},     {"B", "Bravo", ""},
    {"C", "Charlie", ""},       {"D", "Delta", ""},
    {"E", "Echo", ""},          {"F", "Foxtrot", ""},
    {"G", "Golf", ""},          {"H", "Hotel", ""},
    {"I", "India", ""},         {"J", "Juliet", "Juliett"},
    {"K", "Kilo", ""},          {"L", "Lima", ""},
    {"M", "Mike", ""},          {"N", "November", ""},
    {"O", "Oscar", ""},         {"P", "Papa", ""},
    {"Q", "Quebec", ""},        {"R", "Romeo", ""},
    {"S", "Sierra", ""},        {"T", "Tango", ""},
    {"U", "Uniform", ""},       {"V", "Victor", ""},
    {"W", "Whiskey", "Whisky"}, {"X", "X-ray", "Xray"},
    {"Y", "Yankee", ""},        {"Z", "Zulu", ""},
};

// The names said first are the spoken form's; the others are what people
// also say.
inline constexpr name_entry icao_names[] = {
    {' ', "space", ""},
    {'\t', "tab", ""},
    {'\n', "new line", ""},
    {'\r', "carriage return", ""},
    {'!', "exclamation mark", "exclamation point"},
    {'"', "double quote", ""},
    {'#', "hash", ""},
    {'$', "dollar", ""},
    {'%', "percent", ""},
    {'&', "ampersand", ""},
    {'\'', "apostrophe", "single quote"},
    {'(', "open parenthesis", ""},
    {')', "close parenthesis", ""},
    {'*', "asterisk", "star"},
    {'+', "plus", ""},
    {',', "comma", ""},
    {'-', "dash", "hyphen, minus"},
    {'.', "dot", "period, full stop"},
    {'/', "slash", "forward slash"},
    {':', "colon", ""},
    {';', "semicolon", ""},
    {'<', "less than", ""},
    {'=', "equals", ""},
    {'>', "greater than", ""},
    {'?', "question mark", ""},
    {'@', "at", "at sign"},
    {'[', "open bracket", ""},
    {'\\', "backslash", ""},
    {']', "close bracket", ""},
    {'^', "caret", ""},
    {'_', "underscore", ""},
    {'`', "backtick", ""},
    {'{', "open brace", ""},
    {'|', "vertical bar", ""},
    {'}', "close brace", ""},
    {'~', "tilde", ""},
};

// The radiotelephony alphabet of ICAO and the ITU, with English names.
// The digits are said as radiotelephony pronounces them (Tree, Fower,
// Fife, Ait, Niner); people also write them as English does, or say the
// maritime figure words.
inline constexpr alphabet icao = {
    "icao",
    "en",
    icao_letters,
    {{
        {"Zero", "Nadazero"},
        {"One", "Unaone"},
        {"Two", "Bissotwo"},
        {"Tree", "Three, Terrathree"},
        {"Fower", "Four, Kartefour"},
        {"Fife", "Five, Pantafive"},
        {"Six", "Soxisix"},
        {"Seven", "Setteseven"},
        {"Ait", "Eight, Oktoeight"},
        {"Niner", "Nine, Novenine"},
    }},
    {"capital", "cap, upper, uppercase, upper case"},
    {"small", "lower, lowercase, lower case"},
    "unicode",
    "byte",
    icao_names,
};

// Every alphabet there is, the default first.
inline constexpr const alphabet* all[] = {&icao};

}  // namespace alphabets

// The longest word of a phrase of words separated by spaces.
constexpr std::size_t longest_word_in(std::string_view phrase) {
  std::size_t longest = 0;
  std::size_t length = 0;
  for (const char c : phrase) {
    length = c == ' ' ? 0 : length + 1;
    longest = length > longest ? length : longest;
  }
  return longest;
}

constexpr std::size_t longest_word_of(std::string_view word, other_words also) {
  std::size_t longest = longest_word_in(word);
  for_each_other(also, [&longest](std::string_view other) {
    const std::size_t length = longest_word_in(other);
    longest = length > longest ? length : longest;
  });
  return longest;
}

// The longest single word of an alphabet, said or typed, where the words
// of a name or a case word of two count one by one.
constexpr std::size_t longest_word(const alphabet& a) {
  std::size_t longest = 0;
  const auto keep_longest = [&longest](std::size_t length) {
    longest = length > longest ? length : longest;
  };
  for (const letter_entry& l : a.letters) {
    keep_longest(longest_word_of(l.word, l.also));
  }
  for (const word_entry& d : a.digits) {
    keep_longest(longest_word_of(d.word, d.also));
  }
  keep_longest(longest_word_of(a.capital.word, a.capital.also));
  keep_longest(longest_word_of(a.small.word, a.small.also));
  keep_longest(longest_word_in(a.code_point_word));
  keep_longest(longest_word_in(a.byte_word));
  for (const name_entry& n : a.names) {
    keep_longest(longest_word_of(n.name, n.also));
  }
  return longest;
}

// The rule for a hyphen inside a word, X-ray's: it stands right after the
// word's first letter, and in typed text a hyphen after that letter alone
// belongs to the word. The letter in lower case, the same for every word
// that holds a hyphen; 0 where none does, or where a word holds one
// elsewhere, which no decoder reads.
constexpr char hyphen_letter(const alphabet& a) {
  char letter = 0;
  bool fits = true;
  const auto check_word = [&letter, &fits](std::string_view word) {
    const std::size_t hyphen = word.find('-');
    if (hyphen == std::string_view::npos) {
      return;
    }
    const char first = word[0] >= 'A' && word[0] <= 'Z'
                           ? static_cast<char>(word[0] | 0x20)
                           : word[0];
    fits = fits && hyphen == 1 && word.find('-', 2) == std::string_view::npos &&
           (letter == 0 || letter == first);
    letter = first;
  };
  for (const letter_entry& l : a.letters) {
    check_word(l.word);
    for_each_other(l.also, check_word);
  }
  return fits ? letter : '\0';
}

// The alphabet of that id, or nullptr.
constexpr const alphabet* find_alphabet(std::string_view id) {
  for (const alphabet* a : alphabets::all) {
    if (a->id == id) {
      return a;
    }
  }
  return nullptr;
}

}  // namespace radiospell

#endif
