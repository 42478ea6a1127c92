// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_ALPHABETS_GERMAN_HPP
#define RADIOSPELL_ALPHABETS_GERMAN_HPP

#include <array>

#include "radiospell/alphabet_types.hpp"

// The German spelling alphabets: DIN 5009 as of 2022 and as it was before,
// the Austrian ÖNORM A 1081 and the Swiss table. They share their digits,
// case words and names.
namespace radiospell::alphabets {

// Zwo for 2, as DIN 5009 has it; Fünef and Neuen are radio usage.
inline constexpr std::array<word_entry, 10> german_digits = {{
    {"Null", ""},
    {"Eins", ""},
    {"Zwo", "Zwei"},
    {"Drei", ""},
    {"Vier", ""},
    {"Fünf", "Fünef"},
    {"Sechs", ""},
    {"Sieben", ""},
    {"Acht", ""},
    {"Neun", "Neuen"},
}};

// Austria and Switzerland say Zwei.
inline constexpr std::array<word_entry, 10> southern_german_digits = {{
    {"Null", ""},
    {"Eins", ""},
    {"Zwei", "Zwo"},
    {"Drei", ""},
    {"Vier", ""},
    {"Fünf", "Fünef"},
    {"Sechs", ""},
    {"Sieben", ""},
    {"Acht", ""},
    {"Neun", "Neuen"},
}};

inline constexpr word_entry german_capital = {"groß", "großes, Großbuchstabe"};
inline constexpr word_entry german_small = {"klein", "kleines, Kleinbuchstabe"};

// No name here is two others said one after the other ("Klammer" alone
// is nothing), so that the spoken form reads back one way only.
inline constexpr name_entry german_names[] = {
    {' ', "Leerzeichen", "Leerschlag, Leerstelle"},
    {'\t', "Tabulator", "Tab"},
    {'\n', "neue Zeile", "Zeilenumbruch, Zeilenvorschub"},
    {'\r', "Wagenrücklauf", ""},
    {'!', "Ausrufezeichen", "Ausrufungszeichen"},
    {'"', "Anführungszeichen", "doppeltes Anführungszeichen, Gänsefüßchen"},
    {'#', "Raute", "Rautezeichen, Doppelkreuz"},
    {'$', "Dollar", "Dollarzeichen"},
    {'%', "Prozent", "Prozentzeichen"},
    {'&', "kaufmännisches Und", "Und Zeichen"},
    {'\'', "Apostroph", "Hochkomma"},
    {'(', "Klammer auf", "runde Klammer auf"},
    {')', "Klammer zu", "runde Klammer zu"},
    {'*', "Stern", "Sternchen"},
    {'+', "Plus", ""},
    {',', "Komma", ""},
    {'-', "Minus", "Bindestrich, Strich"},
    {'.', "Punkt", ""},
    {'/', "Schrägstrich", ""},
    {':', "Doppelpunkt", ""},
    {';', "Semikolon", "Strichpunkt"},
    {'<', "kleiner als", ""},
    {'=', "gleich", "ist gleich, Gleichheitszeichen"},
    {'>', "größer als", ""},
    {'?', "Fragezeichen", ""},
    {'@', "ät", "Klammeraffe"},
    {'[', "eckige Klammer auf", ""},
    {'\\', "umgekehrter Schrägstrich", "Rückstrich"},
    {']', "eckige Klammer zu", ""},
    {'^', "Zirkumflex", "Dach"},
    {'_', "Unterstrich", ""},
    {'`', "Gravis", ""},
    {'{', "geschweifte Klammer auf", ""},
    {'|', "senkrechter Strich", ""},
    {'}', "geschweifte Klammer zu", ""},
    {'~', "Tilde", ""},
};

// DIN 5009:2022, with the names of its 2021 draft that the final text
// replaced.
inline constexpr letter_entry de_letters[] = {
    {"A", "Aachen", "Augsburg"},
    {"Ä", "Umlaut Aachen", ""},
    {"B", "Berlin", ""},
    {"C", "Chemnitz", "Cottbus"},
    {"D", "Düsseldorf", ""},
    {"E", "Essen", ""},
    {"F", "Frankfurt", ""},
    {"G", "Goslar", "Görlitz"},
    {"H", "Hamburg", "Hannover"},
    {"I", "Ingelheim", "Iserlohn"},
    {"J", "Jena", ""},
    {"K", "Köln", ""},
    {"L", "Leipzig", ""},
    {"M", "München", ""},
    {"N", "Nürnberg", ""},
    {"O", "Offenbach", "Oldenburg"},
    {"Ö", "Umlaut Offenbach", ""},
    {"P", "Potsdam", ""},
    {"Q", "Quickborn", ""},
    {"R", "Rostock", ""},
    {"S", "Salzwedel", "Stuttgart"},
    {"ẞ", "Eszett", "Eßzett, scharfes S"},
    {"T", "Tübingen", ""},
    {"U", "Unna", ""},
    {"Ü", "Umlaut Unna", ""},
    {"V", "Völklingen", ""},
    {"W", "Wuppertal", ""},
    {"X", "Xanten", ""},
    {"Y", "Ypsilon", ""},
    {"Z", "Zwickau", ""},
};

// DIN 5009 before 2022, with the names people kept from older lists and
// from radio (Siegfried, Zeppelin, Konrad, Ödipus, Übel).
inline constexpr letter_entry de_classic_letters[] = {
    {"A", "Anton", ""},
    {"Ä", "Ärger", ""},
    {"B", "Berta", ""},
    {"C", "Cäsar", ""},
    {"Ch", "Charlotte", ""},
    {"D", "Dora", ""},
    {"E", "Emil", ""},
    {"F", "Friedrich", ""},
    {"G", "Gustav", ""},
    {"H", "Heinrich", ""},
    {"I", "Ida", ""},
    {"J", "Julius", ""},
    {"K", "Kaufmann", "Konrad"},
    {"L", "Ludwig", ""},
    {"M", "Martha", ""},
    {"N", "Nordpol", ""},
    {"O", "Otto", ""},
    {"Ö", "Ökonom", "Ödipus"},
    {"P", "Paula", ""},
    {"Q", "Quelle", ""},
    {"R", "Richard", ""},
    {"S", "Samuel", "Siegfried"},
    {"Sch", "Schule", ""},
    {"ẞ", "Eszett", "Eßzett, scharfes S, scharf S"},
    {"T", "Theodor", ""},
    {"U", "Ulrich", ""},
    {"Ü", "Übermut", "Übel"},
    {"V", "Viktor", ""},
    {"W", "Wilhelm", ""},
    {"X", "Xanthippe", ""},
    {"Y", "Ypsilon", ""},
    {"Z", "Zacharias", "Zeppelin"},
};

// ÖNORM A 1081 as it stood when withdrawn, with the names of the Austrian
// table of 2023 that are known.
inline constexpr letter_entry de_at_letters[] = {
    {"A", "Anton", ""},
    {"Ä", "Ärger", ""},
    {"B", "Berta", ""},
    {"C", "Cäsar", ""},
    {"Ch", "Christine", "Charlotte"},
    {"D", "Dora", "David"},
    {"E", "Emil", ""},
    {"F", "Friedrich", "Felix"},
    {"G", "Gustav", ""},
    {"H", "Heinrich", ""},
    {"I", "Ida", ""},
    {"J", "Julius", "Johann"},
    {"K", "Konrad", ""},
    {"L", "Ludwig", ""},
    {"M", "Martha", ""},
    {"N", "Nordpol", "Norbert"},
    {"O", "Otto", ""},
    {"Ö", "Österreich", ""},
    {"P", "Paula", ""},
    {"Q", "Quelle", ""},
    {"R", "Richard", "Rosa"},
    {"S", "Siegfried", "Sarah"},
    {"Sch", "Schule", ""},
    {"ẞ", "scharfes S", "Eszett, Eßzett"},
    {"T", "Theodor", ""},
    {"U", "Ulrich", ""},
    {"Ü", "Übel", ""},
    {"V", "Viktor", ""},
    {"W", "Wilhelm", ""},
    {"X", "Xaver", ""},
    {"Y", "Ypsilon", ""},
    {"Z", "Zürich", "Zeppelin, Zita"},
};

// The Swiss table, with Duden's names where they differ. Swiss writing
// has ss for ß; the letter is still said, for German text.
inline constexpr letter_entry de_ch_letters[] = {
    {"A", "Anna", ""},
    {"Ä", "Äsch", "Ärger"},
    {"B", "Berta", ""},
    {"C", "Cäsar", "Charly"},
    {"Ch", "Chiasso", "Charlotte"},
    {"D", "Daniel", ""},
    {"E", "Emil", ""},
    {"F", "Friedrich", ""},
    {"G", "Gustav", ""},
    {"H", "Heinrich", ""},
    {"I", "Ida", ""},
    {"J", "Jakob", ""},
    {"K", "Kaiser", ""},
    {"L", "Leopold", ""},
    {"M", "Marie", ""},
    {"N", "Niklaus", ""},
    {"O", "Otto", ""},
    {"Ö", "Örlikon", "Ökonom"},
    {"P", "Peter", ""},
    {"Q", "Quasi", "Quelle"},
    {"R", "Rosa", ""},
    {"S", "Sophie", ""},
    {"ẞ", "Eszett", "Eßzett, scharfes S"},
    {"T", "Theodor", ""},
    {"U", "Ulrich", ""},
    {"Ü", "Übermut", ""},
    {"V", "Viktor", ""},
    {"W", "Wilhelm", ""},
    {"X", "Xaver", ""},
    {"Y", "Yverdon", ""},
    {"Z", "Zürich", ""},
};

inline constexpr alphabet de = {
    "de",         "de",          "German (DIN 5009:2022)",
    de_letters,   german_digits, german_capital,
    german_small, "unicode",     "byte",
    german_names,
};

inline constexpr alphabet de_classic = {
    "de-classic",       "de",          "German (DIN 5009 before 2022)",
    de_classic_letters, german_digits, german_capital,
    german_small,       "unicode",     "byte",
    german_names,
};

inline constexpr alphabet de_at = {
    "de-AT",
    "de-AT",
    "Austrian German (ÖNORM A 1081)",
    de_at_letters,
    southern_german_digits,
    german_capital,
    german_small,
    "unicode",
    "byte",
    german_names,
};

inline constexpr alphabet de_ch = {
    "de-CH",
    "de-CH",
    "Swiss German",
    de_ch_letters,
    southern_german_digits,
    german_capital,
    german_small,
    "unicode",
    "byte",
    german_names,
};

}  // namespace radiospell::alphabets

#endif
