// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "radiospell/spell.hpp"

#include <bit>
#include <cstdint>
#include <cstring>

#include "output_check.hpp"
#include "spelled_rows.hpp"
#include "window_scan.hpp"

namespace radiospell {
namespace {

// Input is taken 64 bytes a window. A window with few letters, as in binary
// data, is cheaper spelled letter by letter with the bytes between them
// copied whole; a window of text is cheaper spelled byte by byte.
constexpr int few_letters = 24;

// A whole row is stored for every byte, reaching past the text it ends.
static_assert(sizeof(row) <= spell_slack);

char* put_row(char* out, char byte) {
  const row& r = row_of(byte);
  std::memcpy(out, &r, sizeof r);
  return out + r.length;
}

// Byte k of four bytes in the order they were in memory.
constexpr unsigned byte_of(std::uint32_t four, int k) {
  if constexpr (std::endian::native == std::endian::little) {
    return (four >> (8 * k)) & 0xFF;
  } else {
    return (four >> (8 * (3 - k))) & 0xFF;
  }
}

// Every byte gets its row. Four bytes a round, read with one load: where
// each row goes depends only on the lengths of the rows before it in the
// round, so the four stores need not wait for one another.
char* spell_each(const char* next, const char* end, char* out) {
  for (; end - next >= 4; next += 4) {
    std::uint32_t four;
    std::memcpy(&four, next, sizeof four);
    const row& a = rows[byte_of(four, 0)];
    const row& b = rows[byte_of(four, 1)];
    const row& c = rows[byte_of(four, 2)];
    const row& d = rows[byte_of(four, 3)];
    const std::size_t at_b = a.length;
    const std::size_t at_c = at_b + b.length;
    const std::size_t at_d = at_c + c.length;
    std::memcpy(out, &a, sizeof a);
    std::memcpy(out + at_b, &b, sizeof b);
    std::memcpy(out + at_c, &c, sizeof c);
    std::memcpy(out + at_d, &d, sizeof d);
    out += at_d + d.length;
  }
  for (; next != end; ++next) {
    out = put_row(out, *next);
  }
  return out;
}

// Only the letters get rows; the runs of other bytes between them are
// copied as they are.
char* spell_letters(const char* window_start, std::uint64_t letters,
                    char* out) {
  std::size_t from = 0;
  for (; letters != 0; letters &= letters - 1) {
    const auto at = static_cast<std::size_t>(std::countr_zero(letters));
    out = copy_run(window_start + from, at - from, out);
    out = put_row(out, window_start[at]);
    from = at + 1;
  }
  return copy_run(window_start + from, window - from, out);
}

}  // namespace

std::size_t spell_block(std::span<const char> in, std::span<char> out_buffer) {
  check_output("spell_block", out_buffer.size(), spelled_capacity(in.size()));
  char* const start = out_buffer.data();
  char* out = start;
  const char* next = in.data();
  const char* const end = next + in.size();
  for (; static_cast<std::size_t>(end - next) >= window_reach; next += window) {
    const std::uint64_t letters = letters_in(next);
    out = std::popcount(letters) > few_letters
              ? spell_each(next, next + window, out)
              : spell_letters(next, letters, out);
  }
  return static_cast<std::size_t>(spell_each(next, end, out) - start);
}

std::size_t spell_block(std::span<const char> in, unchecked_output out) {
  return spell_block(in, {out.data, spelled_capacity(in.size())});
}

}  // namespace radiospell
