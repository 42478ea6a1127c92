// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "radiospell/spoken.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "plain_utf8.hpp"
#include "random_texts.hpp"
#include "spoken_plain.hpp"

namespace radiospell {
namespace {

using namespace std::string_literals;

// Each character's entry as "text|case|word".
std::string entries_of(std::string_view text,
                       const alphabet& alphabet = alphabets::icao) {
  std::string joined;
  for (const spoken_character& s : spoken_characters(text, alphabet)) {
    joined += std::string(s.text) + "|" + std::string(s.case_word) + "|" +
              s.word + ";";
  }
  return joined;
}

TEST(spoken_characters, says_each_character) {
  const struct {
    std::string text, entries;
  } cases[] = {
      {"", ""},
      {"Tr0", "T|capital|Tango;r|small|romeo;0||Zero;"},
      {"Xx", "X|capital|X-ray;x|small|x-ray;"},
      {"0123456789",
       "0||Zero;1||One;2||Two;3||Tree;4||Fower;5||Fife;6||Six;7||Seven;8||Ait;"
       "9||Niner;"},
      {" \t\n\r", " ||space;\t||tab;\n||new line;\r||carriage return;"},
      {"&-.@!'",
       "&||ampersand;-||dash;.||dot;@||at;!||exclamation mark;"
       "'||apostrophe;"},
      // Outside printable ASCII: the code point in upper-case hex without
      // leading zeros, or a byte that is no UTF-8 in two digits.
      {"\xC3\xA9\xE2\x82\xAC\xC2\xA0",
       "\xC3\xA9||unicode E9;\xE2\x82\xAC||unicode 20AC;\xC2\xA0||unicode A0;"},
      {"\x07\x7F\x00\x1F"s,
       "\x07||unicode 7;\x7F||unicode 7F;\x00||unicode 0;\x1F||unicode 1F;"s},
      {"\xFF\xC3", "\xFF||byte FF;\xC3||byte C3;"},
      // Overlong forms, surrogates and lone continuation bytes are no UTF-8.
      {"\xC0\xAF\xED\xA0\x80"s,
       "\xC0||byte C0;\xAF||byte AF;\xED||byte ED;\xA0||byte A0;\x80||byte "
       "80;"},
      {"\xE0\x9F\xBF\xF0\x8F\xBF\xBF\xF4\x90\x80\x80",
       "\xE0||byte E0;\x9F||byte 9F;\xBF||byte BF;\xF0||byte F0;\x8F||byte 8F;"
       "\xBF||byte BF;\xBF||byte BF;\xF4||byte F4;\x90||byte 90;\x80||byte 80;"
       "\x80||byte 80;"},
      {"\xF0\x9F\x94\x91", "\xF0\x9F\x94\x91||unicode 1F511;"},
      {"\xF4\x8F\xBF\xBF\xEF\xBF\xBF\xE0\xA0\x80\xF0\x90\x80\x80",
       "\xF4\x8F\xBF\xBF||unicode 10FFFF;\xEF\xBF\xBF||unicode FFFF;"
       "\xE0\xA0\x80||unicode 800;\xF0\x90\x80\x80||unicode 10000;"},
      // The other bounds of UTF-8: the shortest form of two bytes and the
      // lead byte below it, the last of two bytes and a lead byte of three
      // at its end, the surrogates, and the lead bytes past U+10FFFF.
      {"\xC2\x80\xC1\xBF", "\xC2\x80||unicode 80;\xC1||byte C1;\xBF||byte BF;"},
      {"\xDF\xBF\xEF\xBF\xBD",
       "\xDF\xBF||unicode 7FF;\xEF\xBF\xBD||unicode FFFD;"},
      {"\xED\x9F\xBF\xED\xBF\xBF\xEE\x80\x80",
       "\xED\x9F\xBF||unicode D7FF;\xED||byte ED;\xBF||byte BF;\xBF||byte BF;"
       "\xEE\x80\x80||unicode E000;"},
      {"\xF5\x80\x80\x80",
       "\xF5||byte F5;\x80||byte 80;\x80||byte 80;\x80||byte 80;"},
      // Cut short by the end of the text.
      {"\xE2\x82", "\xE2||byte E2;\x82||byte 82;"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(entries_of(c.text), c.entries) << c.text;
  }
}

std::string plain_entries_of(std::string_view text,
                             const plain_alphabet& alphabet = plain_icao()) {
  std::string joined;
  for (const plain_spoken_character& s :
       spoken_characters_plain(text, alphabet)) {
    joined += s.text + "|" + s.case_word + "|" + s.word + ";";
  }
  return joined;
}

// Every character that has a word, one at a time and all together, against
// the words written out in the reference.
TEST(spoken_characters, matches_the_reference_on_every_named_character) {
  std::string named = "\t\n\r";
  for (char c = 0x20; c < 0x7F; ++c) {
    named += c;
  }
  for (const char c : named) {
    EXPECT_EQ(entries_of({&c, 1}), plain_entries_of({&c, 1}));
  }
  EXPECT_EQ(spoken_line(named), spoken_line_plain(named));
}

// Every byte alone, every pair of bytes, and the three- and four-byte
// sequences at each lead byte that bounds a range, their last bytes at
// the edges of a continuation byte: read by the reference, which knows
// UTF-8 only by its bit patterns.
TEST(spoken_characters, matches_the_reference_on_any_bytes) {
  for (int a = 0; a < 256; ++a) {
    for (int b = -1; b < 256; ++b) {
      std::string text(1, static_cast<char>(a));
      if (b >= 0) {
        text += static_cast<char>(b);
      }
      ASSERT_EQ(entries_of(text), plain_entries_of(text));
    }
  }
  for (const int lead : {0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5}) {
    for (int second = 0x70; second < 0xD0; ++second) {
      for (const int last : {0x7F, 0x80, 0xBF, 0xC0}) {
        std::string text{static_cast<char>(lead), static_cast<char>(second),
                         static_cast<char>(last)};
        ASSERT_EQ(entries_of(text), plain_entries_of(text));
        for (const char third : {'\x80', '\xBF'}) {
          const std::string four = text.substr(0, 2) + third + text.substr(2);
          ASSERT_EQ(entries_of(four), plain_entries_of(four));
          ASSERT_EQ(spoken_line(four), spoken_line_plain(four));
        }
      }
    }
  }
}

TEST(spoken_characters, names_every_printable_character) {
  for (char c = 0x20; c < 0x7F; ++c) {
    const auto spoken = spoken_characters(std::string(1, c));
    ASSERT_EQ(spoken.size(), 1U);
    EXPECT_EQ(spoken[0].word.find("unicode"), std::string::npos) << c;
  }
}

// An alphabet of letters beyond ASCII, groups of letters said as one, a
// letter whose small form is shorter than its capital (ẞ, ß) and words of
// more than one word; what is said in it is written out in the tests below
// and in the reference's lists, never read from here.
constexpr letter_entry test_letters[] = {
    {"A", "Anton", ""},
    {"\xC3\x84", "Umlaut Anton", ""},  // Ä
    {"C", "C\xC3\xA4sar", ""},         // Cäsar
    {"Ch", "Charlotte", ""},
    {"H", "Heinrich", ""},
    {"I", "Ida", ""},
    {"IJ", "IJmuiden", ""},
    {"S", "Samuel", ""},
    {"Sch", "Schule", ""},
    {"\xE1\xBA\x9E", "Scharfes Eszett Zeichen", "Eszett"},  // ẞ
    {"\xD0\x96", "\xD0\x96\xD1\x83\xD0\xBA", ""},           // Ж Жук
    {"\xD0\x99", "\xD0\x99\xD0\xBE\xD1\x82", ""},           // Й Йот
};
constexpr name_entry test_names[] = {
    {' ', "Leerzeichen", ""},
    {'-', "Bindestrich", "Minus"},
    {'\n', "neue Zeile", ""},
};
constexpr alphabet test_alphabet = {
    "test",
    "de",
    "a test alphabet",
    test_letters,
    {{{"Null", ""},
      {"Eins", ""},
      {"Zwo", "Zwei"},
      {"Drei", ""},
      {"Vier", ""},
      {"F\xC3\xBCnf", ""},
      {"Sechs", ""},
      {"Sieben", ""},
      {"Acht", ""},
      {"Neun", ""}}},
    {"gro\xC3\x9f",
     "Gro\xC3\x9f"
     "buchstabe"},
    {"klein", ""},
    "unicode",
    "byte",
    test_names,
};

// The same alphabet as the reference takes it, both forms of each letter
// and their words written out.
const plain_alphabet& plain_test_alphabet() {
  static const plain_alphabet a = {
      {
          {"A", "a", "Anton", "anton"},
          {"\xC3\x84", "\xC3\xA4", "Umlaut Anton", "umlaut anton"},
          {"C", "c", "C\xC3\xA4sar", "c\xC3\xA4sar"},
          {"Ch", "ch", "Charlotte", "charlotte"},
          {"H", "h", "Heinrich", "heinrich"},
          {"I", "i", "Ida", "ida"},
          {"IJ", "ij", "IJmuiden", "ijmuiden"},
          {"S", "s", "Samuel", "samuel"},
          {"Sch", "sch", "Schule", "schule"},
          {"\xE1\xBA\x9E", "\xC3\x9F", "Scharfes Eszett Zeichen",
           "scharfes eszett zeichen"},
          {"\xD0\x96", "\xD0\xB6", "\xD0\x96\xD1\x83\xD0\xBA",
           "\xD0\xB6\xD1\x83\xD0\xBA"},
          {"\xD0\x99", "\xD0\xB9", "\xD0\x99\xD0\xBE\xD1\x82",
           "\xD0\xB9\xD0\xBE\xD1\x82"},
      },
      {"Null", "Eins", "Zwo", "Drei", "Vier", "F\xC3\xBCnf", "Sechs", "Sieben",
       "Acht", "Neun"},
      "gro\xC3\x9f",
      "klein",
      "unicode",
      "byte",
      {{' ', "Leerzeichen"}, {'-', "Bindestrich"}, {'\n', "neue Zeile"}},
  };
  return a;
}

// A letter is taken as written or with every code point in lower case,
// never in a mix of the two, and the longest that begins the text wins.
TEST(spoken_characters, says_the_letters_of_any_alphabet) {
  const struct {
    std::string text, entries;
  } cases[] = {
      {"ChchCHcH",
       "Ch|gro\xC3\x9f|Charlotte;ch|klein|charlotte;C|gro\xC3\x9f|C\xC3\xA4sar;"
       "H|gro\xC3\x9f|Heinrich;c|klein|c\xC3\xA4sar;H|gro\xC3\x9f|Heinrich;"},
      {"SchSCHschsCh",
       "Sch|gro\xC3\x9f|Schule;S|gro\xC3\x9f|Samuel;C|gro\xC3\x9f|C\xC3\xA4sar;"
       "H|gro\xC3\x9f|Heinrich;sch|klein|schule;s|klein|samuel;"
       "Ch|gro\xC3\x9f|Charlotte;"},
      {"IJijIj",
       "IJ|gro\xC3\x9f|IJmuiden;ij|klein|ijmuiden;I|gro\xC3\x9f|Ida;"
       "j||unicode 6A;"},
      {"\xC3\x84\xC3\xA4",
       "\xC3\x84|gro\xC3\x9f|Umlaut Anton;\xC3\xA4|klein|umlaut anton;"},
      {"\xE1\xBA\x9E\xC3\x9F",
       "\xE1\xBA\x9E|gro\xC3\x9f|Scharfes Eszett Zeichen;"
       "\xC3\x9F|klein|scharfes eszett zeichen;"},
      {"\xD0\x96\xD0\xB6\xD0\x99\xD0\xB9",
       "\xD0\x96|gro\xC3\x9f|\xD0\x96\xD1\x83\xD0\xBA;"
       "\xD0\xB6|klein|\xD0\xB6\xD1\x83\xD0\xBA;"
       "\xD0\x99|gro\xC3\x9f|\xD0\x99\xD0\xBE\xD1\x82;"
       "\xD0\xB9|klein|\xD0\xB9\xD0\xBE\xD1\x82;"},
      // Not its letters: others of ASCII, the other case of ä by its
      // bytes, and a lead byte of one of its letters alone.
      {"Bz\xC3\xA5\xC3\x9E\xD0\xA6",
       "B||unicode 42;z||unicode 7A;\xC3\xA5||unicode E5;\xC3\x9E||unicode DE;"
       "\xD0\xA6||unicode 426;"},
      {"\xC3\xD0 \xE1\xBA",
       "\xC3||byte C3;\xD0||byte D0; ||Leerzeichen;\xE1||byte E1;\xBA||byte "
       "BA;"},
      {"05-\n!",
       "0||Null;5||F\xC3\xBCnf;-||Bindestrich;\n||neue Zeile;!||unicode 21;"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(entries_of(c.text, test_alphabet), c.entries)
        << testing::PrintToString(c.text);
    EXPECT_EQ(plain_entries_of(c.text, plain_test_alphabet()), c.entries)
        << testing::PrintToString(c.text);
  }
  EXPECT_EQ(spoken_line("Sch\xC3\xA4 2", test_alphabet),
            "gro\xC3\x9f Schule, klein umlaut anton, Leerzeichen, Zwo");
}

// Texts made of the test alphabet's letters in both forms and in mixed
// case, their first bytes alone, and characters it has no word for, as
// the library says them and as the reference does.
TEST(spoken_characters, matches_the_reference_in_another_alphabet) {
  const std::string pieces[] = {
      "A",
      "a",
      "\xC3\x84",
      "\xC3\xA4",
      "Ch",
      "ch",
      "CH",
      "cH",
      "C",
      "c",
      "H",
      "h",
      "Sch",
      "sch",
      "SCH",
      "sCh",
      "SCh",
      "IJ",
      "ij",
      "Ij",
      "iJ",
      "S",
      "s",
      "\xE1\xBA\x9E",
      "\xC3\x9F",
      "\xD0\x96",
      "\xD0\xB6",
      "\xD0\x99",
      "\xD0\xB9",
      "\xC3",
      "\xD0",
      "\xE1\xBA",
      "\xE1",
      "\x9E",
      "0",
      "9",
      " ",
      "-",
      "\n",
      "!",
      "\xC3\xA9",
      "\xFF",
      "\xF0\x9F\x94\x91",
  };
  std::mt19937 random(5009);
  for (int round = 0; round < 2000; ++round) {
    const std::string text =
        harness::random_pieces(pieces, round % 12 + 1, random);
    ASSERT_EQ(entries_of(text, test_alphabet),
              plain_entries_of(text, plain_test_alphabet()))
        << testing::PrintToString(text);
    ASSERT_EQ(spoken_line(text, test_alphabet),
              spoken_line_plain(text, plain_test_alphabet()));
  }
}

// Every character an alphabet has a word for, in each of its forms, and
// those said by their values at the bounds of each length of UTF-8.
std::vector<std::string> characters_of(const alphabet& a) {
  std::vector<std::string> characters = {
      "\x01"s,
      "\x7F"s,
      "\xC2\x80"s,
      "\xDF\xBF"s,
      "\xE0\xA0\x80"s,
      "\xEF\xBF\xBF"s,
      "\xF0\x90\x80\x80"s,
      "\xF4\x8F\xBF\xBF"s,
      "\xFF"s,
  };
  for (const letter_entry& l : a.letters) {
    characters.emplace_back(l.letters);
    characters.push_back(reference::folded(l.letters));
  }
  for (char d = '0'; d <= '9'; ++d) {
    characters.emplace_back(1, d);
  }
  for (const name_entry& n : a.names) {
    characters.emplace_back(1, n.character);
  }
  return characters;
}

// What max_said_length sizes buffers by: no character of any alphabet is
// said in more bytes than it a byte of the character, and one is said in
// more than one byte less.
TEST(max_said_length, bounds_every_character_of_every_alphabet) {
  std::vector<const alphabet*> every(std::begin(alphabets::all),
                                     std::end(alphabets::all));
  every.push_back(&test_alphabet);
  for (const alphabet* a : every) {
    const std::size_t most = max_said_length(*a);
    bool reached = false;
    for (const std::string& text : characters_of(*a)) {
      const auto said = spoken_characters(text, *a);
      ASSERT_EQ(said.size(), 1U) << a->id << ' ' << text;
      const std::size_t length = said[0].case_word.size() +
                                 (said[0].case_word.empty() ? 0 : 1) +
                                 said[0].word.size();
      EXPECT_LE(length, most * text.size()) << a->id << ' ' << text;
      reached = reached || length > (most - 1) * text.size();
    }
    EXPECT_TRUE(reached) << a->id;
  }
  EXPECT_EQ(max_said_length(alphabets::icao),
            std::string_view("close parenthesis").size());
  // "klein scharfes eszett zeichen" for the two bytes of ß.
  EXPECT_EQ(max_said_length(test_alphabet), 15U);
}

TEST(spoken_line, joins_the_entries_with_commas) {
  EXPECT_EQ(spoken_line("Tr0ub4dor&3 x"),
            "capital Tango, small romeo, Zero, small uniform, small bravo, "
            "Fower, small delta, small oscar, small romeo, ampersand, Tree, "
            "space, small x-ray");
  EXPECT_EQ(spoken_line(""), "");
  EXPECT_EQ(spoken_line("?\xC3\xA9\xFF"), "question mark, unicode E9, byte FF");
}

}  // namespace
}  // namespace radiospell
