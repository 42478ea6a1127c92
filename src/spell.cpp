#include "radiospell/spell.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "radiospell/code_words.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Input is taken 64 bytes a window. A window with few letters, as in binary
// data, is cheaper spelled letter by letter with the bytes between them
// copied whole; a window of text is cheaper spelled byte by byte.
constexpr std::size_t window = 64;
constexpr int few_letters = 24;

char* put_row(char* out, char byte) {
  const row& r = rows[static_cast<unsigned char>(byte)];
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

// Bit k set where window_start[k] is a letter.
std::uint64_t letters_in(const char* window_start) {
  std::uint64_t letters = 0;
#if defined(__SSE2__)
  // (byte | 0x20) - 'a' below 26, as a signed comparison after moving the
  // range down to start at -128.
  const __m128i fold = _mm_set1_epi8(0x20);
  const __m128i move = _mm_set1_epi8(static_cast<char>(0x80 - 0x61));
  const __m128i limit = _mm_set1_epi8(static_cast<char>(-128 + 26));
  for (std::size_t k = 0; k < window; k += 16) {
    const __m128i bytes =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(window_start + k));
    const __m128i moved = _mm_add_epi8(_mm_or_si128(bytes, fold), move);
    const auto bits = static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_cmpgt_epi8(limit, moved)));
    letters |= std::uint64_t{bits} << k;
  }
#else
  for (std::size_t k = 0; k < window; ++k) {
    const bool letter =
        is_ascii_letter(static_cast<unsigned char>(window_start[k]));
    letters |= std::uint64_t{letter} << k;
  }
#endif
  return letters;
}

// Copies n bytes, 16 a store. The first store is made even when n is 0, so
// that the short runs between letters cost no branch; the stores may reach
// 16 bytes past n, and the reads as far past from + n.
char* copy_run(const char* from, std::size_t n, char* out) {
  std::memcpy(out, from, 16);
  for (std::size_t done = 16; done < n; done += 16) {
    std::memcpy(out + done, from + done, 16);
  }
  return out + n;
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
  assert(out_buffer.size() >= spelled_capacity(in.size()));
  char* const start = out_buffer.data();
  char* out = start;
  const char* next = in.data();
  const char* const end = next + in.size();
  // A window is taken only with 16 more bytes behind it, for the reads of
  // copy_run to stay inside the input.
  for (; static_cast<std::size_t>(end - next) >= window + 16; next += window) {
    const std::uint64_t letters = letters_in(next);
    out = std::popcount(letters) > few_letters
              ? spell_each(next, next + window, out)
              : spell_letters(next, letters, out);
  }
  return static_cast<std::size_t>(spell_each(next, end, out) - start);
}

std::size_t spell_block(std::span<const char> in, char* out) {
  return spell_block(in, {out, spelled_capacity(in.size())});
}

}  // namespace radiospell
