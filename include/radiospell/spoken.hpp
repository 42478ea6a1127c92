#ifndef RADIOSPELL_SPOKEN_HPP
#define RADIOSPELL_SPOKEN_HPP

// Said first, before an older standard trips over std::span.
#if __cplusplus < 202002L
#error "radiospell needs C++20: compile with -std=c++20 or later"
#endif

#include <string>
#include <string_view>
#include <vector>

// What to say for each character of a text, so that the listener can
// write the text back exactly: a letter's code word with its case said,
// the digits as radiotelephony pronounces them, and a name for every other
// printable ASCII character and for the blanks and line ends. The lenient
// decoder takes all of it back, and the other names people say.
namespace radiospell {

// The words that say a letter's case, before its code word.
inline constexpr std::string_view capital_word = "capital";
inline constexpr std::string_view small_word = "small";

// The words said, with the value in upper-case hex after them, for a
// character that has no word of its own ("unicode E9" for U+00E9) and for
// a byte that is no part of UTF-8 ("byte FF").
inline constexpr std::string_view unicode_word = "unicode";
inline constexpr std::string_view byte_word = "byte";

// The digits 0 to 9 as they are said: Tree, Fower, Fife, Ait and Niner are
// the radiotelephony pronunciations.
inline constexpr std::string_view digit_words[10] = {
    "Zero", "One", "Two",   "Tree", "Fower",
    "Fife", "Six", "Seven", "Ait",  "Niner",
};

// A name of a character, of one word or of two (then said with a space
// between them). The first name of each character is the one the spoken
// form says; the others are what people also say, which the lenient
// decoder takes too.
struct character_name {
  char character;
  std::string_view first;
  std::string_view second;  // "" for a name of one word
};

inline constexpr character_name character_names[] = {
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

// What to say for one character of a text.
struct spoken_character {
  // The character as the text holds it: one byte, or the bytes of one
  // UTF-8 sequence.
  std::string_view text;
  // "capital" or "small" for a letter, said before its word; else "".
  std::string_view case_word;
  // The letter's code word as radiospell writes it ("Tango", "romeo"),
  // the digit's word, the character's name; or, for anything else (a
  // control character, a character outside ASCII), its code point in hex
  // without leading zeros ("unicode E9", "unicode 7"), or "byte FF" for a
  // byte that is no part of a UTF-8 sequence.
  std::string word;
};

// One entry for each character of `text`, in order.
std::vector<spoken_character> spoken_characters(std::string_view text);

// The spoken form on one line: each character's case word and word, the
// characters separated by ", ", as in "capital Tango, small romeo, Zero".
std::string spoken_line(std::string_view text);

}  // namespace radiospell

#endif
