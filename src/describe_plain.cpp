// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "describe_plain.hpp"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "reference_words.hpp"
#include "typed_words_plain.hpp"

namespace radiospell {
namespace {

using reference::typed_word;

std::string quoted(std::string_view found) {
  std::string q = "\"";
  for (const char c : found.substr(0, 16)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7E || c == '"' || c == '\\') {
      char escape[5];
      static_cast<void>(std::snprintf(escape, sizeof escape, "\\x%02X", byte));
      q += escape;
    } else {
      q += c;
    }
  }
  return q + "\"";
}

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// The edit distance with neighbours swapped as one edit, case aside.
std::size_t distance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(
      a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) {
    for (std::size_t j = 0; j <= b.size(); ++j) {
      if (i == 0 || j == 0) {
        d[i][j] = i + j;
        continue;
      }
      const std::size_t changed = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + changed});
      if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) &&
          lower(a[i - 2]) == lower(b[j - 1])) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

// The word one edit away that the hint names: where all such words mean
// the same, the first; a run as long as found can hold may go on, and
// gets none. A lone letter was meant as its code word.
std::string_view hint_for(std::string_view found) {
  if (found.size() > reference::longest_word) {
    return {};
  }
  if (found.size() == 1) {
    return reference::code_word_of(found[0]);
  }
  const typed_word* near = nullptr;
  for (const typed_word& w : reference::typed_words()) {
    if (distance(found, w.spelling) > 1) {
      continue;
    }
    if (near == nullptr) {
      near = &w;
    } else if (near->kind != w.kind || near->stands_for != w.stands_for) {
      return {};
    }
  }
  return near == nullptr ? std::string_view() : near->spelling;
}

// The word radiospell writes for `letter`, with its space.
std::string expected_word(char letter) {
  return letter + std::string(reference::code_word_of(letter).substr(1)) + " ";
}

std::string lenient_pointer(std::string_view found) {
  if (!found.empty() && found.back() == ' ') {
    found.remove_suffix(1);
  }
  return reference::typed_word_of(found)
             ? "; text typed by hand decodes with --lenient"
             : "";
}

const reference::name& name_begun(std::string_view found) {
  for (const reference::name& n : reference::names) {
    if (!n.second.empty() && reference::same_word(found, n.first)) {
      return n;
    }
  }
  return reference::names[0];
}

std::string what(const unspell_fault& fault) {
  const std::string_view found(fault.found,
                               std::min<std::size_t>(fault.found_length, 16));
  switch (fault.kind) {
    case fault_kind::no_space:
      return quoted(found.substr(0, reference::code_word_of(found[0]).size())) +
             " is not followed by its space; text typed by hand decodes "
             "with --lenient";
    case fault_kind::ends_inside_word:
      return "the input ends inside " + quoted(found) + "; expected \"" +
             expected_word(found[0]) + "\"";
    case fault_kind::not_a_code_word:
      return quoted(found) + " is not a code word; expected \"" +
             expected_word(found[0]) + "\"" + lenient_pointer(found);
    case fault_kind::unknown_word: {
      const std::string_view hint = hint_for(found);
      return quoted(found) + " is not a code word" +
             (hint.empty() ? ""
                           : "; did you mean \"" + std::string(hint) + "\"?");
    }
    case fault_kind::hex_missing:
      return quoted(found) + " is not followed by a blank and " +
             (reference::same_word(found, reference::unicode_word)
                  ? "a code point in hex, as in \"unicode E9\""
                  : "a byte in hex, as in \"byte FF\"");
    case fault_kind::not_a_code_point:
      return quoted(found) +
             " is not a code point in hex: 1 to 6 digits, at most 10FFFF, "
             "and not D800 to DFFF";
    case fault_kind::not_a_byte:
      return quoted(found) + " is not a byte in hex: 1 or 2 digits";
    case fault_kind::case_alone:
      return quoted(found) + " is not followed by a letter's word";
    case fault_kind::name_cut_short: {
      const reference::name& n = name_begun(found);
      return quoted(found) +
             " is not followed by the rest of its name, as in \"" +
             std::string(n.first) + " " + std::string(n.second) + "\"";
    }
  }
  return {};
}

}  // namespace

std::string describe_plain(const unspell_fault& fault) {
  return "line " + std::to_string(fault.line) + ", column " +
         std::to_string(fault.column) + ": " + what(fault);
}

}  // namespace radiospell
