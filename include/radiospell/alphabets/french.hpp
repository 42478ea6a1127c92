// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_ALPHABETS_FRENCH_HPP
#define RADIOSPELL_ALPHABETS_FRENCH_HPP

#include <array>

#include "radiospell/alphabet_types.hpp"

// The French spelling alphabets: the one of France and the one the Office
// québécois de la langue française suggests. An accented letter is its
// base letter's word and the accent, as French speakers spell it.
namespace radiospell::alphabets {

// Holds the data of two French alphabets that share their digits and case words but have their own
// letters and names. A digit's value is its place in the array, so "zéro" has to stay first and
// "neuf" last. Each alphabet copies this array and the case words, but views its letters and names
// through spans, so those tables must come before it and last as long. An accented letter is a
// whole phrase in its table, not put together from parts: another word for the base letter gives
// none for the accented one. "Émile" is E, yet "Émile accent aigu" is not listed for É.
inline constexpr std::array<word_entry, 10> french_digits = {{
    {"zéro", ""},
    {"un", "une"},
    {"deux", ""},
    {"trois", ""},
    {"quatre", ""},
    {"cinq", ""},
    {"six", ""},
    {"sept", ""},
    {"huit", ""},
    {"neuf", ""},
}};

// for_each_other splits the second field at its comma, so "grand" and "grande" count as two single
// words. "grand" also stands inside "plus grand que", the other name of >, and "plus" alone is +.
// After "plus grand" only the third word settles the meaning: "plus grand Anatole" is + and a
// capital A, "plus grand que" is >.
inline constexpr word_entry french_capital = {"majuscule", "grand, grande"};
// "petit" has the same overlap, with "plus petit que" for <. "que" is no word by itself in these
// tables, and making it one would give that phrase a second reading. This entry has the same type
// as the capital one, so swapping the two in an alphabet would still compile and would turn the
// case of letters around.
inline constexpr word_entry french_small = {"minuscule", "petit, petite"};

// Words hold letters only, and no name may read as other words said one
// after the other: "point d'exclamation" is said "point exclamation", and
// with "point" and "virgule" taken, ";" is "point et virgule". "`" is not
// "accent grave", as Eugène accent grave is È, and "^" is "circonflexe".
inline constexpr name_entry french_names[] = {
    {' ', "espace", ""},
    {'\t', "tabulation", "tab"},
    {'\n', "à la ligne", "nouvelle ligne, saut de ligne"},
    {'\r', "retour chariot", ""},
    {'!', "point exclamation", ""},
    {'"', "guillemet", "guillemets, guillemet droit"},
    {'#', "dièse", "croisillon"},
    {'$', "dollar", ""},
    {'%', "pour cent", "pourcent"},
    {'&', "esperluette", "et commercial"},
    {'\'', "apostrophe", ""},
    {'(', "parenthèse ouvrante", ""},
    {')', "parenthèse fermante", ""},
    {'*', "astérisque", "étoile"},
    {'+', "plus", ""},
    {',', "virgule", ""},
    {'-', "tiret", "moins"},
    {'.', "point", ""},
    {'/', "barre oblique", "slash"},
    {':', "deux points", ""},
    {';', "point et virgule", ""},
    {'<', "inférieur à", "plus petit que"},
    {'=', "égal", "égale"},
    {'>', "supérieur à", "plus grand que"},
    {'?', "point interrogation", ""},
    {'@', "arobase", "arobas, a commercial"},
    {'[', "crochet ouvrant", ""},
    {'\\', "barre oblique inverse", "antislash"},
    {']', "crochet fermant", ""},
    {'^', "circonflexe", ""},
    {'_', "tiret bas", "soulignement, trait de soulignement"},
    {'`', "apostrophe inversée", ""},
    {'{', "accolade ouvrante", ""},
    {'|', "barre verticale", ""},
    {'}', "accolade fermante", ""},
    {'~', "tilde", ""},
};

// Québec's names where they differ: "carré" for #, "arobas" for @ and
// "trait de soulignement" for _, as the Office recommends.
inline constexpr name_entry quebec_names[] = {
    {' ', "espace", ""},
    {'\t', "tabulation", "tab"},
    {'\n', "à la ligne", "nouvelle ligne, saut de ligne"},
    {'\r', "retour chariot", ""},
    {'!', "point exclamation", ""},
    {'"', "guillemet", "guillemets, guillemet droit"},
    {'#', "carré", "dièse, croisillon"},
    {'$', "dollar", ""},
    {'%', "pour cent", "pourcent"},
    {'&', "esperluette", "et commercial"},
    {'\'', "apostrophe", ""},
    {'(', "parenthèse ouvrante", ""},
    {')', "parenthèse fermante", ""},
    {'*', "astérisque", "étoile"},
    {'+', "plus", ""},
    {',', "virgule", ""},
    {'-', "tiret", "moins"},
    {'.', "point", ""},
    {'/', "barre oblique", "trait oblique"},
    {':', "deux points", ""},
    {';', "point et virgule", ""},
    {'<', "inférieur à", "plus petit que"},
    {'=', "égal", "égale"},
    {'>', "supérieur à", "plus grand que"},
    {'?', "point interrogation", ""},
    {'@', "arobas", "a commercial, arobase"},
    {'[', "crochet ouvrant", ""},
    {'\\', "barre oblique inverse", "antislash"},
    {']', "crochet fermant", ""},
    {'^', "circonflexe", ""},
    {'_', "trait de soulignement", "soulignement, tiret bas"},
    {'`', "apostrophe inversée", ""},
    {'{', "accolade ouvrante", ""},
    {'|', "barre verticale", ""},
    {'}', "accolade fermante", ""},
    {'~', "tilde", ""},
};

// The list of the French PTT, with the names of the Vallardi list where
// it differs.
inline constexpr letter_entry fr_letters[] = {
    {"A", "Anatole", ""},
    {"À", "Anatole accent grave", ""},
    {"Â", "Anatole accent circonflexe", ""},
    {"Æ", "Anatole Eugène liés", ""},
    {"B", "Berthe", ""},
    {"C", "Célestin", "Célestine, Camille"},
    {"Ç", "Célestin cédille", "Célestine cédille"},
    {"D", "Désiré", "Désirée"},
    {"E", "Eugène", "Émile"},
    {"É", "Eugène accent aigu", ""},
    {"È", "Eugène accent grave", ""},
    {"Ê", "Eugène accent circonflexe", ""},
    {"Ë", "Eugène tréma", ""},
    {"F", "François", ""},
    {"G", "Gaston", ""},
    {"H", "Henri", ""},
    {"I", "Irma", ""},
    {"Î", "Irma accent circonflexe", ""},
    {"Ï", "Irma tréma", ""},
    {"J", "Joseph", "Jean"},
    {"K", "Kléber", "Klébert"},
    {"L", "Louis", ""},
    {"M", "Marcel", "Marie"},
    {"N", "Nicolas", ""},
    {"O", "Oscar", ""},
    {"Ô", "Oscar accent circonflexe", ""},
    {"Œ", "Oscar Eugène liés", ""},
    {"P", "Pierre", ""},
    {"Q", "Quintal", "Quentin"},
    {"R", "Raoul", ""},
    {"S", "Suzanne", "Susanne"},
    {"T", "Thérèse", ""},
    {"U", "Ursule", ""},
    {"Ù", "Ursule accent grave", ""},
    {"Û", "Ursule accent circonflexe", ""},
    {"Ü", "Ursule tréma", ""},
    {"V", "Victor", ""},
    {"W", "William", ""},
    {"X", "Xavier", ""},
    {"Y", "Yvonne", ""},
    {"Ÿ", "Yvonne tréma", ""},
    {"Z", "Zoé", ""},
};

// The Office's list.
inline constexpr letter_entry fr_ca_letters[] = {
    {"A", "Alice", ""},
    {"À", "Alice accent grave", ""},
    {"Â", "Alice accent circonflexe", ""},
    {"Æ", "Alice Édouard liés", ""},
    {"B", "Berthe", ""},
    {"C", "Charles", ""},
    {"Ç", "Charles cédille", ""},
    {"D", "David", ""},
    {"E", "Édouard", ""},
    {"É", "Édouard accent aigu", ""},
    {"È", "Édouard accent grave", ""},
    {"Ê", "Édouard accent circonflexe", ""},
    {"Ë", "Édouard tréma", ""},
    {"F", "François", ""},
    {"G", "Georges", ""},
    {"H", "Henri", ""},
    {"I", "Isabelle", ""},
    {"Î", "Isabelle accent circonflexe", ""},
    {"Ï", "Isabelle tréma", ""},
    {"J", "Jacques", ""},
    {"K", "Kilo", ""},
    {"L", "Louis", ""},
    {"M", "Marie", ""},
    {"N", "Nicolas", ""},
    {"O", "Olivier", ""},
    {"Ô", "Olivier accent circonflexe", ""},
    {"Œ", "Olivier Édouard liés", ""},
    {"P", "Pierre", ""},
    {"Q", "Québec", ""},
    {"R", "Robert", ""},
    {"S", "Samuel", ""},
    {"T", "Thomas", ""},
    {"U", "Ursule", ""},
    {"Ù", "Ursule accent grave", ""},
    {"Û", "Ursule accent circonflexe", ""},
    {"Ü", "Ursule tréma", ""},
    {"V", "Victor", ""},
    {"W", "William", ""},
    {"X", "Xavier", ""},
    {"Y", "Yvonne", ""},
    {"Ÿ", "Yvonne tréma", ""},
    {"Z", "Zoé", ""},
};

// The values go to the fields by position, read along each row: id, language, name, letters,
// digits, capital, small, the word for a code point, the word for a byte, names. Several
// neighbours share a type, so a wrong order can compile unnoticed. No word in the letter table
// holds a hyphen, so hyphen_letter gives 0 for this alphabet. longest_word gives 13, from
// "interrogation": it measures single words, not the whole of "point interrogation", and counts
// bytes, so an accented letter such as é adds 2.
inline constexpr alphabet fr = {
    "fr",           "fr",         "French (France)", fr_letters, french_digits,
    french_capital, french_small, "unicode",         "byte",     french_names,
};

// Differs from the alphabet of France in its id, language, name, letters and character names; a
// change to the shared digits or case words reaches both. find_alphabet compares ids exactly, so
// "fr-ca" does not match "fr-CA". In its letters "Édouard" alone is E although it begins with É,
// which is "Édouard accent aigu". The letters have no other words, so "Célestin" is not known here
// for C, while some names differ only in which word is said first: @ is "arobas" here and
// "arobase" in France, and each table lists the other's word as well.
inline constexpr alphabet fr_ca = {
    "fr-CA",       "fr-CA",       "French (Québec, OQLF)",
    fr_ca_letters, french_digits, french_capital,
    french_small,  "unicode",     "byte",
    quebec_names,
};

}  // namespace radiospell::alphabets

#endif
