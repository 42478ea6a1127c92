// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

// The README and the manual pages list the words of the ICAO alphabet as
// this test makes them from the alphabet, so that a word added, taken
// away or changed in either shows here.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "radiospell/alphabet.hpp"

namespace radiospell {
namespace {

// A word and the other words for it: "Tree (or Three, Terrathree)".
std::string listed(std::string_view word, std::string_view also) {
  std::string text(word);
  if (!also.empty()) {
    text += " (or " + std::string(also) + ")";
  }
  return text;
}

// Items joined by ", ".
template <class range, class function>
std::string joined(const range& items, function item_text) {
  std::string text;
  for (const auto& item : items) {
    text += (text.empty() ? "" : ", ") + item_text(item);
  }
  return text;
}

std::string letters_of(const alphabet& a) {
  return joined(a.letters,
                [](const letter_entry& l) { return listed(l.word, l.also); });
}

std::string digits_of(const alphabet& a) {
  return joined(a.digits,
                [](const word_entry& d) { return listed(d.word, d.also); });
}

std::string case_words_of(const alphabet& a) {
  return listed(a.capital.word, a.capital.also) + " and " +
         listed(a.small.word, a.small.also);
}

std::string names_of(const alphabet& a) {
  return joined(a.names,
                [](const name_entry& n) { return listed(n.name, n.also); });
}

// Built anew rather than replaced in place, which g++ 12 at -O3 takes for
// an overlapping copy on some machines.
std::string replace_all(std::string_view text, std::string_view from,
                        std::string_view to) {
  std::string out;
  for (std::size_t at = 0;;) {
    const std::size_t found = text.find(from, at);
    out.append(text.substr(at, found - at));
    if (found == std::string_view::npos) {
      return out;
    }
    out.append(to);
    at = found + from.size();
  }
}

// A document with every run of blanks and line ends made one space, and
// the manual pages' escapes of a hyphen and of nothing undone.
std::string document(const std::string& path) {
  std::ifstream file(std::string(RADIOSPELL_SOURCE_DIR) + "/" + path);
  std::stringstream whole;
  whole << file.rdbuf();
  std::string text;
  for (const char c : whole.str()) {
    const bool blank = c == ' ' || c == '\n' || c == '\t';
    if (!blank || (!text.empty() && text.back() != ' ')) {
      text += blank ? ' ' : c;
    }
  }
  return replace_all(replace_all(text, "\\-", "-"), "\\&", "");
}

TEST(alphabet_documents, list_the_icao_words) {
  const alphabet& icao = alphabets::icao;
  struct listing {
    std::string path;
    std::string list;
  };
  std::vector<listing> cases = {
      {"README.md", letters_of(icao)},
      {"README.md", digits_of(icao)},
      {"README.md", case_words_of(icao)},
      {"README.md", names_of(icao)},
      {"man/unradiospell.1.in", letters_of(icao)},
      {"man/unradiospell.1.in", digits_of(icao)},
      {"man/unradiospell.1.in", case_words_of(icao)},
      {"man/unradiospell.1.in", names_of(icao)},
      {"man/unradiospell.1.in", std::string(icao.code_point_word) + " E9"},
      {"man/unradiospell.1.in", std::string(icao.byte_word) + " FF"},
  };
  for (const letter_entry& l : icao.letters) {
    // A row of the table of code words.
    cases.push_back({"man/radiospell.1.in",
                     std::string(l.letters) + " Ta " + std::string(l.word)});
  }
  for (const auto& c : cases) {
    const std::string text = document(c.path);
    ASSERT_FALSE(text.empty()) << c.path;
    EXPECT_NE(text.find(c.list), std::string::npos)
        << c.path << " does not list: " << c.list;
  }
}

}  // namespace
}  // namespace radiospell
