// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_ALPHABETS_DUTCH_HPP
#define RADIOSPELL_ALPHABETS_DUTCH_HPP

#include "radiospell/alphabet_types.hpp"

// The Dutch telephone alphabet of the Netherlands, which has no official
// status, with the names other lists give. IJ is one letter, said as one.
namespace radiospell::alphabets {

inline constexpr letter_entry nl_letters[] = {
    {"A", "Anton", "Anna"},
    {"B", "Bernard", ""},
    {"C", "Cornelis", ""},
    {"D", "Dirk", ""},
    {"E", "Eduard", ""},
    {"F", "Ferdinand", ""},
    {"G", "Gerard", ""},
    {"H", "Hendrik", ""},
    {"I", "Izaak", "Isaak"},
    {"IJ", "IJmuiden", ""},
    {"J", "Jan", "Johannes"},
    {"K", "Karel", ""},
    {"L", "Lodewijk", "Leo"},
    {"M", "Marie", "Maria"},
    {"N", "Nico", ""},
    {"O", "Otto", ""},
    {"P", "Pieter", ""},
    {"Q", "Quotiënt", "Quirinus"},
    {"R", "Rudolf", "Richard"},
    {"S", "Simon", ""},
    {"T", "Teunis", "Theodoor, Tinus"},
    {"U", "Utrecht", ""},
    {"V", "Victor", ""},
    {"W", "Willem", ""},
    {"X", "Xantippe", ""},
    {"Y", "Ypsilon", ""},
    {"Z", "Zaandam", "Zacharias"},
};

// Names the 32 ASCII punctuation marks, space, tab, line feed and carriage return. Some names end
// in another one: "haakje openen" is ( but "vierkant haakje openen" is [, so the words in front
// decide which character is meant.
inline constexpr name_entry dutch_names[] = {
    {' ', "spatie", ""},
    {'\t', "tab", ""},
    {'\n', "nieuwe regel", "regeleinde"},
    {'\r', "wagenterugloop", ""},
    {'!', "uitroepteken", ""},
    {'"', "aanhalingsteken", "dubbel aanhalingsteken"},
    {'#', "hekje", ""},
    {'$', "dollar", "dollarteken"},
    {'%', "procent", ""},
    {'&', "ampersand", "en teken"},
    {'\'', "apostrof", ""},
    {'(', "haakje openen", ""},
    {')', "haakje sluiten", ""},
    {'*', "sterretje", "ster"},
    {'+', "plus", ""},
    {',', "komma", ""},
    {'-', "min", "minteken, streepje, koppelteken"},
    {'.', "punt", ""},
    {'/', "schuine streep", ""},
    {':', "dubbele punt", ""},
    {';', "puntkomma", ""},
    {'<', "kleiner dan", ""},
    {'=', "is gelijk aan", "gelijkteken"},
    {'>', "groter dan", ""},
    {'?', "vraagteken", ""},
    {'@', "apenstaartje", ""},
    {'[', "vierkant haakje openen", ""},
    {'\\', "backslash", "omgekeerde schuine streep"},
    {']', "vierkant haakje sluiten", ""},
    {'^', "dakje", ""},
    {'_', "liggend streepje", "laag streepje"},
    {'`', "accent grave", ""},
    {'{', "accolade openen", ""},
    {'|', "verticale streep", ""},
    {'}', "accolade sluiten", ""},
    {'~', "tilde", ""},
};

// The fields are filled by position, and a digit's place is its value, so "nul" must stay first.
// "kleine" is also the start of "kleine letter", while "letter" alone is no word here.
inline constexpr alphabet nl = {
    "nl",
    "nl",
    "Dutch",
    nl_letters,
    {{
        {"nul", ""},
        {"een", "één"},
        {"twee", ""},
        {"drie", ""},
        {"vier", ""},
        {"vijf", ""},
        {"zes", ""},
        {"zeven", ""},
        {"acht", ""},
        {"negen", ""},
    }},
    {"hoofdletter", "grote letter"},
    {"kleine letter", "kleine"},
    "unicode",
    "byte",
    dutch_names,
};

}  // namespace radiospell::alphabets

#endif
