#include "radiospell/unspell.hpp"

namespace radiospell {

unspelled unspell(std::string_view spelled) {
  unspelled result;
  unspell_state state;
  result.text.resize(unspelled_capacity(spelled.size()));
  result.text.resize(unspell_block(spelled, result.text, state));
  unspell_finish(state);
  result.fault = state.fault;
  return result;
}

}  // namespace radiospell
