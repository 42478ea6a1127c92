// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "window_words.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "radiospell/alphabet.hpp"

namespace radiospell {
namespace {

// A word of more than 8 bytes is kept apart, by the multipliers tried,
// from the slot of the low half of its key alone, in which a typed word
// of its first 8 bytes is looked up, and only from that one.
TEST(window_words, keeps_a_long_word_apart_from_its_first_eight_bytes) {
  static window_word_list list{};
  list.count = 1;
  const window_key key = window_key_of("question mark");
  list.words[1].key = key;
  constexpr unsigned bits = 6;
  unsigned met = 0;
  unsigned apart = 0;
  for (unsigned attempt = 0; attempt < 1000; ++attempt) {
    const std::uint64_t multiplier = multiplier_of(attempt);
    const bool same = slot_of({key.low, 0}, multiplier, bits) ==
                      slot_of(key, multiplier, bits);
    EXPECT_EQ(apart_from_its_key(list, 1, multiplier, bits), !same)
        << "multiplier " << multiplier;
    (same ? met : apart) += 1;
  }
  EXPECT_GT(met, 0U);
  EXPECT_GT(apart, 0U);
}

// A word with a tail is kept apart from the slot of its key alone, in
// which a word of at most a key's bytes is looked up with no look at the
// tails, and only from that one.
TEST(window_words, keeps_a_word_with_a_tail_apart_from_its_key) {
  static window_word_list list{};
  list.count = 1;
  const window_key key = window_key_of("zakrivayushchaya");
  const window_key tail = window_key_of(" skobka");
  list.words[1].key = key;
  list.tails[1] = tail;
  constexpr unsigned bits = 6;
  unsigned met = 0;
  unsigned apart = 0;
  for (unsigned attempt = 0; attempt < 1000; ++attempt) {
    const std::uint64_t multiplier = multiplier_of(attempt);
    const std::size_t slot = slot_of(slot_key_of(key, tail), multiplier, bits);
    const bool same = slot_of(key, multiplier, bits) == slot ||
                      slot_of({key.low, 0}, multiplier, bits) == slot;
    EXPECT_EQ(apart_from_its_key(list, 1, multiplier, bits), !same)
        << "multiplier " << multiplier;
    (slot_of(key, multiplier, bits) == slot ? met : apart) += 1;
  }
  EXPECT_GT(met, 0U);
  EXPECT_GT(apart, 0U);
}

// A name with far keys is kept apart from the slot of its key and tail
// alone, in which a word of at most 32 bytes is looked up with no look
// at the far keys, as well as from those of its key and of its key's low
// half.
TEST(window_words, keeps_a_long_name_apart_from_its_key_and_tail) {
  static window_word_list list{};
  list.count = 1;
  const std::string_view name = "zakryvayushchaya figurnaya skobka";
  list.words[1].key = window_key_of(name.substr(0, 16));
  list.tails[1] = tail_of(name);
  list.fars[1] = far_keys_of(name);
  ASSERT_NE(list.fars[1], far_keys{});
  constexpr unsigned bits = 6;
  unsigned met = 0;
  unsigned apart = 0;
  for (unsigned attempt = 0; attempt < 1000; ++attempt) {
    const std::uint64_t multiplier = multiplier_of(attempt);
    const window_key key = list.words[1].key;
    const std::size_t slot = slot_of(slot_key_at(list, 1), multiplier, bits);
    const bool near =
        slot_of(slot_key_of(key, list.tails[1]), multiplier, bits) == slot;
    const bool same = near || slot_of(key, multiplier, bits) == slot ||
                      slot_of({key.low, 0}, multiplier, bits) == slot;
    EXPECT_EQ(apart_from_its_key(list, 1, multiplier, bits), !same)
        << "multiplier " << multiplier;
    (near ? met : apart) += 1;
  }
  EXPECT_GT(met, 0U);
  EXPECT_GT(apart, 0U);
}

// Looks up each word of more than 8 bytes of an alphabet's fast path by
// its first 8 bytes, as a typed word of 8 bytes is looked up: it must
// not be found, as the lookup does not compare the rest of its key. The
// count of such words shows that there are some to look at.
template <std::size_t alphabet_index>
std::size_t check_long_words_by_their_first_bytes() {
  using words = window_words<alphabet_index>;
  std::size_t long_words = 0;
  for (std::size_t i = 1; i <= words::list.count; ++i) {
    const window_word& w = words::list.words[i];
    if (w.key.high == 0) {
      continue;
    }
    ++long_words;
    const window_word* found = words::find_short(w.key.low);
    EXPECT_TRUE(found == nullptr || found->key.high == 0)
        << alphabets::all[alphabet_index]->id << ": word " << i
        << " found by its first 8 bytes";
  }
  return long_words;
}

// Looks up each word with a tail of an alphabet's fast path by its key
// alone, as a word of at most 16 bytes is looked up, and each with far
// keys by its key and tail, as one of at most 32: it must not be found,
// as the lookup does not compare the rest. The count of such
// words shows that there are some to look at.
template <std::size_t alphabet_index>
std::size_t check_words_with_tails_by_their_keys() {
  using words = window_words<alphabet_index>;
  std::size_t with_tails = 0;
  for (std::size_t i = 1; i <= words::list.count; ++i) {
    if (words::list.tails[i] == window_key{}) {
      continue;
    }
    ++with_tails;
    const window_word* found = words::find(words::list.words[i].key);
    EXPECT_TRUE(found == nullptr ||
                words::list.tails[static_cast<std::size_t>(
                    found - words::list.words)] == window_key{})
        << alphabets::all[alphabet_index]->id << ": word " << i
        << " found by its key alone";
    if (words::list.fars[i] != far_keys{}) {
      const window_word* near =
          words::find(words::list.words[i].key, words::list.tails[i]);
      EXPECT_TRUE(near == nullptr ||
                  words::list.fars[static_cast<std::size_t>(
                      near - words::list.words)] == far_keys{})
          << alphabets::all[alphabet_index]->id << ": word " << i
          << " found by its key and tail alone";
    }
  }
  return with_tails;
}

template <std::size_t... index>
std::size_t check_every_alphabet(std::index_sequence<index...> /*alphabets*/) {
  return (check_long_words_by_their_first_bytes<index>() + ...);
}

template <std::size_t... index>
std::size_t check_tails_of_every_alphabet(
    std::index_sequence<index...> /*alphabets*/) {
  return (check_words_with_tails_by_their_keys<index>() + ...);
}

TEST(window_words, finds_no_long_word_by_its_first_eight_bytes) {
  EXPECT_GT(check_every_alphabet(
                std::make_index_sequence<std::size(alphabets::all)>()),
            0U);
}

TEST(window_words, finds_no_word_with_a_tail_by_its_key_alone) {
  EXPECT_GT(check_tails_of_every_alphabet(
                std::make_index_sequence<std::size(alphabets::all)>()),
            0U);
}

}  // namespace
}  // namespace radiospell
