// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_WINDOW_SCAN_HPP
#define RADIOSPELL_WINDOW_SCAN_HPP

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "radiospell/code_words.hpp"
#include "spelled_rows.hpp"

// RADIOSPELL_PORTABLE (a CMake option) builds the portable loops on a
// machine with SSE2 too, so that they are tested where the tests run fast.
#if defined(__SSE2__) && !defined(RADIOSPELL_PORTABLE)
#define RADIOSPELL_SSE2 1
#include <emmintrin.h>
#endif

// What the speller and the decoder do with many bytes at once, taking input
// a window at a time: where the letters (or other bytes) are, copying the
// runs of bytes between them, and checking words against their rows. Each
// has its SSE2 form and, beside it, the portable loop that machines
// without SSE2 run.
namespace radiospell {

inline constexpr std::size_t window = 64;

// A window is taken only with this many more bytes behind it, for the
// 16-byte reads past the window's last byte to stay inside the input.
inline constexpr std::size_t window_reach = window + 16;

// Bit k set where window_start[k] is a letter.
inline std::uint64_t letters_in(const char* window_start) {
  std::uint64_t letters = 0;
#if defined(RADIOSPELL_SSE2)
  // (byte | 0x20) - 'a' below 26, as a signed comparison after moving the
  // range down to start at -128.
  const __m128i lower = _mm_set1_epi8(0x20);
  const __m128i move = _mm_set1_epi8(static_cast<char>(0x80 - 0x61));
  const __m128i limit = _mm_set1_epi8(static_cast<char>(-128 + 26));
  for (std::size_t k = 0; k < window; k += 16) {
    const __m128i bytes =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(window_start + k));
    const __m128i moved = _mm_add_epi8(_mm_or_si128(bytes, lower), move);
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
inline char* copy_run(const char* from, std::size_t n, char* out) {
  std::memcpy(out, from, 16);
  for (std::size_t done = 16; done < n; done += 16) {
    std::memcpy(out + done, from + done, 16);
  }
  return out + n;
}

// Whether the bytes at `at` begin with the word of row `r`: one 16-byte
// comparison where SSE2 is at hand. Needs 16 bytes readable at `at`.
inline bool word_at(const char* at, const row& r) {
#if defined(RADIOSPELL_SSE2)
  const __m128i found = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i wanted = _mm_load_si128(reinterpret_cast<const __m128i*>(&r));
  const auto same =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(found, wanted)));
  const unsigned word = (1U << r.length) - 1;
  return (same & word) == word;
#else
  return std::memcmp(at, r.bytes, r.length) == 0;
#endif
}

// Bit k set where window_start[k] is `byte`, or with fold 0x20, either case
// of the letter `byte`.
inline std::uint64_t bytes_in(const char* window_start, char byte,
                              char fold = 0) {
  std::uint64_t found = 0;
#if defined(RADIOSPELL_SSE2)
  const __m128i wanted = _mm_set1_epi8(byte);
  const __m128i folded = _mm_set1_epi8(fold);
  for (std::size_t k = 0; k < window; k += 16) {
    const __m128i bytes =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(window_start + k));
    const auto bits = static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(bytes, folded), wanted)));
    found |= std::uint64_t{bits} << k;
  }
#else
  for (std::size_t k = 0; k < window; ++k) {
    const bool same = static_cast<char>(window_start[k] | fold) == byte;
    found |= std::uint64_t{same} << k;
  }
#endif
  return found;
}

// How many of the bytes from `from` up to `to` are `byte`: where SSE2 is
// at hand, counted 16 at a time in byte lanes, up to 255 in each, and
// then summed.
inline std::size_t count_of(const char* from, const char* to, char byte) {
  std::size_t count = 0;
#if defined(RADIOSPELL_SSE2)
  const __m128i wanted = _mm_set1_epi8(byte);
  constexpr std::ptrdiff_t most_in_lanes = std::ptrdiff_t{255} * 16;
  while (to - from >= 16) {
    const char* const stop =
        from + std::min((to - from) & ~std::ptrdiff_t{15}, most_in_lanes);
    __m128i counts = _mm_setzero_si128();
    for (; from != stop; from += 16) {
      const __m128i bytes =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
      counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(bytes, wanted));
    }
    const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
    count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::size_t>(
                 _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
  }
#endif
  for (; from != to; ++from) {
    count += *from == byte ? 1 : 0;
  }
  return count;
}

// The bytes of each row that a word must match, the others zero: with a
// row, they check a byte and what follows it in one comparison.
struct alignas(16) care_row {
  unsigned char bytes[16];
};

constexpr std::array<care_row, 256> make_cares() {
  std::array<care_row, 256> table{};
  for (std::size_t c = 0; c < 256; ++c) {
    for (std::size_t k = 0; k < rows[c].length; ++k) {
      table[c].bytes[k] = 0xFF;
    }
  }
  return table;
}

inline constexpr std::array<care_row, 256> cares = make_cares();

// Checks many bytes against their rows and says at the end whether all
// matched, with no branch on the way: the bytes that differ where they
// count are gathered, not tested one by one.
class row_checker {
 public:
  // Needs 16 bytes readable at `at`, which holds `c`.
  void check(const char* at, char c) {
    const auto byte = static_cast<unsigned char>(c);
#if defined(RADIOSPELL_SSE2)
    const __m128i found = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i wanted =
        _mm_load_si128(reinterpret_cast<const __m128i*>(&rows[byte]));
    const __m128i care =
        _mm_load_si128(reinterpret_cast<const __m128i*>(&cares[byte]));
    differ_ = _mm_or_si128(differ_,
                           _mm_and_si128(_mm_xor_si128(found, wanted), care));
#else
    // Two halves of 16 bytes, the row taken whole with its length byte,
    // which the care bytes leave out.
    const auto* row_bytes = reinterpret_cast<const char*>(&rows[byte]);
    for (std::size_t half = 0; half < 16; half += 8) {
      std::uint64_t found, wanted, care;
      std::memcpy(&found, at + half, 8);
      std::memcpy(&wanted, row_bytes + half, 8);
      std::memcpy(&care, cares[byte].bytes + half, 8);
      differ_ |= (found ^ wanted) & care;
    }
#endif
  }

  [[nodiscard]] bool all_matched() const {
#if defined(RADIOSPELL_SSE2)
    return _mm_movemask_epi8(_mm_cmpeq_epi8(differ_, _mm_setzero_si128())) ==
           0xFFFF;
#else
    return differ_ == 0;
#endif
  }

 private:
#if defined(RADIOSPELL_SSE2)
  __m128i differ_ = _mm_setzero_si128();
#else
  std::uint64_t differ_ = 0;
#endif
};

}  // namespace radiospell

#endif
