// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_LENIENT_PATHS_HPP
#define RADIOSPELL_LENIENT_PATHS_HPP

#include <cstddef>
#include <span>

#include "radiospell/unspell.hpp"

// For the tests: the lenient decoder with its fast path, as the library
// runs it, or the word machine alone, which the fast path must agree with
// byte for byte and fault for fault.
namespace radiospell {

enum class lenient_path { fast, word_machine };

// unspell_lenient_block by the path given.
std::size_t unspell_lenient_block_by(std::span<const char> in,
                                     std::span<char> out, lenient_state& state,
                                     lenient_path path);

}  // namespace radiospell

#endif
