// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "radiospell/alphabet.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "radiospell/spoken.hpp"
#include "radiospell/unspell.hpp"

namespace radiospell {
namespace {

// Checks the alphabet tables and the functions driven by them. The first tests pin down lookup by
// id and the limits worked out from the ICAO table, next come the splitting of listed variants and
// the rule for a hyphen after a first letter. The later ones put a small table of their own into a
// copy of the ICAO alphabet, or hand an alphabet to the spoken form and the lenient decoder, to
// show that both follow the data they are given.
TEST(find_alphabet, finds_by_id) {
  EXPECT_EQ(find_alphabet("icao"), &alphabets::icao);
  EXPECT_EQ(alphabets::all[0], &alphabets::icao);
  EXPECT_EQ(find_alphabet("ICAO"), nullptr);
  EXPECT_EQ(find_alphabet(""), nullptr);
  EXPECT_EQ(alphabets::icao.language, "en");
}

// What the tables made from the ICAO alphabet come to, written out.
TEST(alphabet, icao_limits) {
  EXPECT_EQ(longest_typed_word(alphabets::icao),
            std::string_view("parenthesis").size());
  // Nine bytes: the eight letters of the longest word and the blank after it.
  EXPECT_EQ(max_spelled_length, std::string_view("November ").size());
  EXPECT_EQ(hyphen_letter(alphabets::icao), 'x');
  EXPECT_EQ(std::size(character_names), 45U);
  EXPECT_EQ(digit_words[9], "Niner");
  EXPECT_EQ(capital_word, "capital");
  EXPECT_EQ(unicode_word, "unicode");
}

TEST(for_each_other, splits_at_commas) {
  const struct {
    std::string_view list, words;
  } cases[] = {
      {"", ""},
      {"Alfa", "Alfa;"},
      {"Three, Terrathree", "Three;Terrathree;"},
      {"upper,upper case ,  up", "upper;upper case;up;"},
      {" , ,", ""},
  };
  for (const auto& c : cases) {
    std::string words;
    // The ';' after each word would make an empty one visible, so " , ," giving "" shows that
    // blank items are never passed on. Blanks around an item go, but the one inside "upper case"
    // stays.
    for_each_other(c.list, [&words](std::string_view w) {
      words += std::string(w) + ";";
    });
    EXPECT_EQ(words, c.words) << c.list;
  }
}

// The hyphen rule holds only where every hyphen stands after a word's
// first letter, the same letter in every word.
TEST(alphabet, hyphen_letter_needs_one_rule) {
  // "X-ray" alone has a hyphen here and it follows the first letter, so the answer is 'x', in
  // lower case. Words without a hyphen, such as "Alpha", do not break the rule.
  const letter_entry good[] = {{"A", "Alpha", ""}, {"X", "X-ray", "Xray"}};
  const letter_entry late[] = {{"A", "Al-pha", ""}};
  const letter_entry two[] = {{"A", "A-lpha", ""}, {"X", "X-ray", ""}};
  const letter_entry twice[] = {{"X", "X-r-ay", ""}};
  const letter_entry none[] = {{"A", "Alpha", "Alfa"}};
  // The hyphen stands only in the third field, the other spellings, which count as much as the
  // word itself.
  const letter_entry in_other[] = {{"Y", "Yankee", "Y-ankee"}};
  alphabet a = alphabets::icao;
  const struct {
    std::span<const letter_entry> letters;
    char letter;
  } cases[] = {{good, 'x'}, {late, 0}, {two, 0},
               {twice, 0},  {none, 0}, {in_other, 'y'}};
  for (const auto& c : cases) {
    a.letters = c.letters;
    EXPECT_EQ(hyphen_letter(a), c.letter) << c.letters[0].word;
  }
}

// A second alphabet is data: letters beyond ASCII and letter groups are
// said by their words, the longest group first.
TEST(spoken_characters, says_another_alphabets_letters) {
  // "Sch" is listed after "Ch" and before "S", so table order alone would not show that the
  // longest match wins.
  static constexpr letter_entry letters[] = {
      {"A", "Anton", ""},        {"\xC3\x84", "\xC3\x84rger", ""},
      {"C", "C\xC3\xA4sar", ""}, {"Ch", "Charlotte", ""},
      {"Sch", "Schule", ""},     {"S", "Samuel", ""},
  };
  alphabet german = alphabets::icao;
  german.letters = letters;
  german.capital = {"gro\xC3\x9f", ""};
  german.small = {"klein", ""};
  german.code_point_word = "Unicode";
  std::string said;
  // At "Sch" the whole group is taken, not "S" and then "ch". The later "s" and "C" are followed
  // by no letter that completes a group, so they are said as Samuel and Cäsar. Small letters get
  // the small case word and the word itself in lower case, beyond ASCII too: "ä" gives "ärger".
  for (const spoken_character& s :
       spoken_characters("ChSchasC\xC3\x84\xC3\xA4", german)) {
    said += std::string(s.text) + "|" + std::string(s.case_word) + "|" +
            s.word + ";";
  }
  EXPECT_EQ(said,
            "Ch|gro\xC3\x9f|Charlotte;Sch|gro\xC3\x9f|Schule;a|klein|anton;"
            "s|klein|samuel;C|gro\xC3\x9f|C\xC3\xA4sar;"
            "\xC3\x84|gro\xC3\x9f|\xC3\x84rger;\xC3\xA4|klein|\xC3\xA4rger;");
  EXPECT_EQ(spoken_line("Tr", alphabets::icao), spoken_line("Tr"));
}

TEST(lenient_state, decodes_in_its_alphabet) {
  const lenient_state state{alphabets::icao};
  // Addresses are compared, so the state must refer to the alphabet it was given and not to a
  // copy.
  EXPECT_EQ(&state.alphabet_used(), &alphabets::icao);
  EXPECT_EQ(&lenient_state{}.alphabet_used(), &alphabets::icao);
  EXPECT_EQ(unspell_lenient("Tango unicode E9", alphabets::icao).text,
            "T\xC3\xA9");
}

}  // namespace
}  // namespace radiospell
