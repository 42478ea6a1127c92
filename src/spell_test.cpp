#include "radiospell/spell.hpp"

#include <gtest/gtest.h>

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
    std::uniform_int_distribution<std::size_t> pick(0, c.alphabet.size() - 1);
    for (int round = 0; round < 100; ++round) {
      std::string text(std::uniform_int_distribution<int>(0, 5000)(random),
                       '\0');
      for (char& byte : text) {
        byte = c.alphabet[pick(random)];
      }
      ASSERT_EQ(spell_in_blocks(text, random), spell_plain(text))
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
    std::string buffer(spelled_capacity(text.size()) + 64, '#');
    const std::size_t length = spell_block(text, buffer.data());
    EXPECT_EQ(buffer.substr(0, length), spell_plain(text));
    EXPECT_EQ(buffer.substr(spelled_capacity(text.size())),
              std::string(64, '#'));
  }
}

}  // namespace
}  // namespace radiospell
