// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// Spells the fuzzer's bytes cut into pieces at boundaries drawn from the
// same bytes, and checks that the joined output is exactly what the plain
// byte-at-a-time loop makes of the whole; also asks the table about
// arbitrary ints, against the reference's code words.
//
// Input: byte 0 picks how many cuts to make; the next bytes, two per cut,
// give the cut points (in per mille of the text's length); the next four
// are an int for code_word_tail; the rest is the text.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "block_harness.hpp"
#include "fuzz_input.hpp"
#include "radiospell/code_words.hpp"
#include "radiospell/spell.hpp"
#include "reference_words.hpp"
#include "spell_plain.hpp"

namespace {

void check_table(int value) {
  const char* tail = radiospell::code_word_tail(value);
  check(tail != nullptr);
  const bool letter =
      (value >= 'A' && value <= 'Z') || (value >= 'a' && value <= 'z');
  check(radiospell::is_ascii_letter(value) == letter);
  if (letter) {
    check(tail == radiospell::reference::code_word_of(static_cast<char>(value))
                      .substr(1));
  } else {
    check(*tail == '\0');
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::size_t> per_mille = take_per_mille_cuts(input);

  const std::string_view four = take(input, 4);
  std::int32_t value = 0;
  std::memcpy(&value, four.data(), four.size());
  check_table(value);

  const std::string_view text = input;
  const std::string joined = radiospell::harness::spell_in_blocks(
      text, radiospell::harness::per_mille_cuts(text.size(), per_mille));
  const std::string expected = radiospell::spell_plain(text);
  check(joined == expected);
  check(radiospell::spell(text) == expected);
  return 0;
}
