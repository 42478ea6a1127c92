// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_UTF8_CUT_HPP
#define RADIOSPELL_UTF8_CUT_HPP

#include <cstddef>
#include <string_view>

namespace radiospell {

// The length of the start of `block` that ends where a character ends: all
// of it, but for a UTF-8 lead byte at its end followed by fewer
// continuation bytes than the lead asks for. Those bytes wait for the rest
// of the stream, so that a text said in blocks is said as it is whole.
std::size_t whole_characters(std::string_view block);

}  // namespace radiospell

#endif
