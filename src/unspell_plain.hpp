// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_UNSPELL_PLAIN_HPP
#define RADIOSPELL_UNSPELL_PLAIN_HPP

#include <string_view>

#include "radiospell/unspell.hpp"

namespace radiospell {

// The decoding done the obvious way, a byte at a time through the code
// words written out in reference_words.hpp and with its own count of
// lines: the reference every faster path is checked against.
unspelled unspell_plain(std::string_view spelled);

}  // namespace radiospell

#endif
