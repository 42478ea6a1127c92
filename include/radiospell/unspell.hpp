#ifndef RADIOSPELL_UNSPELL_HPP
#define RADIOSPELL_UNSPELL_HPP

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "radiospell/spell.hpp"

namespace radiospell {

// Where spelled text stopped being spelled text, and what stood there.
struct unspell_fault {
  std::uint64_t offset;  // of the word's first byte in the input, from 0
  std::uint64_t line;    // from 1
  std::uint64_t column;  // from 1, counted in bytes
  // The bytes found from the word's letter on: as many as the code word
  // has, fewer where the input holds fewer, and none after a space.
  char found[max_spelled_length];
  std::size_t found_length;
  bool cut_short;  // the input ended before the word could
};

// A fault told as one NUL-terminated line of printable ASCII, such as
//   line 3, column 7: "Alfa " is not a code word; expected "Alpha "
// Bytes outside printable ASCII, the quote and the backslash are written
// as \xHH. It needs no memory from the heap, so a program can report a
// fault whatever state it is in.
struct fault_description {
  char text[160];
};

fault_description describe(const unspell_fault& fault);

// What unspell_block carries from one block to the next.
struct unspell_state {
  std::uint64_t offset = 0;      // of the next block's first byte
  std::uint64_t line = 1;        // the line the next block starts in
  std::uint64_t line_start = 0;  // the offset where that line began
  // The start of a word that the last block ended inside, checked as far
  // as it goes: at most max_spelled_length - 1 bytes.
  char pending[max_spelled_length - 1] = {};
  std::size_t pending_length = 0;
  // Set once input is found that radiospell cannot have written; from then
  // on nothing more is decoded.
  std::optional<unspell_fault> fault;
};

// unspell_block stores 16 bytes at a time, so it may write scratch bytes up
// to this far past the end of what it returns.
inline constexpr std::size_t unspell_slack = 16;

// The room unspell_block needs for a block of n bytes: the decoded text is
// never longer than the block. For n above SIZE_MAX - unspell_slack the
// result is SIZE_MAX, which no buffer reaches.
constexpr std::size_t unspelled_capacity(std::size_t n) {
  return n > SIZE_MAX - unspell_slack ? SIZE_MAX : n + unspell_slack;
}

// Decodes the next block of a stream that radiospell spelled into `out`,
// which needs room for unspelled_capacity(in.size()) bytes (checked in
// debug builds), and returns the length of the decoded text, which starts
// at out[0]. Every code word followed by its space, exactly as radiospell
// writes it ("Alpha ", "x-ray "), becomes its first letter; every other
// byte that is not a letter is copied. A word cut by the end of the block
// is held in `state` and finished by the next block. A letter that does not
// begin such a word sets state.fault: what came before that word is
// decoded, and nothing after it, in this call or any later one.
std::size_t unspell_block(std::span<const char> in, std::span<char> out,
                          unspell_state& state);

// Ends a stream: a word still held in `state` is cut short, and sets
// state.fault. Returns whether the whole stream was spelled text.
bool unspell_finish(unspell_state& state);

// A whole spelled text decoded: everything up to the first fault, and the
// fault, if any.
struct unspelled {
  std::string text;
  std::optional<unspell_fault> fault;
};

unspelled unspell(std::string_view spelled);

}  // namespace radiospell

#endif
