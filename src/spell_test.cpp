// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "radiospell/spell.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "block_harness.hpp"
#include "random_texts.hpp"
#include "spell_plain.hpp"

namespace radiospell {
namespace {

TEST(spell, writes_each_word_followed_by_a_space) {
  EXPECT_EQ(spell("Hello, World!\n"),
            "Hotel echo lima lima oscar , Whiskey oscar romeo lima delta !\n");
  EXPECT_EQ(spell(""), "");
}

TEST(spell_block, matches_the_plain_loop_on_every_byte_value) {
  std::string all;
  for (int c = 0; c < 256; ++c) {
    const std::string one(1, static_cast<char>(c));
    EXPECT_EQ(spell(one), spell_plain(one)) << c;
    all += one;
  }
  EXPECT_EQ(spell(all), spell_plain(all));
}

// Random texts of every density of letters, from text to binary data, so
// that windows with many letters and windows with few, and mixtures of both,
// all get spelled.
TEST(spell_block, matches_the_plain_loop_however_the_input_is_cut) {
  using namespace std::string_literals;
  std::string all_bytes;
  for (int c = 0; c < 256; ++c) {
    all_bytes += static_cast<char>(c);
  }
  const struct {
    const char* name;
    std::string alphabet;
  } cases[] = {
      {"any byte", all_bytes},
      {"mostly letters", "abcdefghijklmnopqrstuvwxyzNNNNXXXX ,.\n"},
      {"few letters", std::string(60, '.') + "0123456789\x00\xffNz"s},
      {"no letters", "0123456789 \t\r\n[\\]^_`{}\x00\x80\xff"s},
  };
  std::mt19937 random(20261222);
  for (const auto& c : cases) {
    for (int round = 0; round < 100; ++round) {
      const std::string text = harness::random_bytes(
          c.alphabet, std::uniform_int_distribution<int>(0, 5000)(random),
          random);
      ASSERT_EQ(harness::spell_in_blocks(
                    text, harness::random_cuts(text.size(), SIZE_MAX, random)),
                spell_plain(text))
          << c.name << ", round " << round;
    }
  }
}

TEST(spell_block, stays_inside_its_stated_capacity) {
  // Only N: nine bytes out for every byte in. Few letters or none: runs
  // copied 16 bytes a store, up to the end of the input.
  for (const std::string& text :
       {std::string(1000, 'N'), std::string(999, '.') + 'N',
        std::string(1000, '.')}) {
    const std::size_t capacity = spelled_capacity(text.size());
    std::string buffer(capacity + 64, '#');
    const std::size_t length =
        spell_block(text, std::span(buffer).first(capacity));
    EXPECT_EQ(buffer.substr(0, length), spell_plain(text));
    EXPECT_EQ(buffer.substr(capacity), std::string(64, '#'));
  }
}

// Input and output in buffers of exactly their size, with nothing behind
// them (a std::string's terminator would hide a one-byte over-read): 80
// bytes are the least that the 64-byte windows are taken for, and the
// letter ends the window, so the copy after it starts at the window's end.
TEST(spell_block, reads_and_writes_only_inside_exact_buffers) {
  for (const std::size_t size : {79, 80, 144}) {
    std::vector<char> in(size, '.');
    in[63] = 'q';
    std::vector<char> out(spelled_capacity(size));
    const std::size_t length = spell_block(in, out);
    EXPECT_EQ(std::string(out.data(), length),
              spell_plain({in.data(), in.size()}))
        << size;
  }
  EXPECT_EQ(spell(std::string(1000, 'N')), spell_plain(std::string(1000, 'N')));
}

TEST(spell_block, keeps_the_pointer_form_of_1_0) {
  char out[spelled_capacity(3)];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  char* const pointer = out;
  const std::size_t length = spell_block({"Hi!", 3}, pointer);
#pragma GCC diagnostic pop
  EXPECT_EQ(std::string(out, length), "Hotel india !");
}

// Where death tests run: not in WebAssembly, which has no processes.
#if GTEST_HAS_DEATH_TEST
// Too small an output ends the program before a byte is written past it,
// in every build: a span, and an array, which must not take the unchecked
// pointer form.
TEST(spell_block_death, refuses_too_small_an_output) {
  std::vector<char> out(spelled_capacity(4) - 1);
  EXPECT_DEATH(spell_block({"abcd", 4}, out), "output of 51 bytes, needs 52");
  char array[4];
  EXPECT_DEATH(spell_block({"Hello", 5}, array), "output of 4 bytes, needs 61");
}
#endif

// The checks at the limit take sizes, never buffers of those sizes, so they
// run on 32-bit targets too, where the limit is about 477 MB.
TEST(spelled_capacity, never_wraps) {
  EXPECT_EQ(spelled_capacity(0), spell_slack);
  EXPECT_EQ(spelled_capacity(max_spell_block),
            max_spell_block * max_spelled_length + spell_slack);
  EXPECT_EQ(spelled_capacity(max_spell_block + 1), SIZE_MAX);
  EXPECT_EQ(spelled_capacity(SIZE_MAX / max_spelled_length), SIZE_MAX);
  EXPECT_EQ(spelled_capacity(SIZE_MAX), SIZE_MAX);
  constexpr std::size_t large = 480000000;
  if constexpr (sizeof(std::size_t) == 4) {
    EXPECT_EQ(spelled_capacity(large), SIZE_MAX);
  } else {
    EXPECT_EQ(spelled_capacity(large), large * 9 + 16);
  }
}

TEST(spell, refuses_a_text_too_long_to_spell) {
  // The length alone must be refused: the bytes behind the first are never
  // read.
  const char text[] = "N";
  for (const std::size_t size : {max_spell_block + 1, SIZE_MAX / 9, SIZE_MAX}) {
    EXPECT_THROW(static_cast<void>(spell({text, size})), std::length_error)
        << size;
  }
}

}  // namespace
}  // namespace radiospell
