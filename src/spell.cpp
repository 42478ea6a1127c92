#include "radiospell/spell.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "radiospell/code_words.hpp"

namespace radiospell {
namespace {

// What one byte value becomes, padded to 16 bytes so that the loop stores a
// whole row at once and then moves on by its length.
struct alignas(16) row {
  char bytes[15];
  unsigned char length;
};

constexpr std::array<row, 256> make_rows() {
  std::array<row, 256> table{};
  for (int c = 0; c < 256; ++c) {
    row& r = table[static_cast<std::size_t>(c)];
    r.bytes[r.length++] = static_cast<char>(c);
    if (is_ascii_letter(c)) {
      for (const char* tail = code_word_tail(c); *tail != '\0'; ++tail) {
        r.bytes[r.length++] = *tail;
      }
      r.bytes[r.length++] = ' ';
    }
  }
  return table;
}

constexpr std::array<row, 256> rows = make_rows();

static_assert(std::ranges::max(rows, {}, &row::length).length ==
              max_spelled_length);
static_assert(sizeof(row) <= spell_slack);

// Byte k of four bytes in the order they were in memory.
constexpr unsigned byte_of(std::uint32_t four, int k) {
  if constexpr (std::endian::native == std::endian::little) {
    return (four >> (8 * k)) & 0xFF;
  } else {
    return (four >> (8 * (3 - k))) & 0xFF;
  }
}

}  // namespace

std::size_t spell_block(std::span<const char> in, char* out) {
  char* const start = out;
  const char* next = in.data();
  const char* const end = next + in.size();
  // Four bytes a round, read with one load. Where each row goes depends only
  // on the lengths of the rows before it in the round, so the four stores
  // need not wait for one another.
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
    const row& r = rows[static_cast<unsigned char>(*next)];
    std::memcpy(out, &r, sizeof r);
    out += r.length;
  }
  return static_cast<std::size_t>(out - start);
}

}  // namespace radiospell
