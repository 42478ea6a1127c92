// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "radiospell/unicode_case.hpp"

#include <gtest/gtest.h>

namespace radiospell {
namespace {

// Pairs from UnicodeData.txt, written out: the ends of each run, the
// letters that break a run's pattern and the alphabets' own letters.
TEST(unicode_case, maps_as_unicode_data_does) {
  struct {
    char32_t capital;
    char32_t small;
  } const cases[] = {
      {U'A', U'a'},     {U'Z', U'z'},     {0xC0, 0xE0},      // À à
      {0xC4, 0xE4},     {0xD6, 0xF6},     {0xDC, 0xFC},      // Ä Ö Ü
      {0xDE, 0xFE},     {0xC5, 0xE5},     {0xC9, 0xE9},      // Þ Å É
      {0x0100, 0x0101}, {0x012E, 0x012F}, {0x0132, 0x0133},  // Ā Į Ĳ
      {0x0139, 0x013A}, {0x0147, 0x0148}, {0x014A, 0x014B},  // Ĺ Ň Ŋ
      {0x0152, 0x0153}, {0x0176, 0x0177}, {0x0179, 0x017A},  // Œ Ŷ Ź
      {0x017D, 0x017E}, {0x0178, 0xFF},   {0x0400, 0x0450},  // Ž Ÿ Ѐ
      {0x0401, 0x0451}, {0x040F, 0x045F}, {0x0410, 0x0430},  // Ё Џ А
      {0x042F, 0x044F}, {0x0420, 0x0440}, {0x0460, 0x0461},  // Я Р Ѡ
      {0x0480, 0x0481}, {0x048A, 0x048B}, {0x04BE, 0x04BF},  // Ҁ Ҋ Ҿ
      {0x04C0, 0x04CF}, {0x04C1, 0x04C2}, {0x04CD, 0x04CE},  // Ӏ Ӂ Ӎ
      {0x04D0, 0x04D1}, {0x052E, 0x052F},                    // Ӑ Ԯ
  };
  for (const auto& c : cases) {
    EXPECT_EQ(simple_lowercase(c.capital), c.small)
        << std::hex << unsigned{c.capital};
    EXPECT_EQ(simple_uppercase(c.small), c.capital)
        << std::hex << unsigned{c.small};
    EXPECT_EQ(simple_lowercase(c.small), c.small)
        << std::hex << unsigned{c.small};
    EXPECT_EQ(simple_uppercase(c.capital), c.capital)
        << std::hex << unsigned{c.capital};
  }
}

// Where a mapping goes one way only, or leaves its run, or stays.
TEST(unicode_case, keeps_the_one_way_and_unmapped_code_points) {
  struct {
    char32_t c;
    char32_t lower;
    char32_t upper;
  } const cases[] = {
      {0x1E9E, 0xDF, 0x1E9E},  // ẞ, whose small letter ß has no capital
      {0xDF, 0xDF, 0xDF},       {0x0130, U'i', 0x0130},  // İ
      {0x0131, 0x0131, U'I'},                            // ı
      {0x017F, 0x017F, U'S'},                            // ſ
      {0xB5, 0xB5, 0x039C},                              // µ
      {0xD7, 0xD7, 0xD7},       {0xF7, 0xF7, 0xF7},      // × ÷
      {0x0138, 0x0138, 0x0138},                          // ĸ
      {0x0149, 0x0149, 0x0149},                          // ŉ
      {0x0482, 0x0482, 0x0482},                          // ҂
      {U'0', U'0', U'0'},       {U'@', U'@', U'@'},
      {U'[', U'[', U'['},       {0x10FFFF, 0x10FFFF, 0x10FFFF},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(simple_lowercase(c.c), c.lower) << std::hex << unsigned{c.c};
    EXPECT_EQ(simple_uppercase(c.c), c.upper) << std::hex << unsigned{c.c};
  }
}

}  // namespace
}  // namespace radiospell
