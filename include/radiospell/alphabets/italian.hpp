// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_ALPHABETS_ITALIAN_HPP
#define RADIOSPELL_ALPHABETS_ITALIAN_HPP

#include "radiospell/alphabet_types.hpp"

// The Italian spelling alphabet of city names, with the letters' own names
// (acca, kappa, ics) that people say for the foreign letters. An accented
// letter is its base letter's word and the accent.
namespace radiospell::alphabets {

// Gives the Italian words that the spoken form says for each character of a text and that the
// lenient decoder reads back. The letter and name tables both feed the alphabet constant at the
// end, which serves both directions, so one edit changes what is said and what is accepted. The
// first word or phrase of an entry is the one said; the last string lists others that are only
// accepted, separated by commas. "Accentata" is taken for À, Ì, Ò and Ù, which have one accented
// form each here, but not for È and É, where it could mean either.
inline constexpr letter_entry it_letters[] = {
    {"A", "Ancona", ""},
    {"À", "Ancona accento grave", "Ancona accentata"},
    {"B", "Bologna", "Bari"},
    {"C", "Como", ""},
    {"D", "Domodossola", ""},
    {"E", "Empoli", ""},
    {"È", "Empoli accento grave", ""},
    {"É", "Empoli accento acuto", ""},
    {"F", "Firenze", ""},
    {"G", "Genova", ""},
    {"H", "Hotel", "acca"},
    {"I", "Imola", ""},
    {"Ì", "Imola accento grave", "Imola accentata"},
    {"J", "Jolly", "Jersey, i lunga"},
    {"K", "Kursaal", "kappa"},
    {"L", "Livorno", ""},
    {"M", "Milano", ""},
    {"N", "Napoli", ""},
    {"O", "Otranto", ""},
    {"Ò", "Otranto accento grave", "Otranto accentata"},
    {"P", "Palermo", ""},
    {"Q", "Quarto", "Quadro"},
    {"R", "Roma", ""},
    {"S", "Savona", ""},
    {"T", "Torino", ""},
    {"U", "Udine", ""},
    {"Ù", "Udine accento grave", "Udine accentata"},
    {"V", "Venezia", "Varese"},
    {"W", "Washington", "vu doppia, doppia vu"},
    {"X", "Xeres", "ics"},
    {"Y", "Yacht", "York, ipsilon, i greca"},
    {"Z", "Zara", "zeta"},
};

// "`" is "apice inverso", as "accento grave" follows a letter's word.
inline constexpr name_entry italian_names[] = {
    {' ', "spazio", ""},
    {'\t', "tabulazione", "tab"},
    {'\n', "a capo", "nuova riga"},
    {'\r', "ritorno carrello", ""},
    {'!', "punto esclamativo", ""},
    {'"', "virgolette", "doppi apici"},
    {'#', "cancelletto", ""},
    {'$', "dollaro", ""},
    {'%', "percento", "per cento"},
    {'&', "e commerciale", ""},
    {'\'', "apostrofo", ""},
    {'(', "parentesi aperta", ""},
    {')', "parentesi chiusa", ""},
    {'*', "asterisco", ""},
    {'+', "più", ""},
    {',', "virgola", ""},
    {'-', "trattino", "meno"},
    {'.', "punto", ""},
    {'/', "barra", ""},
    {':', "due punti", ""},
    {';', "punto e virgola", ""},
    {'<', "minore di", ""},
    {'=', "uguale", ""},
    {'>', "maggiore di", ""},
    {'?', "punto interrogativo", ""},
    {'@', "chiocciola", ""},
    {'[', "parentesi quadra aperta", ""},
    {'\\', "barra rovesciata", ""},
    {']', "parentesi quadra chiusa", ""},
    {'^', "accento circonflesso", ""},
    {'_', "trattino basso", ""},
    {'`', "apice inverso", ""},
    {'{', "parentesi graffa aperta", ""},
    {'|', "barra verticale", ""},
    {'}', "parentesi graffa chiusa", ""},
    {'~', "tilde", ""},
};

// A digit's place in the list is its value, as digit_words_of() reads digits[d] for d from 0 to 9,
// so the rows must stay in order. The most said for one byte is a name such as "parentesi quadra
// aperta", 23 bytes, against 21 for "maiuscola Domodossola"; anything longer raises
// max_said_length() for this alphabet.
inline constexpr alphabet it = {
    "it",
    "it",
    "Italian",
    it_letters,
    {{
        {"zero", ""},
        {"uno", ""},
        {"due", ""},
        {"tre", ""},
        {"quattro", ""},
        {"cinque", ""},
        {"sei", ""},
        {"sette", ""},
        {"otto", ""},
        {"nove", ""},
    }},
    {"maiuscola", "maiuscolo"},
    {"minuscola", "minuscolo"},
    "unicode",
    "byte",
    italian_names,
};

}  // namespace radiospell::alphabets

#endif
