// Spells the fuzzer's bytes cut into pieces at boundaries drawn from the
// same bytes, and checks that the joined output is exactly what the plain
// byte-at-a-time loop makes of the whole; also asks the table about
// arbitrary ints.
//
// Input: byte 0 picks how many cuts to make; the next bytes, two per cut,
// give the cut points; the next four are an int for code_word_tail; the
// rest is the text.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.hpp"
#include "radiospell/code_words.hpp"
#include "radiospell/spell.hpp"
#include "spell_plain.hpp"

namespace {

void check(bool ok) {
  if (!ok) {
    std::abort();
  }
}

void check_table(int value) {
  const char* tail = radiospell::code_word_tail(value);
  check(tail != nullptr);
  const std::size_t length = std::strlen(tail);
  if (radiospell::is_ascii_letter(value)) {
    check(length >= 3 && length <= 7);
    check(tail == radiospell::code_word_tail(value ^ 0x20));
  } else {
    check(length == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::uint16_t> cuts = take_cuts(input);
  std::vector<std::size_t> points(cuts.begin(), cuts.end());

  const std::string_view four = take(input, 4);
  std::int32_t value = 0;
  std::memcpy(&value, four.data(), four.size());
  check_table(value);

  const std::string_view text = input;
  for (std::size_t& point : points) {
    point = text.empty() ? 0 : point % (text.size() + 1);
  }
  points.push_back(0);
  points.push_back(text.size());
  std::sort(points.begin(), points.end());

  // Each piece gets a buffer of exactly the stated capacity, so that a
  // store past it is caught by AddressSanitizer.
  std::string joined;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const std::string_view piece =
        text.substr(points[i], points[i + 1] - points[i]);
    std::vector<char> out(radiospell::spelled_capacity(piece.size()));
    joined.append(out.data(), radiospell::spell_block(piece, out));
  }
  const std::string expected = radiospell::spell_plain(text);
  check(joined == expected);
  check(radiospell::spell(text) == expected);
  return 0;
}
