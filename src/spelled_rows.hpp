// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_SPELLED_ROWS_HPP
#define RADIOSPELL_SPELLED_ROWS_HPP

#include <array>
#include <string_view>

#include "radiospell/alphabet.hpp"
#include "radiospell/code_words.hpp"

namespace radiospell {

// What one byte value becomes, padded to 16 bytes so that the speller
// stores a whole row at once and the decoder checks a whole word with one
// comparison.
struct alignas(16) row {
  char bytes[15];
  unsigned char length;
};

// The speller's and the exact decoder's fast paths take a letter as one
// byte, the rest of its word as at most 14 more with its space, and every
// letter of either case as a word's first byte.
constexpr bool letters_fit_rows(const alphabet& a) {
  if (a.letters.size() != 26) {
    return false;
  }
  for (std::size_t i = 0; i < a.letters.size(); ++i) {
    const letter_entry& l = a.letters[i];
    if (l.letters.size() != 1 || l.letters[0] != static_cast<char>('A' + i) ||
        l.word.empty() || l.word[0] != l.letters[0] ||
        l.word.size() + 1 > sizeof row::bytes) {
      return false;
    }
  }
  return true;
}
static_assert(letters_fit_rows(alphabets::icao));

// Each letter becomes itself, the rest of its word in lower case and a
// space; every other byte itself.
constexpr std::array<row, 256> make_rows(const alphabet& a) {
  std::array<row, 256> table{};
  for (int c = 0; c < 256; ++c) {
    row& r = table[static_cast<std::size_t>(c)];
    r.bytes[r.length++] = static_cast<char>(c);
    if (is_ascii_letter(c)) {
      const std::string_view word = a.letters[(c & 0x5F) - 'A'].word;
      for (const char w : word.substr(1)) {
        r.bytes[r.length++] = is_ascii_letter(static_cast<unsigned char>(w))
                                  ? static_cast<char>(w | 0x20)
                                  : w;
      }
      r.bytes[r.length++] = ' ';
    }
  }
  return table;
}

constexpr std::array<row, 256> rows = make_rows(alphabets::icao);

// A loop, not std::ranges::max, which emscripten's libc++ lacks.
constexpr std::size_t longest_row() {
  std::size_t longest = 0;
  for (const row& r : rows) {
    longest = r.length > longest ? r.length : longest;
  }
  return longest;
}

static_assert(longest_row() == max_spelled_length);

// The exact decoder finds X-ray's r after a hyphen after its letter.
inline constexpr char x_ray_letter = hyphen_letter(alphabets::icao);
static_assert(x_ray_letter != 0, "the hyphen stands after a word's letter");

inline const row& row_of(char byte) {
  return rows[static_cast<unsigned char>(byte)];
}

}  // namespace radiospell

#endif
