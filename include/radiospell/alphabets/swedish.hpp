// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_ALPHABETS_SWEDISH_HPP
#define RADIOSPELL_ALPHABETS_SWEDISH_HPP

#include "radiospell/alphabet_types.hpp"

// The Swedish spelling alphabet of 1930 as revised in 1960, with Ü as the
// police say it.
namespace radiospell::alphabets {

// Holds the Swedish words for letters, digits and other characters, joined in one constant that
// the spoken form speaks from and the lenient decoder matches against. Letter words are written as
// they are said after a capital; after a small letter they are put in lower case, so Å is "versal
// Åke" and å is "gemen åke". Å, Ä, Ö and Ü have words of their own, not a base letter's word and
// an accent. Each takes two bytes in UTF-8, and lengths count bytes: "versal Östen" is 13 bytes
// over the 2 of Ö, which said_per_byte() rounds up to 7.
inline constexpr letter_entry sv_letters[] = {
    {"A", "Adam", ""},   {"B", "Bertil", ""},         {"C", "Cesar", "Caesar"},
    {"D", "David", ""},  {"E", "Erik", ""},           {"F", "Filip", ""},
    {"G", "Gustav", ""}, {"H", "Helge", "Harald"},    {"I", "Ivar", ""},
    {"J", "Johan", ""},  {"K", "Kalle", ""},          {"L", "Ludvig", ""},
    {"M", "Martin", ""}, {"N", "Niklas", ""},         {"O", "Olof", ""},
    {"P", "Petter", ""}, {"Q", "Qvintus", "Quintus"}, {"R", "Rudolf", ""},
    {"S", "Sigurd", ""}, {"T", "Tore", ""},           {"U", "Urban", ""},
    {"Ü", "Übel", ""},   {"V", "Viktor", ""},         {"W", "Wilhelm", ""},
    {"X", "Xerxes", ""}, {"Y", "Yngve", ""},          {"Z", "Zäta", ""},
    {"Å", "Åke", ""},    {"Ä", "Ärlig", ""},          {"Ö", "Östen", ""},
};

// The second string is what the spoken form says and the third what is also taken when typed, so
// "brädgård" decodes to # but is not said. The longest name, "vänster klammerparentes", is 23
// characters but 24 bytes, as ä takes two, and it sets max_said_length() for this alphabet.
inline constexpr name_entry swedish_names[] = {
    {' ', "mellanslag", ""},
    {'\t', "tabb", "tabulator"},
    {'\n', "ny rad", "radbrytning"},
    {'\r', "vagnretur", ""},
    {'!', "utropstecken", ""},
    {'"', "citattecken", ""},
    {'#', "fyrkant", "brädgård"},
    {'$', "dollartecken", "dollar"},
    {'%', "procent", "procenttecken"},
    {'&', "och tecken", "et tecken"},
    {'\'', "apostrof", ""},
    {'(', "vänster parentes", ""},
    {')', "höger parentes", ""},
    {'*', "asterisk", "stjärna"},
    {'+', "plus", ""},
    {',', "komma", ""},
    {'-', "bindestreck", "minus"},
    {'.', "punkt", ""},
    {'/', "snedstreck", ""},
    {':', "kolon", ""},
    {';', "semikolon", ""},
    {'<', "mindre än", ""},
    {'=', "lika med", "likhetstecken"},
    {'>', "större än", ""},
    {'?', "frågetecken", ""},
    {'@', "snabel a", ""},
    {'[', "vänster hakparentes", ""},
    {'\\', "bakstreck", ""},
    {']', "höger hakparentes", ""},
    {'^', "cirkumflex", ""},
    {'_', "understreck", ""},
    {'`', "grav accent", ""},
    {'{', "vänster klammerparentes", ""},
    {'|', "lodstreck", ""},
    {'}', "höger klammerparentes", ""},
    {'~', "tilde", ""},
};

// The digit words of radio and telephone; since 1960 Ett and Sju, which
// no other digit's word sounds like. The plain numbers are taken too.
inline constexpr alphabet sv = {
    "sv",
    "sv",
    "Swedish",
    sv_letters,
    {{
        {"Nolla", "Noll"},
        {"Ett", ""},
        {"Tvåa", "Två"},
        {"Trea", "Tre"},
        {"Fyra", ""},
        {"Femma", "Fem"},
        {"Sexa", "Sex"},
        {"Sju", ""},
        {"Åtta", ""},
        {"Nia", "Nio"},
    }},
    {"versal", "stor bokstav, stor"},
    {"gemen", "liten bokstav, liten"},
    "unicode",
    "byte",
    swedish_names,
};

}  // namespace radiospell::alphabets

#endif
