// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "describe_plain.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "reference_words.hpp"
#include "typed_words_plain.hpp"

namespace radiospell {
namespace {

using reference::reference_alphabet;
using reference::typed_phrase;
using reference::word_kind;

// The found bytes in quotes, as printable ASCII but for the alphabet's
// letters beyond ASCII, which stand as they are.
std::string quoted(std::string_view found, const reference_alphabet& a) {
  std::string q = "\"";
  for (std::size_t i = 0; i < found.size();) {
    char32_t c = 0;
    const std::size_t length = reference::code_point_at(found.substr(i), c);
    if (length > 1 && reference::is_word_letter(a, c)) {
      q += found.substr(i, length);
      i += length;
      continue;
    }
    const auto byte = static_cast<unsigned char>(found[i++]);
    if (byte < 0x20 || byte > 0x7E || byte == '"' || byte == '\\') {
      char escape[5];
      static_cast<void>(std::snprintf(escape, sizeof escape, "\\x%02X", byte));
      q += escape;
    } else {
      q += static_cast<char>(byte);
    }
  }
  return q + "\"";
}

// The code points of a word, folded.
std::u32string folded_code_points(std::string_view word) {
  return reference::code_points(reference::folded(word));
}

// The edit distance in code points with neighbours swapped as one edit,
// case aside.
std::size_t distance(std::string_view word_a, std::string_view word_b) {
  const std::u32string a = folded_code_points(word_a);
  const std::u32string b = folded_code_points(word_b);
  std::vector<std::vector<std::size_t>> d(
      a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) {
    for (std::size_t j = 0; j <= b.size(); ++j) {
      if (i == 0 || j == 0) {
        d[i][j] = i + j;
        continue;
      }
      const std::size_t changed = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + changed});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

// A word that may begin typed text, and what it says alone: a phrase's
// first word, the phrase where it is one word, else the start of longer
// ones; and its spelling as listed.
struct first_word {
  std::string_view typed;
  // cppcheck-suppress unusedStructMember
  std::string_view shown;
  word_kind kind;
  std::string_view stands_for;
};

// The first words of the alphabet's own phrases or of ICAO's, each once,
// in the order of the phrases.
std::vector<first_word> first_words(const reference_alphabet& a, bool own) {
  std::vector<first_word> words;
  for (const typed_phrase& p : a.phrases) {
    if (p.own != own) {
      continue;
    }
    const std::string_view typed = p.words.front();
    auto known =
        std::find_if(words.begin(), words.end(),
                     [typed](const first_word& w) { return w.typed == typed; });
    if (known == words.end()) {
      const std::string_view shown =
          std::string_view(p.spelling).substr(0, p.spelling.find(' '));
      words.push_back({typed, shown, word_kind::name_start, {}});
      known = words.end() - 1;
    }
    if (p.words.size() == 1) {
      known->kind = p.kind;
      known->stands_for = p.stands_for;
    }
  }
  return words;
}

// The word one edit away that the hint names, among the alphabet's own
// words or ICAO's: where all such words mean the same, the first; where
// they differ, none.
std::optional<std::string_view> near_word(const reference_alphabet& a,
                                          std::string_view found, bool own) {
  std::optional<first_word> near;
  for (const first_word& w : first_words(a, own)) {
    if (distance(found, w.typed) > 1) {
      continue;
    }
    if (!near) {
      near = w;
    } else if (near->kind != w.kind || near->stands_for != w.stands_for) {
      return std::string_view();
    }
  }
  return near ? std::optional(near->shown) : std::nullopt;
}

// The letter's word said in the alphabet for a lone letter of either
// case, or "".
std::string_view said_for(const reference_alphabet& a, std::string_view found) {
  for (const plain_letter& l : a.spoken.letters) {
    if (reference::same_word(found, l.capital)) {
      return l.capital_word;
    }
  }
  return {};
}

// The hint for a word found: a lone letter was meant as its letter's
// word; else the word one edit away, the alphabet's own first; a run as
// long as found can hold may go on, and gets none.
std::string_view hint_for(const reference_alphabet& a, std::string_view found) {
  if (found.size() > a.longest_word) {
    return {};
  }
  char32_t c = 0;
  if (reference::code_point_at(found, c) == found.size()) {
    return said_for(a, found);
  }
  const std::optional<std::string_view> own = near_word(a, found, true);
  return own ? *own : near_word(a, found, false).value_or("");
}

// The word radiospell writes for `letter`, with its space.
std::string expected_word(char letter) {
  return letter + std::string(reference::code_word_of(letter).substr(1)) + " ";
}

std::string lenient_pointer(std::string_view found) {
  if (!found.empty() && found.back() == ' ') {
    found.remove_suffix(1);
  }
  return reference::is_first_word(reference::icao_reference(), found)
             ? "; text typed by hand decodes with --lenient"
             : "";
}

// The first phrase of more words that `found` begins: the alphabet's own
// come first.
std::string_view phrase_begun(const reference_alphabet& a,
                              std::string_view found) {
  for (const typed_phrase& p : a.phrases) {
    if (p.words.size() > 1 && reference::same_word(found, p.words.front())) {
      return p.spelling;
    }
  }
  return {};
}

// What is wrong with the word found, as the message says after where.
std::string message_of(const unspell_fault& fault,
                       const reference_alphabet& a) {
  const std::string_view found(
      fault.found, std::min(fault.found_length, sizeof fault.found));
  switch (fault.kind) {
    case fault_kind::no_space:
      return quoted(found.substr(0, reference::code_word_of(found[0]).size()),
                    a) +
             " is not followed by its space; text typed by hand decodes "
             "with --lenient";
    case fault_kind::ends_inside_word:
      return "the input ends inside " + quoted(found, a) + "; expected \"" +
             expected_word(found[0]) + "\"";
    case fault_kind::not_a_code_word:
      return quoted(found, a) + " is not a code word; expected \"" +
             expected_word(found[0]) + "\"" + lenient_pointer(found);
    case fault_kind::unknown_word: {
      const std::string_view hint = hint_for(a, found);
      return quoted(found, a) + " is not a code word" +
             (hint.empty() ? ""
                           : "; did you mean \"" + std::string(hint) + "\"?");
    }
    case fault_kind::hex_missing:
      return quoted(found, a) + " is not followed by a blank and " +
             (reference::same_word(found, reference::unicode_word)
                  ? "a code point in hex, as in \"unicode E9\""
                  : "a byte in hex, as in \"byte FF\"");
    case fault_kind::not_a_code_point:
      return quoted(found, a) +
             " is not a code point in hex: 1 to 6 digits, at most 10FFFF, "
             "and not D800 to DFFF";
    case fault_kind::not_a_byte:
      return quoted(found, a) + " is not a byte in hex: 1 or 2 digits";
    case fault_kind::case_alone:
      return quoted(found, a) + " is not followed by a letter's word";
    case fault_kind::name_cut_short:
      return quoted(found, a) +
             " is not followed by the rest of its name, as in \"" +
             std::string(phrase_begun(a, found)) + "\"";
  }
  return {};
}

}  // namespace

std::string describe_plain(const unspell_fault& fault,
                           const reference::reference_alphabet& alphabet) {
  return "line " + std::to_string(fault.line) + ", column " +
         std::to_string(fault.column) + ": " + message_of(fault, alphabet);
}

}  // namespace radiospell
