// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_REFERENCE_WORDS_HPP
#define RADIOSPELL_REFERENCE_WORDS_HPP

#include <cstddef>
#include <string_view>

// The words the references check the library against, written out here
// and nowhere else: a reference made from the library's own tables would
// agree with any fault in them.
namespace radiospell::reference {

// A to Z, as radiospell writes them after a capital.
inline constexpr std::string_view code_words[26] = {
    "Alpha",  "Bravo",   "Charlie", "Delta",  "Echo",   "Foxtrot", "Golf",
    "Hotel",  "India",   "Juliet",  "Kilo",   "Lima",   "Mike",    "November",
    "Oscar",  "Papa",    "Quebec",  "Romeo",  "Sierra", "Tango",   "Uniform",
    "Victor", "Whiskey", "X-ray",   "Yankee", "Zulu",
};

// A word typed text may hold, and the byte it stands for: an uppercase
// letter, a digit or another character.
struct word_for {
  // cppcheck-suppress unusedStructMember
  std::string_view word;
  // cppcheck-suppress unusedStructMember
  char stands_for;
};

// The published spellings of four code words.
inline constexpr word_for letter_variants[] = {
    {"Alfa", 'A'},
    {"Juliett", 'J'},
    {"Xray", 'X'},
    {"Whisky", 'W'},
};

// The digits as they are said, 0 to 9.
inline constexpr std::string_view spoken_digits[10] = {
    "Zero", "One", "Two",   "Tree", "Fower",
    "Fife", "Six", "Seven", "Ait",  "Niner",
};

// The digits as English writes them where they are said otherwise, and the
// maritime figure words.
inline constexpr word_for digit_variants[] = {
    {"Three", '3'},      {"Four", '4'},      {"Five", '5'},
    {"Eight", '8'},      {"Nine", '9'},      {"Nadazero", '0'},
    {"Unaone", '1'},     {"Bissotwo", '2'},  {"Terrathree", '3'},
    {"Kartefour", '4'},  {"Pantafive", '5'}, {"Soxisix", '6'},
    {"Setteseven", '7'}, {"Oktoeight", '8'}, {"Novenine", '9'},
};

// The words that say the case of the letter's word after them; the first
// of each case is what the spoken form says.
struct case_word {
  // cppcheck-suppress unusedStructMember
  std::string_view word;
  // cppcheck-suppress unusedStructMember
  bool capital;
};
inline constexpr case_word case_words[] = {
    {"capital", true},    {"cap", true},    {"upper", true},
    {"uppercase", true},  {"small", false}, {"lower", false},
    {"lowercase", false},
};

// The case words that may take this second word, with blanks between, and
// mean the same: "upper case", "lower case".
inline constexpr std::string_view case_takers[] = {"upper", "lower"};
inline constexpr std::string_view case_second = "case";

// The words said before a character's code point in hex ("unicode E9")
// and before a byte's value in hex ("byte FF"), and the most digits each
// takes.
inline constexpr std::string_view unicode_word = "unicode";
inline constexpr std::string_view byte_word = "byte";
inline constexpr std::size_t code_point_digits = 6;
inline constexpr std::size_t byte_digits = 2;

// The names of the characters, of one word or two; the first name of each
// character is what the spoken form says.
struct name {
  // cppcheck-suppress unusedStructMember
  char character;
  // cppcheck-suppress unusedStructMember
  std::string_view first;
  // cppcheck-suppress unusedStructMember
  std::string_view second;  // "" for a name of one word
};
inline constexpr name names[] = {
    {' ', "space", ""},
    {'\t', "tab", ""},
    {'\n', "new", "line"},
    {'\r', "carriage", "return"},
    {'!', "exclamation", "mark"},
    {'!', "exclamation", "point"},
    {'"', "double", "quote"},
    {'#', "hash", ""},
    {'$', "dollar", ""},
    {'%', "percent", ""},
    {'&', "ampersand", ""},
    {'\'', "apostrophe", ""},
    {'\'', "single", "quote"},
    {'(', "open", "parenthesis"},
    {')', "close", "parenthesis"},
    {'*', "asterisk", ""},
    {'*', "star", ""},
    {'+', "plus", ""},
    {',', "comma", ""},
    {'-', "dash", ""},
    {'-', "hyphen", ""},
    {'-', "minus", ""},
    {'.', "dot", ""},
    {'.', "period", ""},
    {'.', "full", "stop"},
    {'/', "slash", ""},
    {'/', "forward", "slash"},
    {':', "colon", ""},
    {';', "semicolon", ""},
    {'<', "less", "than"},
    {'=', "equals", ""},
    {'>', "greater", "than"},
    {'?', "question", "mark"},
    {'@', "at", ""},
    {'@', "at", "sign"},
    {'[', "open", "bracket"},
    {'\\', "backslash", ""},
    {']', "close", "bracket"},
    {'^', "caret", ""},
    {'_', "underscore", ""},
    {'`', "backtick", ""},
    {'{', "open", "brace"},
    {'|', "vertical", "bar"},
    {'}', "close", "brace"},
    {'~', "tilde", ""},
};

// The blanks of more than one byte that typed text may hold between words,
// and its dashes, which count as a hyphen there. The byte-order mark is a
// blank only at the very start.
inline constexpr std::string_view long_blanks[] = {
    "\xC2\xA0",      // no-break space
    "\xE2\x80\xAF",  // narrow no-break space
    "\xE2\x80\x8B",  // zero-width space
};
inline constexpr std::string_view long_dashes[] = {
    "\xE2\x80\x93",  // en dash
    "\xE2\x80\x94",  // em dash
};
inline constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// The most bytes of blanks that wait to see whether a word follows, and
// the longest word typed text may hold (exclamation, parenthesis).
inline constexpr std::size_t held_blanks = 64;
inline constexpr std::size_t longest_word = 11;

// Whether c is one of the 52 ASCII letters.
constexpr bool is_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The code word of a letter of either case, as written after a capital.
constexpr std::string_view code_word_of(char letter) {
  return code_words[(letter >= 'a' ? letter - 'a' : letter - 'A')];
}

}  // namespace radiospell::reference

#endif
