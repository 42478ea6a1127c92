#ifndef RADIOSPELL_SPELL_HPP
#define RADIOSPELL_SPELL_HPP

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace radiospell {

// The most bytes one input byte becomes: N, "ovember" and a space.
inline constexpr std::size_t max_spelled_length = 9;

// spell_block stores whole table rows, so it may write scratch bytes up to
// this far past the end of what it returns.
inline constexpr std::size_t spell_slack = 16;

// The room spell_block needs to spell n bytes.
constexpr std::size_t spelled_capacity(std::size_t n) {
  return n * max_spelled_length + spell_slack;
}

// Spells `in` into `out`, which must have room for
// spelled_capacity(in.size()) bytes, and returns the length of the spelled
// text. Each ASCII letter becomes itself, the tail of its code word and a
// space; every other byte is copied. No state is kept between calls, so a
// stream cut into blocks anywhere spells the same as the whole.
std::size_t spell_block(std::span<const char> in, char* out);

// The spelled form of a whole text.
std::string spell(std::string_view text);

}  // namespace radiospell

#endif
