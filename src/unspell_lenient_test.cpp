// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "block_harness.hpp"
#include "radiospell/spell.hpp"
#include "radiospell/spoken.hpp"
#include "radiospell/unspell.hpp"
#include "random_texts.hpp"
#include "reference_words.hpp"
#include "spell_plain.hpp"
#include "spoken_plain.hpp"
#include "typed_words_plain.hpp"
#include "unspell_lenient_plain.hpp"

namespace radiospell {
namespace {

using namespace std::string_literals;

using harness::plain_result_of;
using harness::result_of;

// Decodes typed text cut into blocks at random points, as a stream is read.
unspelled lenient_in_blocks(std::string_view text, std::mt19937& random) {
  return harness::lenient_in_blocks(
      text, harness::random_cuts(text.size(), 40, random));
}

// Typed text, and what it decodes to; after a '|', the fault's message.
TEST(unspell_lenient, decodes_what_a_person_typed) {
  const struct {
    std::string typed, result;
  } cases[] = {
      {"", ""},
      {"Delta Lima One Alpha Bravo Charlie\n", "DL1ABC\n"},
      {"Sierra November  4711-Kilo x-ray", "SN4711-Kx"},
      {"Delta-Hotel-Niner-Ait", "DH98"},
      {"kilo\nalpha\n", "k\na\n"},
      {"Hotel india\r\n", "Hi\r\n"},
      // The case of a word's first letter.
      {"Alpha ALPHA ALfa alpha aLPHA", "AAAaa"},
      // Every code word, the published spellings, every digit word.
      {"alpha bravo charlie delta echo foxtrot golf hotel india juliet kilo "
       "lima mike november oscar papa quebec romeo sierra tango uniform "
       "victor whiskey x-ray yankee zulu",
       "abcdefghijklmnopqrstuvwxyz"},
      {"Alfa Juliett Xray Whisky X-Ray x-RAY", "AJXWXx"},
      {"Zero One Two Three Four Five Six Seven Eight Nine", "0123456789"},
      {"tree fower fife ait niner", "34589"},
      {"Nadazero Unaone Bissotwo Terrathree Kartefour Pantafive Soxisix "
       "Setteseven Oktoeight Novenine",
       "0123456789"},
      // Blanks: dropped where they touch a word, kept between other bytes.
      {"1  2\t3 \t", "1  2\t3 \t"},
      {"  Alpha \t 1", "A1"},
      {"1 \t Bravo", "1B"},
      {"1" + std::string(64, ' ') + "Bravo", "1B"},
      {"1" + std::string(65, ' ') + "Bravo", "1" + std::string(65, ' ') + "B"},
      // A hyphen: dropped only between two words.
      {"Alpha-1 1-Alpha", "A-1 1-A"},
      {"Alpha - Bravo", "AB"},
      {"Alpha--Bravo", "A--B"},
      {"Alpha-", "A-"},
      {"Kilo-X-ray", "KX"},
      // Every other byte is copied.
      {"Alpha; Bravo!\x00\xff\xc3\xa9"s, "A;B!\x00\xff\xc3\xa9"s},
      {"x-ray -romeo ", "xr"},
      // Between two words, blanks with at most one comma or hyphen among
      // them are a separator; otherwise the comma or hyphen is kept.
      {"Alpha, Bravo, Charlie", "ABC"},
      {"Alpha- Bravo ,Charlie", "ABC"},
      {"Alpha,, Bravo", "A,,B"},
      {"Alpha, -Bravo", "A, -B"},
      {"Alpha, 1", "A, 1"},
      {"Alpha,", "A,"},
      {"1 - Bravo", "1 -B"},
      {"Alpha," + std::string(64, ' ') + "Bravo", "AB"},
      {"Alpha," + std::string(65, ' ') + "Bravo",
       "A," + std::string(65, ' ') + "B"},
      {std::string(65, ' ') + "Alpha- Bravo", std::string(65, ' ') + "AB"},
      // The limit counts the bytes of a blank of more than one byte.
      {";" + std::string(62, ' ') + "\xE2\x80\x8B" + "Alpha",
       ";" + std::string(62, ' ') + "\xE2\x80\x8B" + "A"},
      {";" + std::string(61, ' ') + "\xE2\x80\x8B" + "Alpha", ";A"},
      {";" + std::string(63, ' ') + "\xC2\xA0" + "Alpha",
       ";" + std::string(63, ' ') + "\xC2\xA0" + "A"},
      {";" + std::string(62, ' ') + "\xC2\xA0" + "Alpha", ";A"},
      {"Alpha," + std::string(62, ' ') + "\xE2\x80\xAF" + "Bravo",
       "A," + std::string(62, ' ') + "\xE2\x80\xAF" + "B"},
      // The blanks of chats and word processors, and their dashes.
      {"Alpha\xC2\xA0"
       "Bravo\xE2\x80\xAF"
       "Charlie\xE2\x80\x8B"
       "Delta",
       "ABCD"},
      {"\xEF\xBB\xBF"
       "Alpha",
       "A"},
      {"1\xEF\xBB\xBF"
       "Alpha",
       "1\xEF\xBB\xBF"
       "A"},
      {"1\xC2\xA0"
       "2 \xC2\xA0",
       "1\xC2\xA0"
       "2 \xC2\xA0"},
      {"Alpha\xE2\x80\x93"
       "Bravo \xE2\x80\x94 Charlie",
       "ABC"},
      {"1\xE2\x80\x93"
       "2 \xE2\x80\x94",
       "1\xE2\x80\x93"
       "2 \xE2\x80\x94"},
      {"\xE2\x80\xE2\x80\x93\xC2", "\xE2\x80\xE2\x80\x93\xC2"},
      // The spoken form: case words, and the names of the characters, of
      // one word or two, with any blanks between the two.
      {"capital tango small ROMEO", "Tr"},
      {"CAPITAL tAnGo, small romeo, Zero", "Tr0"},
      {"upper alpha lower BRAVO uppercase charlie lowercase DELTA", "AbCd"},
      {"small x-ray, capital X-RAY", "xX"},
      {"ampersand, Tree, space, small x-ray", "&3 x"},
      {"new line carriage return tab space", "\n\r\t "},
      {"question  \t mark, open\xC2\xA0parenthesis close parenthesis", "?()"},
      {"hyphen minus dash period full stop dot star asterisk", "---...**"},
      {"forward slash slash at sign at", "//@@"},
      {"exclamation point exclamation mark single quote apostrophe "
       "double quote backslash",
       "!!''\"\\"},
      {"at Bravo at, Bravo at\n", "@B@B@\n"},
      // Every name of every character, against the characters written out.
      {"space tab new line carriage return exclamation mark exclamation "
       "point double quote hash dollar percent ampersand apostrophe single "
       "quote open parenthesis close parenthesis asterisk star plus comma "
       "dash hyphen minus dot period full stop slash forward slash colon "
       "semicolon less than equals greater than question mark at at sign "
       "open bracket backslash close bracket caret underscore backtick open "
       "brace vertical bar close brace tilde",
       " \t\n\r!!\"#$%&''()**+,---...//:;<=>?@@[\\]^_`{|}~"},
      // Faults: what came before is decoded, and a hint where one word is
      // one edit away.
      {"capital 1",
       R"(|line 1, column 1: "capital" is not followed by a letter's word)"},
      {"Alpha, small",
       R"(A, |line 1, column 8: "small" is not followed by a letter's word)"},
      {"capital one",
       R"(|line 1, column 1: "capital" is not followed by a letter's word)"},
      {"upper, , bravo",
       R"(|line 1, column 1: "upper" is not followed by a letter's word)"},
      {"lower," + std::string(65, ' ') + "bravo",
       R"(|line 1, column 1: "lower" is not followed by a letter's word)"},
      {"capital Tnago",
       R"(|line 1, column 9: "Tnago" is not a code word; did you mean "Tango"?)"},
      {"1 new Alpha",
       R"(1 |line 1, column 3: "new" is not followed by the rest of its name, as in "new line")"},
      // The text before a fault is written whole, as it decodes alone,
      // whatever the fault: the gap before a name cut short or a case
      // word alone too.
      {"Tango-question marx",
       R"(T-|line 1, column 7: "question" is not followed by the rest of its name, as in "question mark")"},
      {"Tango-Zzz", R"(T-|line 1, column 7: "Zzz" is not a code word)"},
      // Only blanks stand between the words of a name or a case word.
      {"question-mark",
       R"(|line 1, column 1: "question" is not followed by the rest of its name, as in "question mark")"},
      {"at-sign", R"(@-|line 1, column 4: "sign" is not a code word)"},
      {"upper-case alpha", R"(|line 1, column 7: "case" is not a code word)"},
      {"open\xE2\x80\x93parenthesis",
       R"(|line 1, column 1: "open" is not followed by the rest of its name, as in "open parenthesis")"},
      {"Tango - open\n",
       R"(T- |line 1, column 9: "open" is not followed by the rest of its name, as in "open parenthesis")"},
      {"1 \tcapital 2",
       "1 \t|line 1, column 4: \"capital\" is not followed by a letter's word"},
      {"1 capital, \t2",
       R"(1 |line 1, column 3: "capital" is not followed by a letter's word)"},
      {"1 capital, , bravo",
       R"(1 |line 1, column 3: "capital" is not followed by a letter's word)"},
      {"1 small Tnago",
       R"(1 |line 1, column 9: "Tnago" is not a code word; did you mean "Tango"?)"},
      {"Alpha,\xC2\xA0lower Supercalifragilistic",
       "A,\xC2\xA0|line 1, column 15: \"Supercalifra\" is not a code word"},
      {"1 capital," + std::string(65, ' ') + "bravo",
       R"(1 |line 1, column 3: "capital" is not followed by a letter's word)"},
      {"1 at Zzz", R"(1@|line 1, column 6: "Zzz" is not a code word)"},
      {"1 less than, capital at",
       R"(1<, |line 1, column 14: "capital" is not followed by a letter's word)"},
      {"open",
       R"(|line 1, column 1: "open" is not followed by the rest of its name, as in "open parenthesis")"},
      {"Alpa",
       R"(|line 1, column 1: "Alpa" is not a code word; did you mean "Alpha"?)"},
      {"Roemo Eigth",
       R"(|line 1, column 1: "Roemo" is not a code word; did you mean "Romeo"?)"},
      {"Eigth",
       R"(|line 1, column 1: "Eigth" is not a code word; did you mean "Eight"?)"},
      {"OSKAR",
       R"(|line 1, column 1: "OSKAR" is not a code word; did you mean "Oscar"?)"},
      {"x ray",
       R"(|line 1, column 1: "x" is not a code word; did you mean "X-ray"?)"},
      {"Terrathrxx", R"(|line 1, column 1: "Terrathrxx" is not a code word)"},
      {"Oktoeighz",
       R"(|line 1, column 1: "Oktoeighz" is not a code word; did you mean "Oktoeight"?)"},
      {"Oktoeightxx", R"(|line 1, column 1: "Oktoeightxx" is not a code word)"},
      {"Settesevenxyz",
       R"(|line 1, column 1: "Settesevenxy" is not a code word)"},
      // Faults: what came before is decoded, and a hint where one word is
      // one edit away.
      {"Delta Alfx Bravo",
       R"(D|line 1, column 7: "Alfx" is not a code word; did you mean "Alfa"?)"},
      {"One Tw",
       R"(1|line 1, column 5: "Tw" is not a code word; did you mean "Two"?)"},
      {"Nin",
       R"(|line 1, column 1: "Nin" is not a code word; did you mean "Nine"?)"},
      {"Fie",
       R"(|line 1, column 1: "Fie" is not a code word; did you mean "Five"?)"},
      {"Fiv",
       R"(|line 1, column 1: "Fiv" is not a code word; did you mean "Five"?)"},
      {"\n\nxyz", "\n\n|line 3, column 1: \"xyz\" is not a code word"},
      {"1  Alfx",
       R"(1  |line 1, column 4: "Alfx" is not a code word; did you mean "Alfa"?)"},
      {"Alpha-Alfx",
       R"(A-|line 1, column 7: "Alfx" is not a code word; did you mean "Alfa"?)"},
      {"x-rays",
       R"(|line 1, column 1: "x-rays" is not a code word; did you mean "X-ray"?)"},
      {"X-5", R"(|line 1, column 1: "X-" is not a code word)"},
      {"Supercalifragilistic",
       R"(|line 1, column 1: "Supercalifra" is not a code word)"},
      {"Terrathreee",
       R"(|line 1, column 1: "Terrathreee" is not a code word; did you mean "Terrathree"?)"},
      // A run of as many letters as a fault holds may be longer still: it
      // gets no hint, though its first letters are one edit from a word.
      {"exclamations",
       R"(|line 1, column 1: "exclamations" is not a code word)"},
      {"exclamationz",
       R"(|line 1, column 1: "exclamationz" is not a code word)"},
      {"exclamatio",
       R"(|line 1, column 1: "exclamatio" is not a code word; did you mean "exclamation"?)"},
      // A lone x in either case was meant as X-ray.
      {"X ray",
       R"(|line 1, column 1: "X" is not a code word; did you mean "X-ray"?)"},
      // A case word whose separator waits when the text ends: the
      // separator goes with the case word.
      {"lower-",
       R"(|line 1, column 1: "lower" is not followed by a letter's word)"},
      {"capital, ",
       R"(|line 1, column 1: "capital" is not followed by a letter's word)"},
  };
  std::mt19937 random(15);
  for (const auto& c : cases) {
    const unspelled whole = unspell_lenient(c.typed);
    EXPECT_EQ(result_of(whole), c.result) << c.typed;
    EXPECT_EQ(plain_result_of(unspell_lenient_plain(c.typed)), c.result)
        << c.typed;
    for (int round = 0; round < 20; ++round) {
      EXPECT_EQ(result_of(lenient_in_blocks(c.typed, random)), c.result)
          << c.typed;
    }
  }
}

// Every way to cut `typed` in two, and in blocks of one byte: each gives
// what the whole gives.
void expect_same_in_every_cut(const std::string& typed,
                              const std::string& result) {
  harness::cut_points bytes{0};
  for (std::size_t i = 1; i <= typed.size(); ++i) {
    bytes.push_back(i);
  }
  EXPECT_EQ(result_of(harness::lenient_in_blocks(typed, bytes)), result)
      << typed;
  for (std::size_t i = 0; i <= typed.size(); ++i) {
    EXPECT_EQ(
        result_of(harness::lenient_in_blocks(typed, {0, i, typed.size()})),
        result)
        << typed << " cut at " << i;
  }
}

// The code point and byte forms and the case words of two, whole and cut
// anywhere (between unicode and its hex, inside the hex, inside a blank).
TEST(unspell_lenient, decodes_code_points_and_the_case_words) {
  const struct {
    std::string typed, result;
  } cases[] = {
      {"unicode E9, Tango", "\xC3\xA9T"},
      {"UNICODE \t 1f511 Byte fF", "\xF0\x9F\x94\x91\xFF"},
      {"unicode 0, unicode 7, unicode A0", "\x00\x07\xC2\xA0"s},
      {"unicode 41-unicode 7f\n", "A\x7F\n"},
      {"unicode 10FFFF unicode 0000E9 unicode FFFF",
       "\xF4\x8F\xBF\xBF\xC3\xA9\xEF\xBF\xBF"},
      {"unicode 7FF unicode 800 unicode FFFF unicode 10000",
       "\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80"},
      {"unicode D7FF unicode E000", "\xED\x9F\xBF\xEE\x80\x80"},
      {"byte 0 byte C3 byte a9", "\x00\xC3\xA9"s},
      {"unicode\xC2\xA0"
       "E9 byte\xE2\x80\x8B"
       "FF",
       "\xC3\xA9\xFF"},
      {"at unicode 40 at", "@@@"},
      {"upper case alpha, lower   CASE BRAVO, Upper\tCase x-ray", "AbX"},
      {"cap tango CAP romeo Cap zulu", "TRZ"},
      {"uppercase alpha lowercase Bravo", "Ab"},
      // Faults.
      {"unicode9",
       R"(|line 1, column 1: "unicode" is not followed by a blank and a code point in hex, as in "unicode E9")"},
      {"Tango unicode",
       R"(T|line 1, column 7: "unicode" is not followed by a blank and a code point in hex, as in "unicode E9")"},
      {"unicode, E9",
       R"(|line 1, column 1: "unicode" is not followed by a blank and a code point in hex, as in "unicode E9")"},
      {"unicode \n41",
       R"(|line 1, column 1: "unicode" is not followed by a blank and a code point in hex, as in "unicode E9")"},
      {"unicode \xC2",
       R"(|line 1, column 1: "unicode" is not followed by a blank and a code point in hex, as in "unicode E9")"},
      {"unicode \xE2\x80\x93 41",
       R"(|line 1, column 1: "unicode" is not followed by a blank and a code point in hex, as in "unicode E9")"},
      {"byte",
       R"(|line 1, column 1: "byte" is not followed by a blank and a byte in hex, as in "byte FF")"},
      {"capital unicode 41",
       R"(|line 1, column 1: "capital" is not followed by a letter's word)"},
      {"1 unicode D800",
       R"(1 |line 1, column 11: "D800" is not a code point in hex: 1 to 6 digits, at most 10FFFF, and not D800 to DFFF)"},
      {"unicode DFFF",
       R"(|line 1, column 9: "DFFF" is not a code point in hex: 1 to 6 digits, at most 10FFFF, and not D800 to DFFF)"},
      {"unicode 110000",
       R"(|line 1, column 9: "110000" is not a code point in hex: 1 to 6 digits, at most 10FFFF, and not D800 to DFFF)"},
      {"unicode 0000041",
       R"(|line 1, column 9: "0000041" is not a code point in hex: 1 to 6 digits, at most 10FFFF, and not D800 to DFFF)"},
      {"unicode E9Tango",
       R"(|line 1, column 9: "E9Tango" is not a code point in hex: 1 to 6 digits, at most 10FFFF, and not D800 to DFFF)"},
      {"unicode G",
       R"(|line 1, column 9: "G" is not a code point in hex: 1 to 6 digits, at most 10FFFF, and not D800 to DFFF)"},
      {"byte 100",
       R"(|line 1, column 6: "100" is not a byte in hex: 1 or 2 digits)"},
      {"byte FG",
       R"(|line 1, column 6: "FG" is not a byte in hex: 1 or 2 digits)"},
      {"upper, case alpha", R"(|line 1, column 8: "case" is not a code word)"},
      {"upper case case alpha",
       R"(|line 1, column 12: "case" is not a code word)"},
      {"capital case alpha", R"(|line 1, column 9: "case" is not a code word)"},
      {"lower case 1",
       R"(|line 1, column 1: "lower" is not followed by a letter's word)"},
      // A lone letter was meant as its code word.
      {"T",
       R"(|line 1, column 1: "T" is not a code word; did you mean "Tango"?)"},
      {"capital t",
       R"(|line 1, column 9: "t" is not a code word; did you mean "Tango"?)"},
      {"Alpha a",
       R"(A|line 1, column 7: "a" is not a code word; did you mean "Alpha"?)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(result_of(unspell_lenient(c.typed)), c.result) << c.typed;
    EXPECT_EQ(plain_result_of(unspell_lenient_plain(c.typed)), c.result)
        << c.typed;
    expect_same_in_every_cut(c.typed, c.result);
  }
}

// The spoken form of any bytes at all, said on one line, decodes back to
// exactly those bytes, whole and cut into blocks anywhere.
TEST(unspell_lenient, takes_back_the_spoken_form_of_any_bytes) {
  std::mt19937 random(22);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 500; ++round) {
    std::string text(std::uniform_int_distribution<int>(0, 30)(random), '\0');
    for (char& c : text) {
      c = static_cast<char>(byte(random));
      if (round % 2 == 0 && static_cast<unsigned char>(c) >= 0x80) {
        // Many UTF-8 sequences: a lead byte, then continuation bytes.
        c = static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    const std::string said = spoken_line(text);
    ASSERT_EQ(result_of(unspell_lenient(said)), result_of({text, {}})) << said;
    ASSERT_EQ(result_of(lenient_in_blocks(said, random)), result_of({text, {}}))
        << said;
  }
}

// What radiospell writes of a text without blanks, commas or hyphens
// decodes back to that text in either mode (in typed text they separate
// words). The bytes that begin the blanks and dashes of UTF-8 are left out
// with them.
TEST(unspell_lenient, accepts_spelled_text_without_blanks) {
  std::string alphabet;
  for (int c = 0; c < 256; ++c) {
    if (std::string_view(" \t,-\xC2\xE2\xEF").find(static_cast<char>(c)) ==
        std::string_view::npos) {
      alphabet += static_cast<char>(c);
    }
  }
  const std::string alphabets[] = {alphabet, "aBxX\n\r0"};
  std::mt19937 random(16);
  for (const std::string& letters : alphabets) {
    for (int round = 0; round < 200; ++round) {
      const std::string text = harness::random_bytes(
          letters, std::uniform_int_distribution<int>(0, 400)(random), random);
      const std::string spelled = spell_plain(text);
      ASSERT_EQ(result_of(unspell(spelled)), text);
      ASSERT_EQ(result_of(unspell_lenient(spelled)), text);
      ASSERT_EQ(result_of(lenient_in_blocks(spelled, random)), text);
    }
  }
}

// The pieces of typed text: every word of the reference's lists, the
// second words of the names, and blanks, separators and other bytes.
std::vector<std::string> typed_pieces() {
  std::vector<std::string> pieces = {"x-ray",
                                     "X-Ray",
                                     "x",
                                     "x-",
                                     " ",
                                     "  ",
                                     "\t",
                                     "-",
                                     "\n",
                                     "\r\n",
                                     "7",
                                     std::string(70, ' '),
                                     std::string(63, ' '),
                                     ",",
                                     ", ",
                                     "\xC2\xA0",
                                     "\xE2\x80\x93",
                                     "\xE2\x80",
                                     "\xEF\xBB\xBF",
                                     "\xE2\x80\x8B"};
  for (const reference::typed_phrase& p : reference::icao_reference().phrases) {
    std::string_view spelling = p.spelling;
    // A name or case word of two, whole, and with a hyphen between.
    if (spelling.find(' ') != std::string_view::npos) {
      std::string hyphened(spelling);
      hyphened[hyphened.find(' ')] = '-';
      pieces.emplace_back(spelling);
      pieces.push_back(hyphened);
    }
    for (std::size_t space = 0; space != std::string_view::npos;) {
      space = spelling.find(' ');
      pieces.emplace_back(spelling.substr(0, space));
      spelling.remove_prefix(space == std::string_view::npos ? 0 : space + 1);
    }
  }
  // Hex: code points, bytes, and none.
  for (const char* more : {"E9", "41", "ff", "0", "d800", "DFFF", "10FFFF",
                           "110000", "1F511", "0000041", "G"}) {
    pieces.emplace_back(more);
  }
  return pieces;
}

// Typed text of words, names, case words, blanks, separators and other
// bytes, with letters changed at random: the streaming decoder, however
// cut, against the plain one, messages and hints included.
TEST(unspell_lenient_block, matches_the_plain_loop_on_typed_text) {
  const std::vector<std::string> pieces = typed_pieces();
  std::mt19937 random(17);
  for (int round = 0; round < 4000; ++round) {
    std::string typed = harness::random_pieces(
        pieces, std::uniform_int_distribution<int>(0, 30)(random), random);
    if (!typed.empty() && random() % 2 == 0) {
      typed[random() % typed.size()] = "qZ -"[random() % 4];
    }
    const std::string expected = plain_result_of(unspell_lenient_plain(typed));
    ASSERT_EQ(result_of(unspell_lenient(typed)), expected) << typed;
    ASSERT_EQ(result_of(lenient_in_blocks(typed, random)), expected) << typed;
  }
}

// The UTF-8 of a code point, by its bit patterns.
std::string utf8(char32_t c) {
  if (c < 0x80) {
    return {static_cast<char>(c)};
  }
  if (c < 0x800) {
    return {static_cast<char>(0xC0 | (c >> 6)),
            static_cast<char>(0x80 | (c & 0x3F))};
  }
  if (c < 0x10000) {
    return {static_cast<char>(0xE0 | (c >> 12)),
            static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
  }
  return {static_cast<char>(0xF0 | (c >> 18)),
          static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
          static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
          static_cast<char>(0x80 | (c & 0x3F))};
}

// A random text of one of three kinds: printable ASCII, blanks and line
// ends; any bytes; or any UTF-8, its code points drawn from each length's
// range and its bounds.
std::string random_text(int kind, std::mt19937& random) {
  std::string text;
  const int length = std::uniform_int_distribution<int>(0, 40)(random);
  for (int i = 0; i < length; ++i) {
    if (kind == 0) {
      text += " \t\n\r"[random() % 4];
      if (random() % 4 != 0) {
        text.back() = static_cast<char>(0x21 + random() % 94);
      }
    } else if (kind == 1) {
      text += static_cast<char>(random() % 256);
    } else {
      const char32_t bounds[] = {0,      0x7F,   0x80,   0x7FF,   0x800,
                                 0xD7FF, 0xE000, 0xFFFF, 0x10000, 0x10FFFF,
                                 0xA0,   0xE9,   0x200B, 0xFEFF,  0x1F511};
      const char32_t ranges[][2] = {{0, 0x7F},
                                    {0x80, 0x7FF},
                                    {0x800, 0xD7FF},
                                    {0xE000, 0xFFFF},
                                    {0x10000, 0x10FFFF}};
      const auto& range = ranges[random() % 5];
      text += utf8(random() % 3 == 0 ? bounds[random() % std::size(bounds)]
                                     : std::uniform_int_distribution<char32_t>(
                                           range[0], range[1])(random));
    }
  }
  return text;
}

// The spoken form of any text (printable ASCII, any bytes, any UTF-8), on
// one line, its words separated by ", " or by single spaces and their case
// changed at random, decodes to exactly that text, whole, in blocks and by
// the plain decoder; and the library says what the reference says.
TEST(unspell_lenient, takes_back_the_spoken_form) {
  std::mt19937 random(21);
  for (int round = 0; round < 1500; ++round) {
    const std::string text = random_text(round % 3, random);
    ASSERT_EQ(spoken_line(text), spoken_line_plain(text));
    std::string said;
    const std::string separator = random() % 2 == 0 ? ", " : " ";
    for (const spoken_character& s : spoken_characters(text)) {
      said += (said.empty() ? "" : separator) +
              (s.case_word.empty() ? "" : std::string(s.case_word) + " ") +
              s.word;
    }
    for (char& c : said) {
      if (is_ascii_letter(static_cast<unsigned char>(c)) && random() % 2 == 0) {
        c = static_cast<char>(c ^ 0x20);
      }
    }
    const std::string expected = result_of({text, {}});
    ASSERT_EQ(result_of(unspell_lenient(said)), expected) << said;
    ASSERT_EQ(plain_result_of(unspell_lenient_plain(said)), expected) << said;
    ASSERT_EQ(result_of(lenient_in_blocks(said, random)), expected) << said;
  }
  EXPECT_EQ(result_of(unspell_lenient(spoken_line("Tr0ub4dor&3 x"))),
            "Tr0ub4dor&3 x");
}

TEST(lenient_capacity, never_wraps) {
  EXPECT_EQ(lenient_capacity(0), max_held_blanks + 8);
  EXPECT_EQ(lenient_capacity(SIZE_MAX - max_held_blanks - 8), SIZE_MAX);
  EXPECT_EQ(lenient_capacity(SIZE_MAX), SIZE_MAX);
}

}  // namespace
}  // namespace radiospell
