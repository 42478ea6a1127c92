// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "radiospell/code_words.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>

namespace radiospell {
namespace {

// The whole alphabet as it must be printed, written out independently of
// the table under test.
constexpr const char* words[26] = {
    "Alpha",  "Bravo",   "Charlie", "Delta",  "Echo",   "Foxtrot", "Golf",
    "Hotel",  "India",   "Juliet",  "Kilo",   "Lima",   "Mike",    "November",
    "Oscar",  "Papa",    "Quebec",  "Romeo",  "Sierra", "Tango",   "Uniform",
    "Victor", "Whiskey", "X-ray",   "Yankee", "Zulu",
};

TEST(code_word_tail, gives_every_row_for_both_cases) {
  for (int i = 0; i < 26; ++i) {
    const std::string tail = words[i] + 1;
    EXPECT_EQ(code_word_tail('A' + i), tail) << words[i];
    EXPECT_EQ(code_word_tail('a' + i), tail) << words[i];
  }
}

TEST(code_word_tail, keeps_the_unusual_spellings) {
  EXPECT_STREQ(code_word_tail('A'), "lpha");
  EXPECT_STREQ(code_word_tail('j'), "uliet");
  EXPECT_STREQ(code_word_tail('x'), "-ray");
  EXPECT_STREQ(code_word_tail('W'), "hiskey");
}

TEST(code_word_tail, tails_are_distinct_and_at_most_seven_bytes) {
  std::set<std::string> seen;
  std::size_t longest = 0;
  for (const char* tail : code_word_tails) {
    EXPECT_TRUE(seen.insert(tail).second) << tail;
    EXPECT_GE(std::strlen(tail), 3U) << tail;
    longest = std::max(longest, std::strlen(tail));
  }
  EXPECT_EQ(longest, 7U);
  EXPECT_STREQ(code_word_tail('n'), "ovember");
}

TEST(code_word_tail, gives_nothing_outside_the_letters) {
  // 0xC1 and 0xE1 mask to A, 0x141 would index past Z if only the low
  // byte were looked at.
  for (const int c : {INT_MIN, -1, 0, 0x40, 0x5B, 0x60, 0x7B, 0x80, 0xC1, 0xE1,
                      0xFF, 0x141, 0x161, INT_MAX}) {
    EXPECT_STREQ(code_word_tail(c), "") << c;
  }
}

TEST(is_ascii_letter, accepts_exactly_the_52_letters) {
  for (int c = -1; c < 512; ++c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    EXPECT_EQ(is_ascii_letter(c), letter) << c;
  }
}

}  // namespace
}  // namespace radiospell
