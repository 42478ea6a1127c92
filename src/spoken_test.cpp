// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "radiospell/spoken.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "spoken_plain.hpp"

namespace radiospell {
namespace {

using namespace std::string_literals;

// Each character's entry as "text|case|word".
std::string entries_of(std::string_view text) {
  std::string joined;
  for (const spoken_character& s : spoken_characters(text)) {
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

std::string plain_entries_of(std::string_view text) {
  std::string joined;
  for (const plain_spoken_character& s : spoken_characters_plain(text)) {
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

// No byte, alone or in a sequence of UTF-8, is said in more than
// max_said_length bytes, and the longest takes exactly that.
TEST(spoken_characters, says_no_byte_in_more_than_the_most) {
  std::size_t longest = 0;
  for (const std::string& text : {"\xF0\x90\x80\x80"s, "\xF4\x8F\xBF\xBF"s,
                                  "\xDF\xBF"s, "\xEF\xBF\xBF"s}) {
    const spoken_character s = spoken_characters(text)[0];
    EXPECT_LE(s.word.size(), max_said_length(alphabets::icao) * text.size());
  }
  for (int c = 0; c < 256; ++c) {
    const spoken_character s =
        spoken_characters(std::string(1, static_cast<char>(c)))[0];
    const std::size_t length =
        s.case_word.size() + (s.case_word.empty() ? 0 : 1) + s.word.size();
    longest = std::max(longest, length);
  }
  EXPECT_EQ(longest, max_said_length(alphabets::icao));
  EXPECT_EQ(longest, std::string_view("close parenthesis").size());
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
