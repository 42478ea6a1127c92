// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// Decodes the fuzzer's bytes leniently by the fast path and by the word
// machine alone, whole and cut into pieces at boundaries drawn from the
// same bytes, and checks that both give the same text and fault. The
// bytes are decoded as they are, and also read as a list of words: each
// byte below 0xA0 one of the alphabet's words, as a hint shows it, small
// or in capitals (letters beyond ASCII too), each byte from 0xA0 on what
// people put between words, so that random
// bytes make long runs of words that the fast path takes.
//
// Input: byte 0 picks the alphabet; byte 1 how many cuts to make; the
// next bytes, two per cut, give the cut points; the rest is the text.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "block_harness.hpp"
#include "fuzz_input.hpp"
#include "lenient_paths.hpp"
#include "radiospell/unspell.hpp"
#include "typed_words.hpp"

namespace {

using namespace radiospell;

// The same text and the same fault, where it is and as describe() tells
// it in the alphabet's words.
bool same_outcome(const unspelled& fast, const unspelled& expected,
                  const alphabet& a) {
  if (harness::result_of(fast, a) != harness::result_of(expected, a)) {
    return false;
  }
  return !fast.fault || (fast.fault->offset == expected.fault->offset &&
                         fast.fault->line == expected.fault->line &&
                         fast.fault->column == expected.fault->column &&
                         fast.fault->cut_short == expected.fault->cut_short &&
                         fast.fault->kind == expected.fault->kind);
}

void check_both_paths(std::string_view text, const alphabet& a,
                      const std::vector<std::size_t>& per_mille) {
  const harness::cut_points whole{0, text.size()};
  const harness::cut_points cut =
      harness::per_mille_cuts(text.size(), per_mille);
  const unspelled expected =
      harness::lenient_in_blocks_by(text, whole, a, lenient_path::word_machine);
  for (const harness::cut_points* cuts : {&whole, &cut}) {
    check(same_outcome(
        harness::lenient_in_blocks_by(text, *cuts, a, lenient_path::fast),
        expected, a));
  }
}

// A word with every letter small or capital, those beyond ASCII too.
std::string in_one_case(std::string_view word, bool small) {
  std::string cased;
  for (std::size_t i = 0; i < word.size();) {
    const std::size_t n = std::max<std::size_t>(
        1, utf8_length(static_cast<unsigned char>(word[i])));
    const char32_t c = code_point_at(word.data() + i, n);
    char bytes[4] = {};
    cased.append(
        bytes, put_code_point(small ? simple_lowercase(c) : simple_uppercase(c),
                              bytes));
    i += n;
  }
  return cased;
}

std::string as_words(std::string_view bytes, const word_list& t) {
  static constexpr std::string_view gaps[] = {
      " ", " ", " ",        ", ",   " - ",     "\n",  "  ",
      ",", ".", " . ",      "\t",   "--",      ", ,", "\r\n",
      "1", "-", "\xC2\xA0", "\xE9", "\xC3\xA4"};
  std::string text;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0xA0) {
      text += gaps[(b - 0xA0) % std::size(gaps)];
      continue;
    }
    const std::string_view word = t.words[b % t.word_count].spelling;
    const std::size_t form = b / t.word_count % 3;
    text += form == 0 ? std::string(word) : in_one_case(word, form == 1);
    text += ' ';
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view pick = take(input, 1);
  const alphabet& a =
      *alphabets::all[pick.empty() ? 0
                                   : static_cast<unsigned char>(pick[0]) %
                                         std::size(alphabets::all)];
  const std::vector<std::size_t> per_mille = take_per_mille_cuts(input);
  check_both_paths(input, a, per_mille);
  check_both_paths(as_words(input, word_tables_of(a)), a, per_mille);
  return 0;
}
