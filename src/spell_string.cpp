// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include <stdexcept>

#include "radiospell/spell.hpp"

namespace radiospell {

std::string spell(std::string_view text) {
  if (text.size() > max_spell_block) {
    throw std::length_error("radiospell::spell: text too long to spell");
  }
  // The worst case is allocated first, 3 * 9 + 16 = 43 bytes for "Hi!", then cut to the 13
  // written.
  std::string out(spelled_capacity(text.size()), '\0');
  out.resize(spell_block(text, out));
  return out;
}

}  // namespace radiospell
