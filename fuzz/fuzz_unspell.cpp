// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// Decodes the fuzzer's bytes cut into pieces at boundaries drawn from the
// same bytes, and checks the joined output and any fault, its message too,
// against the whole text decoded at once and against the plain
// byte-at-a-time loop with its own list of code words; checks
// that accepted text is what radiospell makes of its decoding; and checks
// that the same bytes, spelled and cut the same way, decode to themselves.
//
// Input: byte 0 picks how many cuts to make; the next bytes, two per cut,
// give the cut points; the rest is the text.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "block_harness.hpp"
#include "fuzz_input.hpp"
#include "radiospell/spell.hpp"
#include "radiospell/unspell.hpp"
#include "spell_plain.hpp"
#include "unspell_plain.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::size_t> per_mille = take_per_mille_cuts(input);
  const std::string_view text = input;
  using namespace radiospell::harness;

  const radiospell::unspelled expected = radiospell::unspell_plain(text);
  const radiospell::unspelled whole = radiospell::unspell(text);
  const radiospell::unspelled cut =
      unspell_in_blocks(text, per_mille_cuts(text.size(), per_mille));
  // A word cut by a block's end is reported as soon as it is seen wrong,
  // and quoted as far as it was read.
  check(same_result(whole, expected, quote::may_be_cut));
  check(same_result(cut, expected, quote::may_be_cut));
  if (!expected.fault) {
    check(radiospell::spell_plain(expected.text) == text);
  }

  const std::string spelled = radiospell::spell_plain(text);
  const radiospell::unspelled back =
      unspell_in_blocks(spelled, per_mille_cuts(spelled.size(), per_mille));
  check(!back.fault && back.text == text);
  return 0;
}
