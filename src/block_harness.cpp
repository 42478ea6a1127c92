// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "block_harness.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "describe_plain.hpp"
#include "radiospell/spell.hpp"

namespace radiospell::harness {
namespace {

// Calls decode(block, output) for each block, in a buffer of exactly its
// size and an output of exactly capacity(block size), and gathers what it
// writes.
template <typename capacity_of, typename decode>
std::string in_blocks(std::string_view text, const cut_points& cuts,
                      capacity_of capacity, decode block_form) {
  std::string joined;
  // Each pair of neighbouring cuts bounds one block, so n cuts make n - 1 blocks, and a repeated
  // cut makes an empty one that is still passed on.
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const std::string_view piece = text.substr(cuts[i], cuts[i + 1] - cuts[i]);
    const std::vector<char> in(piece.begin(), piece.end());
    std::vector<char> out(capacity(in.size()));
    // block_form returns how many bytes it wrote, and only those are kept. It gets a span, which
    // cannot resize the vector, so out.data() holds whichever argument is evaluated first.
    joined.append(out.data(), block_form(in, out));
  }
  return joined;
}

}  // namespace

const alphabet& library_alphabet(const reference::reference_alphabet& a) {
  const alphabet* found = find_alphabet(a.id);
  if (found == nullptr) {
    static_cast<void>(
        std::fprintf(stderr, "no alphabet %s in the library\n", a.id.c_str()));
    // The caller gets a reference, so there is nothing to return without an alphabet.
    std::abort();
  }
  return *found;
}

cut_points random_cuts(std::size_t size, std::size_t longest,
                       std::mt19937& random) {
  cut_points cuts{0};
  // The loop ends only when a cut falls on the size, so `longest` must be above 0 unless the text
  // is empty. The bound is the smaller of what is left and `longest`: with size 10 and longest 4,
  // cuts 0, 4, 4, 8 leave at most 2 for the next. A draw of 0 gives an empty block.
  while (cuts.back() != size) {
    std::uniform_int_distribution<std::size_t> cut(
        0, std::min(size - cuts.back(), longest));
    cuts.push_back(cuts.back() + cut(random));
  }
  return cuts;
}

cut_points per_mille_cuts(std::size_t size,
                          const std::vector<std::size_t>& per_mille) {
  cut_points cuts{0, size};
  for (const std::size_t cut : per_mille) {
    // Multiplied before dividing, as cut / 1000 would be 0 for each value below 1000: size 7 at
    // 500 gives 3. Values must not exceed 1000, or a cut could land past the end.
    cuts.push_back(size * cut / 1000);
  }
  // The given cuts come after `size` and in any order, while in_blocks subtracts each cut from the
  // next, which would wrap around if they were unsorted.
  std::sort(cuts.begin(), cuts.end());
  return cuts;
}

std::string spell_in_blocks(std::string_view text, const cut_points& cuts) {
  // No state is carried here: each block is spelled on its own.
  return in_blocks(text, cuts, spelled_capacity,
                   [](std::span<const char> in, std::span<char> out) {
                     return spell_block(in, out);
                   });
}

unspelled unspell_in_blocks(std::string_view spelled, const cut_points& cuts) {
  // One state serves all blocks, captured by reference, so that a word cut by a block's end goes
  // on in the next block.
  unspell_state state;
  unspelled result;
  result.text =
      in_blocks(spelled, cuts, unspelled_capacity,
                [&state](std::span<const char> in, std::span<char> out) {
                  return unspell_block(in, out, state);
                });
  // Called once, after the last block, and before the fault is read, so that a fault found only at
  // the end of the input is not missed.
  unspell_finish(state);
  result.fault = state.fault;
  return result;
}

unspelled lenient_in_blocks(std::string_view typed, const cut_points& cuts,
                            const alphabet& alphabet) {
  lenient_state state{alphabet};
  unspelled result;
  result.text =
      in_blocks(typed, cuts, lenient_capacity,
                [&state](std::span<const char> in, std::span<char> out) {
                  return unspell_lenient_block(in, out, state);
                });
  // Unlike the exact decoder's, this finish can still write text, so it gets an output of its own,
  // sized for a block of no bytes, and what it writes is appended last.
  std::vector<char> out(lenient_capacity(0));
  result.text.append(out.data(), unspell_lenient_finish(state, out));
  result.fault = state.fault;
  return result;
}

unspelled lenient_in_blocks_by(std::string_view typed, const cut_points& cuts,
                               const alphabet& alphabet, lenient_path path) {
  lenient_state state{alphabet};
  unspelled result;
  result.text =
      in_blocks(typed, cuts, lenient_capacity,
                [&state, path](std::span<const char> in, std::span<char> out) {
                  // The path is chosen for the blocks only; the finish below is the same for every
                  // path.
                  return unspell_lenient_block_by(in, out, state, path);
                });
  std::vector<char> out(lenient_capacity(0));
  result.text.append(out.data(), unspell_lenient_finish(state, out));
  result.fault = state.fault;
  return result;
}

std::string result_of(const unspelled& u, const alphabet& alphabet) {
  // A fault keeps the text decoded before it: "Koln Kolm" in the German alphabet gives "K|" and
  // then the message.
  return u.fault ? u.text + "|" + describe(*u.fault, alphabet).text : u.text;
}

std::string plain_result_of(const unspelled& u,
                            const reference::reference_alphabet& alphabet) {
  return u.fault ? u.text + "|" + describe_plain(*u.fault, alphabet) : u.text;
}

bool same_result(const unspelled& cut, const unspelled& whole, quote quoted,
                 const reference::reference_alphabet& alphabet) {
  if (cut.text != whole.text ||
      cut.fault.has_value() != whole.fault.has_value()) {
    return false;
  }
  if (!cut.fault) {
    return true;
  }
  const unspell_fault& a = *cut.fault;
  const unspell_fault& b = *whole.fault;
  const std::string_view found_a(a.found, a.found_length);
  std::string_view found_b(b.found, b.found_length);
  if (quoted == quote::may_be_cut) {
    // Only the whole text's quote is shortened, to the length of the cut one's: "Kol" matches
    // "Kolm", but a cut quote longer than the whole one still fails.
    found_b = found_b.substr(0, found_a.size());
  }
  // The quote must not be empty, since an empty one would match the start of anything. The
  // messages are both made from the cut result's fault, as its shorter quote may rightly give
  // another message than the whole one's.
  return a.offset == b.offset && a.line == b.line && a.column == b.column &&
         a.kind == b.kind && a.cut_short == b.cut_short && !found_a.empty() &&
         found_a == found_b &&
         describe(a, library_alphabet(alphabet)).text ==
             describe_plain(a, alphabet);
}

}  // namespace radiospell::harness
