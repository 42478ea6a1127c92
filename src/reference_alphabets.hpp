// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_REFERENCE_ALPHABETS_HPP
#define RADIOSPELL_REFERENCE_ALPHABETS_HPP

#include <span>
#include <string_view>

// The words of every alphabet but ICAO's (which reference_words.hpp
// holds), written out here from the documents that list them and nowhere
// else, for the references: a reference made from the library's own data
// would agree with any fault in it. Only what cannot be derived is
// written: the ASCII spellings and ICAO's words come from the references'
// own code.
namespace radiospell::reference {

// A phrase of one to three words, and what it stands for: a letter's
// capital form ("A", "Ä", "Ch"), a digit, or another character.
struct phrase_for {
  // cppcheck-suppress unusedStructMember
  std::string_view phrase;
  // cppcheck-suppress unusedStructMember
  std::string_view stands_for;
};

// An alphabet as its document lists it. Of the phrases that stand for the
// same thing, the first is what the spoken form says; the others are what
// people also say or type.
struct written_alphabet {
  // cppcheck-suppress unusedStructMember
  std::string_view id;
  // cppcheck-suppress unusedStructMember
  std::span<const phrase_for> letters;
  // cppcheck-suppress unusedStructMember
  std::span<const phrase_for> digits;
  // cppcheck-suppress unusedStructMember
  std::span<const std::string_view> capital;
  // cppcheck-suppress unusedStructMember
  std::span<const std::string_view> small;
  // cppcheck-suppress unusedStructMember
  std::span<const phrase_for> names;
};

// German, DIN 5009:2022.
inline constexpr phrase_for de_letters[] = {
    {"Aachen", "A"},
    {"Umlaut Aachen", "Ä"},
    {"Berlin", "B"},
    {"Chemnitz", "C"},
    {"Düsseldorf", "D"},
    {"Essen", "E"},
    {"Frankfurt", "F"},
    {"Goslar", "G"},
    {"Hamburg", "H"},
    {"Ingelheim", "I"},
    {"Jena", "J"},
    {"Köln", "K"},
    {"Leipzig", "L"},
    {"München", "M"},
    {"Nürnberg", "N"},
    {"Offenbach", "O"},
    {"Umlaut Offenbach", "Ö"},
    {"Potsdam", "P"},
    {"Quickborn", "Q"},
    {"Rostock", "R"},
    {"Salzwedel", "S"},
    {"Eszett", "ẞ"},
    {"Eßzett", "ẞ"},
    {"scharfes S", "ẞ"},
    {"Tübingen", "T"},
    {"Unna", "U"},
    {"Umlaut Unna", "Ü"},
    {"Völklingen", "V"},
    {"Wuppertal", "W"},
    {"Xanten", "X"},
    {"Ypsilon", "Y"},
    {"Zwickau", "Z"},
};
inline constexpr phrase_for de_digits[] = {
    {"Null", "0"},  {"Eins", "1"},   {"Zwo", "2"},  {"Zwei", "2"},
    {"Drei", "3"},  {"Vier", "4"},   {"Fünf", "5"}, {"Fünef", "5"},
    {"Sechs", "6"}, {"Sieben", "7"}, {"Acht", "8"}, {"Neun", "9"},
};
inline constexpr std::string_view de_capital[] = {"groß", "gross",
                                                  "Großbuchstabe"};
inline constexpr std::string_view de_small[] = {"klein", "Kleinbuchstabe"};
inline constexpr phrase_for de_names[] = {
    {"Leerzeichen", " "},
    {"Punkt", "."},
    {"Komma", ","},
};

// In the library's order.
inline constexpr written_alphabet written_alphabets[] = {
    {"de", de_letters, de_digits, de_capital, de_small, de_names},
};

}  // namespace radiospell::reference

#endif
