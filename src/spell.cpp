#include <radiospell/code_words.hpp>
#include <radiospell/spell.hpp>

#include <algorithm>
#include <array>
#include <cstring>

namespace radiospell {
namespace {

// What one byte value becomes, padded to 16 bytes so that the loop stores a
// whole row at once and then moves on by its length.
struct alignas(16) row {
  char bytes[15];
  unsigned char length;
};

constexpr std::array<row, 256> make_rows() {
  std::array<row, 256> rows{};
  for (int c = 0; c < 256; ++c) {
    row& r = rows[static_cast<std::size_t>(c)];
    r.bytes[r.length++] = static_cast<char>(c);
    if (is_ascii_letter(c)) {
      for (const char* tail = code_word_tail(c); *tail != '\0'; ++tail) {
        r.bytes[r.length++] = *tail;
      }
      r.bytes[r.length++] = ' ';
    }
  }
  return rows;
}

constexpr std::array<row, 256> rows = make_rows();

static_assert(std::ranges::max(rows, {}, &row::length).length ==
              max_spelled_length);
static_assert(sizeof(row) <= spell_slack);

}  // namespace

std::size_t spell_block(std::span<const char> in, char* out) {
  char* const start = out;
  for (const char c : in) {
    const row& r = rows[static_cast<unsigned char>(c)];
    std::memcpy(out, &r, sizeof r);
    out += r.length;
  }
  return static_cast<std::size_t>(out - start);
}

}  // namespace radiospell
