// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "window_scan.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>

// The count of a byte, SSE2 or the portable loop, against one counted
// here a byte at a time.
namespace radiospell {
namespace {

std::size_t counted_one_by_one(const std::string& text, char byte) {
  std::size_t count = 0;
  for (const char c : text) {
    count += c == byte ? 1 : 0;
  }
  return count;
}

// Every length around the 16 bytes of a step and the 255 steps of the
// lanes' reach, from every place in a step, with the byte nowhere,
// everywhere (where a lane would overflow first) and at random.
TEST(count_of, counts_every_length_from_every_place) {
  std::mt19937 random(47);
  const struct {
    const char* name;
    int percent;
  } mixes[] = {{"none", 0}, {"all", 100}, {"some", 10}};
  for (const auto& mix : mixes) {
    for (const std::size_t length :
         {0, 1, 15, 16, 17, 31, 33, 255 * 16 - 1, 255 * 16, 255 * 16 + 1,
          2 * 255 * 16 + 17, 70000}) {
      for (std::size_t start = 0; start < 16; ++start) {
        std::string text(start + length, 'a');
        for (char& c : text) {
          if (static_cast<int>(random() % 100) < mix.percent) {
            c = '\n';
          }
        }
        const std::string counted = text.substr(start);
        EXPECT_EQ(
            count_of(text.data() + start, text.data() + text.size(), '\n'),
            counted_one_by_one(counted, '\n'))
            << mix.name << ", " << length << " bytes from " << start;
      }
    }
  }
}

}  // namespace
}  // namespace radiospell
