#ifndef RADIOSPELL_LETTER_SCAN_HPP
#define RADIOSPELL_LETTER_SCAN_HPP

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "radiospell/code_words.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// What the speller and the decoder share for taking input a window at a
// time: where the letters are, and copying the runs of bytes between them.
namespace radiospell {

inline constexpr std::size_t window = 64;

// A window is taken only with this many more bytes behind it, for the
// 16-byte reads past the window's last byte to stay inside the input.
inline constexpr std::size_t window_reach = window + 16;

// Bit k set where window_start[k] is a letter.
inline std::uint64_t letters_in(const char* window_start) {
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
inline char* copy_run(const char* from, std::size_t n, char* out) {
  std::memcpy(out, from, 16);
  for (std::size_t done = 16; done < n; done += 16) {
    std::memcpy(out + done, from + done, 16);
  }
  return out + n;
}

}  // namespace radiospell

#endif
