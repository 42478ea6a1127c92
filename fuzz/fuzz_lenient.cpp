// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// Decodes the fuzzer's bytes as typed text cut into pieces at boundaries
// drawn from the same bytes, and checks the joined output and any fault,
// its message too, against the whole text decoded at once and against the
// plain decoder that cuts the whole text into words first, with its own
// lists of words; and checks that what radiospell makes of text without
// blanks decodes back to it, and so does the spoken form of the text,
// which must be the reference's.
//
// Input: byte 0 picks how many cuts to make; the next bytes, two per cut,
// give the cut points; the rest is the text.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "block_harness.hpp"
#include "fuzz_input.hpp"
#include "radiospell/spell.hpp"
#include "radiospell/spoken.hpp"
#include "radiospell/unspell.hpp"
#include "spell_plain.hpp"
#include "spoken_plain.hpp"
#include "unspell_lenient_plain.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::size_t> per_mille = take_per_mille_cuts(input);
  const std::string_view text = input;
  using namespace radiospell::harness;

  const radiospell::unspelled expected =
      radiospell::unspell_lenient_plain(text);
  check(same_result(radiospell::unspell_lenient(text), expected, quote::same));
  check(same_result(
      lenient_in_blocks(text, per_mille_cuts(text.size(), per_mille)), expected,
      quote::same));

  // Without what separates typed words (blanks, commas, hyphens, and the
  // bytes that begin UTF-8's blanks and dashes), spelled text decodes back.
  std::string no_blanks(text);
  for (char& c : no_blanks) {
    if (std::string_view(" \t,-\xC2\xE2\xEF").find(c) !=
        std::string_view::npos) {
      c = '_';
    }
  }
  const std::string spelled = radiospell::spell_plain(no_blanks);
  const radiospell::unspelled back =
      lenient_in_blocks(spelled, per_mille_cuts(spelled.size(), per_mille));
  check(!back.fault && back.text == no_blanks);

  // The spoken form of any bytes, the reference's, decodes back to them,
  // and, for a short text (the plain decoder is slow on long ones), so it
  // does by the plain decoder.
  const std::string said = radiospell::spoken_line(text);
  check(said == radiospell::spoken_line_plain(text));
  const radiospell::unspelled heard =
      lenient_in_blocks(said, per_mille_cuts(said.size(), per_mille));
  check(!heard.fault && heard.text == text);
  if (text.size() <= 256) {
    const radiospell::unspelled heard_plain =
        radiospell::unspell_lenient_plain(said);
    check(!heard_plain.fault && heard_plain.text == text);
  }
  return 0;
}
