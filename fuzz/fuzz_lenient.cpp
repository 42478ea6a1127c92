// Decodes the fuzzer's bytes as typed text cut into pieces at boundaries
// drawn from the same bytes, and checks the joined output and any fault
// against the whole text decoded at once and against the plain decoder
// that cuts the whole text into words first; and checks that what
// radiospell makes of text without blanks decodes back to it.
//
// Input: byte 0 picks how many cuts to make; the next bytes, two per cut,
// give the cut points; the rest is the text.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.hpp"
#include "radiospell/spell.hpp"
#include "radiospell/unspell.hpp"
#include "unspell_lenient_plain.hpp"

namespace {

void check(bool ok) {
  if (!ok) {
    std::abort();
  }
}

bool same(const radiospell::unspelled& a, const radiospell::unspelled& b) {
  if (a.text != b.text || a.fault.has_value() != b.fault.has_value()) {
    return false;
  }
  return !a.fault ||
         (a.fault->offset == b.fault->offset &&
          a.fault->line == b.fault->line &&
          a.fault->column == b.fault->column &&
          a.fault->kind == b.fault->kind &&
          std::string_view(a.fault->found, a.fault->found_length) ==
              std::string_view(b.fault->found, b.fault->found_length));
}

// Decodes text in the pieces between the given points (in per mille of its
// length), each into a buffer of exactly the stated capacity, so that a
// store past it is caught by AddressSanitizer.
radiospell::unspelled lenient_in_pieces(std::string_view text,
                                        const std::vector<std::size_t>& cuts) {
  radiospell::unspelled result;
  radiospell::lenient_state state;
  for (const std::string_view piece : pieces_between(text, cuts)) {
    std::vector<char> in(piece.begin(), piece.end());
    std::vector<char> out(radiospell::lenient_capacity(in.size()));
    result.text.append(out.data(),
                       radiospell::unspell_lenient_block(in, out, state));
  }
  std::vector<char> out(radiospell::lenient_capacity(0));
  result.text.append(out.data(),
                     radiospell::unspell_lenient_finish(state, out));
  result.fault = state.fault;
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::size_t> cuts = take_per_mille_cuts(input);
  const std::string_view text = input;

  const radiospell::unspelled expected =
      radiospell::unspell_lenient_plain(text);
  check(same(radiospell::unspell_lenient(text), expected));
  check(same(lenient_in_pieces(text, cuts), expected));
  if (expected.fault) {
    check(radiospell::describe(*expected.fault).text[0] == 'l');
  }

  std::string no_blanks(text);
  std::replace(no_blanks.begin(), no_blanks.end(), ' ', '_');
  std::replace(no_blanks.begin(), no_blanks.end(), '\t', '_');
  const radiospell::unspelled back =
      lenient_in_pieces(radiospell::spell(no_blanks), cuts);
  check(!back.fault && back.text == no_blanks);
  return 0;
}
