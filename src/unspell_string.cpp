// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "radiospell/unspell.hpp"

namespace radiospell {

// Both functions decode a text as a single block: the output is sized for the worst case, filled,
// then cut to the length written, and the state is finished before its fault is read.
unspelled unspell(std::string_view spelled) {
  unspelled result;
  unspell_state state;
  result.text.resize(unspelled_capacity(spelled.size()));
  result.text.resize(unspell_block(spelled, result.text, state));
  unspell_finish(state);
  result.fault = state.fault;
  return result;
}

unspelled unspell_lenient(std::string_view typed, const alphabet& alphabet) {
  unspelled result;
  lenient_state state{alphabet};
  result.text.resize(lenient_capacity(typed.size()));
  std::size_t length = unspell_lenient_block(typed, result.text, state);
  // Finishing can still write text, which must land right behind the block's.
  length += unspell_lenient_finish(
      state, std::span(result.text).subspan(length, lenient_capacity(0)));
  result.text.resize(length);
  result.fault = state.fault;
  return result;
}

}  // namespace radiospell
