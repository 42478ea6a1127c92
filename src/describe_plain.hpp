// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_DESCRIBE_PLAIN_HPP
#define RADIOSPELL_DESCRIBE_PLAIN_HPP

#include <string>

#include "radiospell/unspell.hpp"

namespace radiospell {

// The message for a fault made the obvious way, its hint found by the edit
// distance to every word of reference_words.hpp: the reference describe()
// is checked against.
std::string describe_plain(const unspell_fault& fault);

}  // namespace radiospell

#endif
