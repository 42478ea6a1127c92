// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_WINDOW_MASKS_HPP
#define RADIOSPELL_WINDOW_MASKS_HPP

#include <array>
#include <cstddef>
#include <cstdint>

#include "radiospell/code_words.hpp"
#include "window_scan.hpp"

// The kinds of byte that the lenient decoder's fast path tells apart, for
// a window of bytes at once: bit k of each mask stands for byte k.
namespace radiospell {

struct byte_masks {
  std::uint64_t letters;     // ASCII letters
  std::uint64_t blanks;      // spaces and tabs
  std::uint64_t separators;  // commas and hyphens
  std::uint64_t commas;
  std::uint64_t high;  // bytes of 0x80 or more, or the leads alone
  std::uint64_t line_ends;
};

// The first bytes of the sequences that the lenient decoder reads as
// blanks or dashes, C2 and E2, differ in one bit: with it set, both are
// the one byte looked for.
inline constexpr char sequence_lead = '\xE2';
inline constexpr char sequence_lead_fold = 0x20;

// The bit of each mask that a byte sets, for the portable loop.
enum mask_bit : unsigned char {
  letter_bit = 1,
  blank_bit = 2,
  separator_bit = 4,
  high_bit = 8,
  line_end_bit = 16,
  comma_bit = 32,
};

constexpr unsigned char mask_bits_of(int c) {
  if (is_ascii_letter(c)) {
    return letter_bit;
  }
  if (c == ' ' || c == '\t') {
    return blank_bit;
  }
  if (c == ',') {
    return separator_bit | comma_bit;
  }
  if (c == '-') {
    return separator_bit;
  }
  if (c == '\n') {
    return line_end_bit;
  }
  return c >= 0x80 ? high_bit : 0;
}

constexpr std::array<unsigned char, 256> make_mask_bits() {
  std::array<unsigned char, 256> bits{};
  for (int c = 0; c < 256; ++c) {
    bits[static_cast<std::size_t>(c)] = mask_bits_of(c);
  }
  return bits;
}

inline constexpr std::array<unsigned char, 256> mask_bits = make_mask_bits();

// The letters and the spaces of a window: where they are all its bytes,
// as in most of radiospell's output, they are all its masks. With
// `high_letters`, bytes of 0x80 or more count as letters.
template <bool high_letters = false>
inline byte_masks letters_and_spaces_in(const char* window_start) {
  std::uint64_t letters = 0;
  std::uint64_t spaces = 0;
#if defined(RADIOSPELL_SSE2)
  // As letters_in: (byte | 0x20) - 'a' below 26, compared signed.
  const __m128i lower = _mm_set1_epi8(0x20);
  const __m128i move = _mm_set1_epi8(static_cast<char>(0x80 - 0x61));
  const __m128i limit = _mm_set1_epi8(static_cast<char>(-128 + 26));
  for (std::size_t k = 0; k < window; k += 16) {
    const __m128i b =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(window_start + k));
    const __m128i moved = _mm_add_epi8(_mm_or_si128(b, lower), move);
    __m128i letter = _mm_cmpgt_epi8(limit, moved);
    if constexpr (high_letters) {
      letter = _mm_or_si128(letter, b);  // movemask reads bit 7 alone
    }
    letters |= static_cast<std::uint64_t>(
                   static_cast<std::uint32_t>(_mm_movemask_epi8(letter)))
               << k;
    spaces |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(
                  _mm_movemask_epi8(_mm_cmpeq_epi8(b, _mm_set1_epi8(' ')))))
              << k;
  }
#else
  for (std::size_t k = 0; k < window; ++k) {
    const auto c = static_cast<unsigned char>(window_start[k]);
    letters |= std::uint64_t{is_ascii_letter(c) || (high_letters && c >= 0x80)}
               << k;
    spaces |= std::uint64_t{c == ' '} << k;
  }
#endif
  return {letters, spaces, 0, 0, 0, 0};
}

// Adds the masks of the other kinds, and the tabs to the blanks; the line
// ends only `with_line_ends`. With `leads_alone`, the high mask holds only
// the bytes that may begin a sequence, for a caller that needs no other.
template <bool with_line_ends = true, bool leads_alone = false>
inline void add_other_masks(const char* window_start, byte_masks& m) {
#if defined(RADIOSPELL_SSE2)
  const auto bits_of = [](__m128i same) {
    return static_cast<std::uint64_t>(
        static_cast<std::uint32_t>(_mm_movemask_epi8(same)));
  };
  for (std::size_t k = 0; k < window; k += 16) {
    const __m128i b =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(window_start + k));
    m.blanks |= bits_of(_mm_cmpeq_epi8(b, _mm_set1_epi8('\t'))) << k;
    const __m128i commas = _mm_cmpeq_epi8(b, _mm_set1_epi8(','));
    m.commas |= bits_of(commas) << k;
    m.separators |=
        bits_of(_mm_or_si128(commas, _mm_cmpeq_epi8(b, _mm_set1_epi8('-'))))
        << k;
    if constexpr (leads_alone) {
      const __m128i folded = _mm_or_si128(b, _mm_set1_epi8(sequence_lead_fold));
      m.high |= bits_of(_mm_cmpeq_epi8(folded, _mm_set1_epi8(sequence_lead)))
                << k;
    } else {
      m.high |= bits_of(b) << k;
    }
    if constexpr (with_line_ends) {
      m.line_ends |= bits_of(_mm_cmpeq_epi8(b, _mm_set1_epi8('\n'))) << k;
    }
  }
#else
  for (std::size_t k = 0; k < window; ++k) {
    const unsigned bits =
        mask_bits[static_cast<unsigned char>(window_start[k])];
    const auto set = [k, bits](std::uint64_t& mask, unsigned bit) {
      mask |= std::uint64_t{(bits & bit) != 0} << k;
    };
    set(m.blanks, blank_bit);
    set(m.separators, separator_bit);
    set(m.commas, comma_bit);
    if constexpr (leads_alone) {
      const bool lead = static_cast<char>(window_start[k] |
                                          sequence_lead_fold) == sequence_lead;
      m.high |= std::uint64_t{lead} << k;
    } else {
      set(m.high, high_bit);
    }
    if constexpr (with_line_ends) {
      set(m.line_ends, line_end_bit);
    }
  }
#endif
}

// The masks of the `window` bytes at `window_start`; with
// `high_letters`, bytes of 0x80 or more are letters too, and high. Without
// `with_line_ends`, no line end is found, for a caller that counts them
// another way.
template <bool high_letters = false, bool with_line_ends = true>
inline byte_masks masks_of(const char* window_start) {
  byte_masks m = letters_and_spaces_in<high_letters>(window_start);
  if ((m.letters | m.blanks) != ~std::uint64_t{0}) {
    add_other_masks<with_line_ends>(window_start, m);
  }
  return m;
}

// The bits from `from` up to, not including, `to`: 0 <= from <= to <= 64.
constexpr std::uint64_t bits_between(unsigned from, unsigned to) {
  const std::uint64_t below_to =
      to >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
  const std::uint64_t below_from =
      from >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << from) - 1;
  return below_to & ~below_from;
}

}  // namespace radiospell

#endif
