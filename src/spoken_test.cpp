#include "radiospell/spoken.hpp"

#include <gtest/gtest.h>

#include <string>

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
      // Outside printable ASCII: said to be unspelled, the character kept.
      {"\xC3\xA9\xE2\x82\xAC",
       "\xC3\xA9||U+00E9 not spelled;\xE2\x82\xAC||U+20AC not spelled;"},
      {"\x07\x7F", "\x07||U+0007 not spelled;\x7F||U+007F not spelled;"},
      {"\xFF\xC3", "\xFF||byte 0xFF not spelled;\xC3||byte 0xC3 not spelled;"},
      {"\xC0\xAF\xED\xA0\x80"s,
       "\xC0||byte 0xC0 not spelled;\xAF||byte 0xAF not spelled;"
       "\xED||byte 0xED not spelled;\xA0||byte 0xA0 not spelled;"
       "\x80||byte 0x80 not spelled;"},
      {"\xF0\x9F\x94\x91", "\xF0\x9F\x94\x91||U+1F511 not spelled;"},
      // Each bound of UTF-8: the shortest forms of two, three and four
      // bytes, the lead bytes at each length's end, the surrogates, and the
      // last code point.
      {"\xC2\x80\xC1\xBF",
       "\xC2\x80||U+0080 not spelled;"
       "\xC1||byte 0xC1 not spelled;"
       "\xBF||byte 0xBF not spelled;"},
      {"\xE0\xA0\x80\xE0\x9F\xBF",
       "\xE0\xA0\x80||U+0800 not spelled;\xE0||byte 0xE0 not spelled;"
       "\x9F||byte 0x9F not spelled;\xBF||byte 0xBF not spelled;"},
      {"\xDF\xBF\xEF\xBF\xBD",
       "\xDF\xBF||U+07FF not spelled;\xEF\xBF\xBD||U+FFFD not spelled;"},
      {"\xED\x9F\xBF\xED\xBF\xBF\xEE\x80\x80",
       "\xED\x9F\xBF||U+D7FF not spelled;\xED||byte 0xED not spelled;"
       "\xBF||byte 0xBF not spelled;\xBF||byte 0xBF not spelled;"
       "\xEE\x80\x80||U+E000 not spelled;"},
      {"\xF0\x90\x80\x80\xF0\x8F\xBF\xBF",
       "\xF0\x90\x80\x80||U+10000 not spelled;\xF0||byte 0xF0 not spelled;"
       "\x8F||byte 0x8F not spelled;\xBF||byte 0xBF not spelled;"
       "\xBF||byte 0xBF not spelled;"},
      {"\xF4\x8F\xBF\xBF\xF4\x90\x80\x80",
       "\xF4\x8F\xBF\xBF||U+10FFFF not spelled;\xF4||byte 0xF4 not spelled;"
       "\x90||byte 0x90 not spelled;\x80||byte 0x80 not spelled;"
       "\x80||byte 0x80 not spelled;"},
      {"\xF5\x80\x80\x80",
       "\xF5||byte 0xF5 not spelled;\x80||byte 0x80 not spelled;"
       "\x80||byte 0x80 not spelled;\x80||byte 0x80 not spelled;"},
      {"\xE2\x82", "\xE2||byte 0xE2 not spelled;\x82||byte 0x82 not spelled;"},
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

TEST(spoken_characters, names_every_printable_character) {
  for (char c = 0x20; c < 0x7F; ++c) {
    const auto spoken = spoken_characters(std::string(1, c));
    ASSERT_EQ(spoken.size(), 1U);
    EXPECT_EQ(spoken[0].word.find("not spelled"), std::string::npos) << c;
  }
}

TEST(spoken_line, joins_the_entries_with_commas) {
  EXPECT_EQ(spoken_line("Tr0ub4dor&3 x"),
            "capital Tango, small romeo, Zero, small uniform, small bravo, "
            "Fower, small delta, small oscar, small romeo, ampersand, Tree, "
            "space, small x-ray");
  EXPECT_EQ(spoken_line(""), "");
  EXPECT_EQ(spoken_line("?\xC3\xA9"), "question mark, U+00E9 not spelled");
}

}  // namespace
}  // namespace radiospell
