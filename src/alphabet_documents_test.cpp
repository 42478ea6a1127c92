// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

// The README and the manual pages list the words of the ICAO alphabet,
// and docs/alphabets.md those of every alphabet, as this test makes them
// from the alphabets, so that a word added, taken away or changed in
// either shows here.

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "plain_utf8.hpp"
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

// Pieces put one after the other, appended rather than prepended, which
// g++ 12 at -O3 takes for an overlapping copy.
std::string concatenated(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) {
    text.append(piece);
  }
  return text;
}

// A row of docs/alphabets.md's tables: "| 2 | Zwo | Zwei |".
std::string row(std::string_view first, std::string_view word,
                std::string_view also) {
  return concatenated(
      {"| ", first, " | ", word, " | ", also, also.empty() ? "|" : " |"});
}

// A character as the table of names shows it.
std::string shown(char c) {
  switch (c) {
    case ' ':
      return "space";
    case '\t':
      return "tab";
    case '\n':
      return "new line (line feed)";
    case '\r':
      return "carriage return";
    case '|':
      return "`\\|`";
    case '`':
      return "`` ` ``";
    default:
      return concatenated({"`", std::string_view(&c, 1), "`"});
  }
}

std::vector<std::string> rows_of(const alphabet& a) {
  std::vector<std::string> rows;
  for (const letter_entry& l : a.letters) {
    rows.push_back(
        row(concatenated({l.letters, " ", reference::folded(l.letters)}),
            l.word, l.also));
  }
  for (std::size_t d = 0; d < a.digits.size(); ++d) {
    rows.push_back(row(std::to_string(d), a.digits[d].word, a.digits[d].also));
  }
  rows.push_back(row("a capital letter", a.capital.word, a.capital.also));
  rows.push_back(row("a small letter", a.small.word, a.small.also));
  rows.push_back(concatenated({"`", a.code_point_word, " E9`"}));
  rows.push_back(concatenated({"`", a.byte_word, " FF`"}));
  for (const name_entry& n : a.names) {
    rows.push_back(row(shown(n.character), n.name, n.also));
  }
  return rows;
}

// Each alphabet's section, from its heading to the next of its level,
// holds every row of its words.
TEST(alphabet_documents, list_every_alphabets_words) {
  const std::string text = document("docs/alphabets.md");
  ASSERT_FALSE(text.empty());
  for (const alphabet* a : alphabets::all) {
    const std::string heading =
        "## " + std::string(a->name) + ": `" + std::string(a->id) + "`";
    const std::size_t start = text.find(heading);
    ASSERT_NE(start, std::string::npos) << "no section " << heading;
    const std::string section =
        text.substr(start, text.find(" ## ", start + heading.size()) - start);
    EXPECT_NE(section.find(concatenated({"language tag `", a->language, "`"})),
              std::string::npos)
        << a->id;
    for (const std::string& r : rows_of(*a)) {
      EXPECT_NE(section.find(r), std::string::npos)
          << "docs/alphabets.md, " << a->id << ", does not list: " << r;
    }
  }
}

}  // namespace
}  // namespace radiospell
