// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_ALPHABETS_APCO_HPP
#define RADIOSPELL_ALPHABETS_APCO_HPP

#include "radiospell/alphabet_types.hpp"
#include "radiospell/alphabets/icao.hpp"

// The US police alphabet that APCO defined from 1941 to 1974 and the LAPD
// still uses, with the words other forces say. It is English: the digits
// are plain English numbers, and the case words and names are ICAO's.
namespace radiospell::alphabets {

inline constexpr letter_entry apco_letters[] = {
    {"A", "Adam", ""},
    {"B", "Boy", "Baker"},
    {"C", "Charles", ""},
    {"D", "David", ""},
    {"E", "Edward", "Easy, Eddie"},
    {"F", "Frank", ""},
    {"G", "George", ""},
    {"H", "Henry", ""},
    {"I", "Ida", ""},
    {"J", "John", ""},
    {"K", "King", ""},
    {"L", "Lincoln", ""},
    {"M", "Mary", "Michael"},
    {"N", "Nora", "Nancy"},
    {"O", "Ocean", "Otto"},
    {"P", "Paul", "Peter"},
    {"Q", "Queen", ""},
    {"R", "Robert", ""},
    {"S", "Sam", "Susan"},
    {"T", "Tom", "Thomas"},
    {"U", "Union", ""},
    {"V", "Victor", ""},
    {"W", "William", ""},
    {"X", "X-ray", "Xray"},
    {"Y", "Young", "Yellow, Yesterday"},
    {"Z", "Zebra", ""},
};

inline constexpr alphabet apco = {
    "apco",
    "en-US",
    "US police (APCO)",
    apco_letters,
    {{
        {"Zero", ""},
        {"One", ""},
        {"Two", ""},
        {"Three", ""},
        {"Four", ""},
        {"Five", ""},
        {"Six", ""},
        {"Seven", ""},
        {"Eight", ""},
        {"Nine", ""},
    }},
    icao.capital,
    icao.small,
    "unicode",
    "byte",
    icao_names,
};

}  // namespace radiospell::alphabets

#endif
