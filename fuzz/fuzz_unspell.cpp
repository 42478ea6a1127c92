// Decodes the fuzzer's bytes cut into pieces at boundaries drawn from the
// same bytes, and checks the joined output and any fault against the whole
// text decoded at once and against the plain byte-at-a-time loop; checks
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

#include "fuzz_input.hpp"
#include "radiospell/spell.hpp"
#include "radiospell/unspell.hpp"
#include "unspell_plain.hpp"

namespace {

void check(bool ok) {
  if (!ok) {
    std::abort();
  }
}

// The same fault; `cut` may quote only the start of what `whole` quotes,
// as a word cut by a block's end is reported as soon as it is seen wrong.
bool same(const std::optional<radiospell::unspell_fault>& cut,
          const std::optional<radiospell::unspell_fault>& whole) {
  if (!cut || !whole) {
    return !cut && !whole;
  }
  const std::string_view found(cut->found, cut->found_length);
  return cut->offset == whole->offset && cut->line == whole->line &&
         cut->column == whole->column && cut->cut_short == whole->cut_short &&
         cut->kind == whole->kind && !found.empty() &&
         std::string_view(whole->found, whole->found_length)
                 .substr(0, found.size()) == found;
}

// Decodes text in the pieces between the given points (in per mille of its
// length), each into a buffer of exactly the stated capacity, so that a
// store past it is caught by AddressSanitizer.
radiospell::unspelled unspell_in_pieces(std::string_view text,
                                        const std::vector<std::size_t>& cuts) {
  radiospell::unspelled result;
  radiospell::unspell_state state;
  for (const std::string_view piece : pieces_between(text, cuts)) {
    std::vector<char> in(piece.begin(), piece.end());
    std::vector<char> out(radiospell::unspelled_capacity(in.size()));
    result.text.append(out.data(), radiospell::unspell_block(in, out, state));
  }
  radiospell::unspell_finish(state);
  result.fault = state.fault;
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::size_t> cuts = take_per_mille_cuts(input);
  const std::string_view text = input;

  const radiospell::unspelled expected = radiospell::unspell_plain(text);
  const radiospell::unspelled whole = radiospell::unspell(text);
  const radiospell::unspelled cut = unspell_in_pieces(text, cuts);
  check(whole.text == expected.text && same(whole.fault, expected.fault));
  check(cut.text == expected.text && same(cut.fault, expected.fault));
  if (!expected.fault) {
    check(radiospell::spell(expected.text) == text);
  }

  const radiospell::unspelled back =
      unspell_in_pieces(radiospell::spell(text), cuts);
  check(!back.fault && back.text == text);
  return 0;
}
