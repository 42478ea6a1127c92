#include "radiospell/spell.hpp"

namespace radiospell {

std::string spell(std::string_view text) {
  std::string out(spelled_capacity(text.size()), '\0');
  out.resize(spell_block(text, out.data()));
  return out;
}

}  // namespace radiospell
