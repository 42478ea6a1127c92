// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "utf8_cut.hpp"

#include <gtest/gtest.h>

#include <string>

namespace radiospell {
namespace {

using namespace std::string_literals;

TEST(whole_characters, holds_back_only_a_sequence_cut_short) {
  const struct {
    std::string block;
    std::size_t whole;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"\x00"s, 1},
      // Each length of lead, with one byte short and whole.
      {"a\xC3", 1},
      {"a\xC3\xA9", 3},
      {"\xE2", 0},
      {"\xE2\x82", 0},
      {"x\xE2\x82\xAC", 4},
      {"\xF0\x9F\x94", 0},
      {"\xF0\x9F", 0},
      {"\xF0\x9F\x94\x91", 4},
      // The first and the last byte that leads: C2, F4.
      {"\xC2", 0},
      {"\xF4\x8F\xBF", 0},
      // Bytes that lead no sequence are said at once: C0, C1, F5 and FF,
      // and continuation bytes with no lead within reach.
      {"\xC0", 1},
      {"\xC1", 1},
      {"\xF5\x80\x80", 3},
      {"\xFF", 1},
      {"\x80\x80\x80", 3},
      {"a\x80\x80\x80", 4},
      // A whole sequence then the start of the next, or a stray
      // continuation after it.
      {"\xE2\x82\xAC\xC3", 3},
      {"\xC3\xA9\x80", 3},
      // Complete in length, though no UTF-8: it is the core's to say so.
      {"\xF0\x80\x80\x80", 4},
      {"\xE0\x80\x80", 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(whole_characters(c.block), c.whole)
        << testing::PrintToString(c.block);
  }
}

}  // namespace
}  // namespace radiospell
