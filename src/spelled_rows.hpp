#ifndef RADIOSPELL_SPELLED_ROWS_HPP
#define RADIOSPELL_SPELLED_ROWS_HPP

#include <array>

#include "radiospell/code_words.hpp"

namespace radiospell {

// What one byte value becomes, padded to 16 bytes so that the speller
// stores a whole row at once and the decoder checks a whole word with one
// comparison.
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

// A loop, not std::ranges::max, which emscripten's libc++ lacks.
constexpr std::size_t longest_row() {
  std::size_t longest = 0;
  for (const row& r : rows) {
    longest = r.length > longest ? r.length : longest;
  }
  return longest;
}

static_assert(longest_row() == max_spelled_length);

inline const row& row_of(char byte) {
  return rows[static_cast<unsigned char>(byte)];
}

}  // namespace radiospell

#endif
