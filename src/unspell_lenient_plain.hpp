// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_UNSPELL_LENIENT_PLAIN_HPP
#define RADIOSPELL_UNSPELL_LENIENT_PLAIN_HPP

#include <string_view>

#include "radiospell/unspell.hpp"
#include "typed_words_plain.hpp"

namespace radiospell {

// Typed text decoded the obvious way, the whole text cut into words, runs
// of blanks and other bytes first, and each decided by its neighbours,
// with the phrases of an alphabet's written-out lists: the reference the
// streaming decoder is checked against.
unspelled unspell_lenient_plain(std::string_view typed,
                                const reference::reference_alphabet& alphabet =
                                    reference::icao_reference());

}  // namespace radiospell

#endif
