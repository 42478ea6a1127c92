// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_SPELL_PLAIN_HPP
#define RADIOSPELL_SPELL_PLAIN_HPP

#include <string>
#include <string_view>

namespace radiospell {

// The spelling done the obvious way, a byte at a time through the code
// words written out in reference_words.hpp: the reference every faster
// path is checked against.
std::string spell_plain(std::string_view text);

}  // namespace radiospell

#endif
