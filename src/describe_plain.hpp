// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_DESCRIBE_PLAIN_HPP
#define RADIOSPELL_DESCRIBE_PLAIN_HPP

#include <string>

#include "radiospell/unspell.hpp"
#include "typed_words_plain.hpp"

namespace radiospell {

// The message for a fault made the obvious way, its hint found by the edit
// distance to every word of the alphabet's written-out lists: the
// reference describe() is checked against.
std::string describe_plain(const unspell_fault& fault,
                           const reference::reference_alphabet& alphabet =
                               reference::icao_reference());

}  // namespace radiospell

#endif
