// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "say_rows.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "block_harness.hpp"
#include "radiospell/alphabet.hpp"
#include "random_texts.hpp"
#include "utf8_cut.hpp"

namespace radiospell {
namespace {

using namespace std::string_literals;

// ICAO's alphabet with German letters and letter groups: Ch and Sch, each
// beginning with another letter, and letters of two and three bytes.
const alphabet& groups() {
  static constexpr letter_entry letters[] = {
      {"S", "Samuel", ""},
      {"Sch", "Schule", ""},
      {"C", "C\xC3\xA4sar", ""},
      {"Ch", "Charlotte", ""},
      {"\xC3\x84", "\xC3\x84rger", ""},
      {"\xE1\xBA\x9E", "Eszett", ""},
  };
  static const alphabet a = [] {
    alphabet with_groups = alphabets::icao;
    with_groups.letters = letters;
    with_groups.capital = {"gro\xC3\x9f", ""};
    with_groups.small = {"klein", ""};
    return with_groups;
  }();
  return a;
}

std::string rows_of(std::string_view text, std::uint64_t said = 0,
                    const alphabet& words = alphabets::icao) {
  std::string rows;
  append_rows(text, words, said, rows);
  return rows;
}

std::string stand_in_of(std::string_view character) {
  std::string row;
  append_stand_in(character, row);
  return row;
}

TEST(append_rows, writes_position_character_and_words) {
  const struct {
    std::string text, rows;
  } cases[] = {
      {"", ""},
      {"Tr0", "1  T  capital Tango\n2  r  small romeo\n3  0  Zero\n"},
      {"Xx9", "1  X  capital X-ray\n2  x  small x-ray\n3  9  Niner\n"},
      {" \t\n\r",
       "1  SP  space\n2  HT  tab\n3  LF  new line\n4  CR  carriage return\n"},
      {"?,-", "1  ?  question mark\n2  ,  comma\n3  -  dash\n"},
      {"\x07\xC3\xA9\xFF",
       "1  BEL  unicode 7\n2  U+00E9  unicode E9\n3  \\xFF  byte FF\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rows_of(c.text), c.rows) << testing::PrintToString(c.text);
  }
}

// A letter group is shown as its letters, a letter beyond ASCII by its
// code point, and their words are the alphabet's.
TEST(append_rows, says_another_alphabets_letters) {
  EXPECT_EQ(rows_of("SchsCH\xC3\x84\xC3\xA4\xE1\xBA\x9E\xC3\x9F", 0, groups()),
            "1  Sch  gro\xC3\x9f Schule\n"
            "2  s  klein samuel\n"
            "3  C  gro\xC3\x9f C\xC3\xA4sar\n"
            "4  H  unicode 48\n"
            "5  U+00C4  gro\xC3\x9f \xC3\x84rger\n"
            "6  U+00E4  klein \xC3\xA4rger\n"
            "7  U+1E9E  gro\xC3\x9f Eszett\n"
            "8  U+00DF  klein eszett\n");
}

TEST(append_rows, counts_on_from_the_characters_said_before) {
  std::uint64_t said = 9;
  std::string rows = "kept\n";
  append_rows("ab", alphabets::icao, said, rows);
  EXPECT_EQ(rows, "kept\n10  a  small alpha\n11  b  small bravo\n");
  EXPECT_EQ(said, 11U);
  // The last position there is, all 20 digits of it.
  EXPECT_EQ(rows_of("Z", UINT64_MAX - 1),
            "18446744073709551615  Z  capital Zulu\n");
}

TEST(append_stand_in, shows_every_character_in_printable_ascii) {
  const struct {
    std::string character, shown;
  } cases[] = {
      {"!", "!"},
      {"~", "~"},
      {" ", "SP"},
      {"\x7F", "DEL"},
      // At least four digits, and as many as the code point needs.
      {"\xC2\x80", "U+0080"},
      {"\xC2\xA0", "U+00A0"},
      {"\xC3\xA9", "U+00E9"},
      {"\xE2\x80\x8B", "U+200B"},
      {"\xEF\xBF\xBF", "U+FFFF"},
      {"\xF0\x90\x80\x80", "U+10000"},
      {"\xF0\x9F\x94\x91", "U+1F511"},
      {"\xF4\x8F\xBF\xBF", "U+10FFFF"},
      {"\x80", "\\x80"},
      {"\xC3", "\\xC3"},
      {"\xFF", "\\xFF"},
      // Letter groups said as one.
      {"Sch", "Sch"},
      {"IJ", "IJ"},
      {"C\xC3\xA4\x01", "CU+00E4SOH"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(stand_in_of(c.character), c.shown)
        << testing::PrintToString(c.character);
  }
}

TEST(append_stand_in, names_each_control_as_ascii_does) {
  const std::string names =
      "NUL SOH STX ETX EOT ENQ ACK BEL BS HT LF VT FF CR SO SI "
      "DLE DC1 DC2 DC3 DC4 NAK SYN ETB CAN EM SUB ESC FS GS RS US";
  std::string shown;
  for (char c = 0; c < 0x20; ++c) {
    if (c != 0) {
      shown += ' ';
    }
    shown += stand_in_of(std::string(1, c));
  }
  EXPECT_EQ(shown, names);
}

TEST(append_line, joins_the_blocks_as_one_line) {
  bool started = false;
  std::string line;
  append_line("", alphabets::icao, started, line);
  EXPECT_EQ(line, "");
  EXPECT_FALSE(started);
  append_line("T0", alphabets::icao, started, line);
  EXPECT_EQ(line, "capital Tango, Zero");
  EXPECT_TRUE(started);
  append_line("", alphabets::icao, started, line);
  append_line("\n", alphabets::icao, started, line);
  EXPECT_EQ(line, "capital Tango, Zero, new line");
}

// Said in blocks as radiosay reads them, each cut where whole_characters
// and settled_length say and the rest carried over to the next, a text is
// said as it is whole: its rows and its line, in ICAO's alphabet and in
// one with letter groups.
TEST(append_rows, says_a_text_cut_anywhere_as_it_says_it_whole) {
  // Bytes that make and break UTF-8 sequences and letter groups, and ASCII
  // among them.
  const std::string bytes =
      "a \n\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\x91\x80\xFF\xED\xE0\xF4"
      "SSSchchCCHh\xC3\x84\xE1\xBA\x9E"s;
  std::mt19937 random(27);
  for (const alphabet* words : {&alphabets::icao, &groups()}) {
    for (int round = 0; round < 300; ++round) {
      const std::string text = harness::random_bytes(bytes, 200, random);
      const harness::cut_points cuts =
          harness::random_cuts(text.size(), 9, random);
      std::string rows;
      std::string line;
      std::uint64_t said = 0;
      bool started = false;
      std::string held;
      for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const std::string block =
            held + text.substr(cuts[i], cuts[i + 1] - cuts[i]);
        const std::string_view whole = std::string_view(block).substr(
            0, settled_length(
                   std::string_view(block).substr(0, whole_characters(block)),
                   *words));
        append_rows(whole, *words, said, rows);
        append_line(whole, *words, started, line);
        held = block.substr(whole.size());
      }
      append_rows(held, *words, said, rows);
      append_line(held, *words, started, line);
      EXPECT_EQ(rows, rows_of(text, 0, *words)) << testing::PrintToString(text);
      std::string whole_line;
      bool whole_started = false;
      append_line(text, *words, whole_started, whole_line);
      EXPECT_EQ(line, whole_line) << testing::PrintToString(text);
    }
  }
}

TEST(settled_length, holds_back_the_start_of_a_longer_letter) {
  const struct {
    std::string block;
    std::size_t settled;
  } cases[] = {
      {"", 0},
      {"a", 1},
      {"abc", 2},  // c may begin ch
      {"aSc", 1},
      {"aS", 1},
      {"Sc", 0},
      {"xxxC", 3},
      {"sc", 0},
      {"sC", 1},
      {"SC", 1},
      // Nothing longer begins with these.
      {"aSch", 4},
      {"aSchu", 5},
      {"\xC3\x84", 2},
      {"a\xE1\xBA\x9E", 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(settled_length(c.block, groups()), c.settled) << c.block;
    EXPECT_EQ(settled_length(c.block, alphabets::icao), c.block.size())
        << c.block;
  }
}

}  // namespace
}  // namespace radiospell
