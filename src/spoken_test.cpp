#include "radiospell/spoken.hpp"

#include <gtest/gtest.h>

#include <string>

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
      // Cut short by the end of the text.
      {"\xE2\x82", "\xE2||byte E2;\x82||byte 82;"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(entries_of(c.text), c.entries) << c.text;
  }
}

TEST(spoken_characters, names_every_printable_character) {
  for (char c = 0x20; c < 0x7F; ++c) {
    const auto spoken = spoken_characters(std::string(1, c));
    ASSERT_EQ(spoken.size(), 1U);
    EXPECT_EQ(spoken[0].word.find("unicode"), std::string::npos) << c;
  }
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
