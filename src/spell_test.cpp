#include <gtest/gtest.h>

#include <radiospell/spell.hpp>
#include <random>
#include <string>

#include "spell_plain.hpp"

namespace radiospell {
namespace {

std::string spell_in_blocks(std::string_view text, std::mt19937& random) {
  std::string out;
  std::string buffer;
  while (!text.empty()) {
    std::uniform_int_distribution<std::size_t> cut(0, text.size());
    const std::string_view block = text.substr(0, cut(random));
    text.remove_prefix(block.size());
    buffer.assign(spelled_capacity(block.size()), '\0');
    out.append(buffer, 0, spell_block(block, buffer.data()));
  }
  return out;
}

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

TEST(spell_block, matches_the_plain_loop_however_the_input_is_cut) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 200; ++round) {
    std::string text(std::uniform_int_distribution<int>(0, 5000)(random), '\0');
    for (char& c : text) {
      c = static_cast<char>(byte(random));
    }
    ASSERT_EQ(spell_in_blocks(text, random), spell_plain(text)) << round;
  }
}

TEST(spell_block, stays_inside_its_stated_capacity) {
  const std::string letters(1000, 'N');
  std::string buffer(spelled_capacity(letters.size()) + 64, '#');
  const std::size_t length = spell_block(letters, buffer.data());
  EXPECT_EQ(length, letters.size() * max_spelled_length);
  EXPECT_EQ(buffer.substr(spelled_capacity(letters.size())),
            std::string(64, '#'));
}

}  // namespace
}  // namespace radiospell
