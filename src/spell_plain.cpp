// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "spell_plain.hpp"

#include "reference_words.hpp"

namespace radiospell {

std::string spell_plain(std::string_view text) {
  std::string out;
  for (const char c : text) {
    out += c;
    if (reference::is_letter(c)) {
      out += reference::code_word_of(c).substr(1);
      out += ' ';
    }
  }
  return out;
}

}  // namespace radiospell
