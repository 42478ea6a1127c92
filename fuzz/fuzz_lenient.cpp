// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// Decodes the fuzzer's bytes as typed text in one of the alphabets, cut
// into pieces at boundaries drawn from the same bytes, and checks the
// joined output and any fault, its message too, against the whole text
// decoded at once and against the plain decoder that cuts the whole text
// into words first, with its own written-out lists of words; and checks
// that what radiospell makes of text without blanks decodes back to it,
// and so does the spoken form of the text, which must be the reference's.
//
// Input: byte 0 picks how many cuts to make (its low four bits) and the
// alphabet (the rest, its place in alphabets::all, wrapped); the next
// bytes, two per cut, give the cut points; the rest is the text.

#include <cstdint>
#include <cstdlib>
#include <iterator>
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
#include "typed_words_plain.hpp"
#include "unspell_lenient_plain.hpp"

namespace {

// The alphabet that byte 0 picks.
const radiospell::alphabet& alphabet_picked(std::string_view input) {
  namespace alphabets = radiospell::alphabets;
  const std::size_t place = input.empty()
                                ? 0
                                : static_cast<unsigned char>(input[0]) / 16 %
                                      std::size(alphabets::all);
  return *alphabets::all[place];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const radiospell::alphabet& alphabet = alphabet_picked(input);
  const radiospell::reference::reference_alphabet* written =
      radiospell::reference::reference_alphabet_of(alphabet.id);
  check(written != nullptr);
  const std::vector<std::size_t> per_mille = take_per_mille_cuts(input);
  const std::string_view text = input;
  using namespace radiospell::harness;

  const radiospell::unspelled expected =
      radiospell::unspell_lenient_plain(text, *written);
  check(same_result(radiospell::unspell_lenient(text, alphabet), expected,
                    quote::same, *written));
  check(same_result(
      lenient_in_blocks(text, per_mille_cuts(text.size(), per_mille), alphabet),
      expected, quote::same, *written));

  // Without what separates typed words (blanks, commas, hyphens, and the
  // bytes that begin UTF-8's blanks and dashes, or, beyond ICAO, every
  // byte past ASCII, as its letters may join a word), spelled text decodes
  // back: ICAO's words are every alphabet's too.
  const bool icao = &alphabet == &radiospell::alphabets::icao;
  std::string no_blanks(text);
  for (char& c : no_blanks) {
    if (std::string_view(" \t,-\xC2\xE2\xEF").find(c) !=
            std::string_view::npos ||
        (!icao && static_cast<unsigned char>(c) >= 0x80)) {
      c = '_';
    }
  }
  const std::string spelled = radiospell::spell_plain(no_blanks);
  const radiospell::unspelled back = lenient_in_blocks(
      spelled, per_mille_cuts(spelled.size(), per_mille), alphabet);
  check(!back.fault && back.text == no_blanks);

  // The spoken form of any bytes, the reference's, decodes back to them,
  // and, for a short text (the plain decoder is slow on long ones), so it
  // does by the plain decoder.
  const std::string said = radiospell::spoken_line(text, alphabet);
  check(said == radiospell::spoken_line_plain(text, written->spoken));
  const radiospell::unspelled heard =
      lenient_in_blocks(said, per_mille_cuts(said.size(), per_mille), alphabet);
  check(!heard.fault && heard.text == text);
  if (text.size() <= 256) {
    const radiospell::unspelled heard_plain =
        radiospell::unspell_lenient_plain(said, *written);
    check(!heard_plain.fault && heard_plain.text == text);
  }
  return 0;
}
