// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "unspell_plain.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "reference_words.hpp"

namespace radiospell {

// Decodes one position at a time: a byte that is no letter is copied as it stands, while a letter
// must begin its whole code word, space included, and gives back that one letter. The first
// mismatch ends the loop, so the result holds the text decoded before the fault.
unspelled unspell_plain(std::string_view spelled) {
  unspelled result;
  std::uint64_t line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < spelled.size();) {
    const char c = spelled[i];
    if (!reference::is_letter(c)) {
      result.text += c;
      if (c == '\n') {
        ++line;
        line_start = i + 1;
      }
      ++i;
      continue;
    }
    // The expected word takes its case from the input letter: "a" needs "alpha " and "A" needs
    // "Alpha ".
    const std::string word =
        c + std::string(reference::code_word_of(c).substr(1)) + ' ';
    if (spelled.substr(i, word.size()) == word) {
      result.text += c;
      i += word.size();
      continue;
    }
    std::string_view found = spelled.substr(i, word.size());
    const bool cut_short =
        found.size() < word.size() && word.compare(0, found.size(), found) == 0;
    const bool whole_word = found.substr(0, word.size() - 1) ==
                            std::string_view(word).substr(0, word.size() - 1);
    found = found.substr(0, found.find(' ') == std::string_view::npos
                                ? found.size()
                                : found.find(' ') + 1);
    unspell_fault fault{};
    fault.offset = i;
    fault.line = line;
    fault.column = i - line_start + 1;
    fault.found_length = found.size();
    std::memcpy(fault.found, found.data(), found.size());
    fault.cut_short = cut_short;
    // The order matters: "alpha" at the end of the input is both whole and cut short, and counts
    // as no_space.
    fault.kind = whole_word  ? fault_kind::no_space
                 : cut_short ? fault_kind::ends_inside_word
                             : fault_kind::not_a_code_word;
    result.fault = fault;
    break;
  }
  return result;
}

}  // namespace radiospell
