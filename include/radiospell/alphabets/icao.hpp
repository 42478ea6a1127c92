// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_ALPHABETS_ICAO_HPP
#define RADIOSPELL_ALPHABETS_ICAO_HPP

#include "radiospell/alphabet_types.hpp"

// The radiotelephony alphabet of ICAO and the ITU: the default, and the
// words that every other alphabet takes as well.
namespace radiospell::alphabets {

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
    "ICAO radiotelephony alphabet",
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

}  // namespace radiospell::alphabets

#endif
