// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_SPELL_HPP
#define RADIOSPELL_SPELL_HPP

// Said first, before an older standard trips over std::span.
#if __cplusplus < 202002L
#error "radiospell needs C++20: compile with -std=c++20 or later"
#endif

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "radiospell/code_words.hpp"

namespace radiospell {

// spell_block stores whole table rows, so it may write scratch bytes up to
// this far past the end of what it returns.
inline constexpr std::size_t spell_slack = 16;

// The longest block whose spelled capacity a std::size_t can hold: about
// 477 MB where std::size_t has 32 bits.
inline constexpr std::size_t max_spell_block =
    (SIZE_MAX - spell_slack) / max_spelled_length;

// The room spell_block needs to spell n bytes. For n above max_spell_block
// the room cannot be counted in a std::size_t, and the result is SIZE_MAX:
// no buffer is that large, so a size checked against it never passes.
constexpr std::size_t spelled_capacity(std::size_t n) {
  return n > max_spell_block ? SIZE_MAX : n * max_spelled_length + spell_slack;
}

// Spells `in` into `out` and returns the length of the spelled text, which
// starts at out[0]. `out` needs room for spelled_capacity(in.size()) bytes,
// checked on every call: a smaller `out` ends the program with a message
// on standard error (std::abort), before a byte is written. The text itself
// takes at most
// in.size() * max_spelled_length of them, and the stores may reach into the
// spell_slack bytes after it. Each ASCII letter becomes itself, the tail of
// its code word and a space; every other byte is copied. No state is kept
// between calls, so a stream cut into blocks anywhere spells the same as the
// whole.
std::size_t spell_block(std::span<const char> in, std::span<char> out);

// An array as the output is checked as a span of its size.
template <std::size_t n>
std::size_t spell_block(std::span<const char> in, char (&out)[n]) {
  return spell_block(in, std::span<char>(out));
}

// A pointer as the output, the form of 1.0, whose size cannot be checked:
// `out` must have room for spelled_capacity(in.size()) bytes. A pointer
// converts to it, but an array does not, so that arrays take the form above.
struct unchecked_output {
  char* data;
  // cppcheck-suppress noExplicitConstructor
  unchecked_output(char* out) : data(out) {}  // NOLINT(*-explicit-*)
};
[[deprecated("pass the output as a std::span<char>")]] std::size_t spell_block(
    std::span<const char> in, unchecked_output out);

// The spelled form of a whole text. Throws std::length_error, as std::string
// does, when the spelled text would be too long to hold.
std::string spell(std::string_view text);

}  // namespace radiospell

#endif
