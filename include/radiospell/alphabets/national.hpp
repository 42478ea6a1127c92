// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_ALPHABETS_NATIONAL_HPP
#define RADIOSPELL_ALPHABETS_NATIONAL_HPP

#include "radiospell/alphabet_types.hpp"
#include "radiospell/alphabets/apco.hpp"
#include "radiospell/alphabets/dutch.hpp"
#include "radiospell/alphabets/french.hpp"
#include "radiospell/alphabets/german.hpp"
#include "radiospell/alphabets/italian.hpp"
#include "radiospell/alphabets/russian.hpp"
#include "radiospell/alphabets/swedish.hpp"

// The alphabets of other languages and of other services, beside ICAO's.
namespace radiospell::alphabets {

inline constexpr const alphabet* national[] = {
    &de, &de_classic, &de_at, &de_ch, &fr, &fr_ca, &it, &nl, &sv, &ru, &apco,
};

}  // namespace radiospell::alphabets

#endif
