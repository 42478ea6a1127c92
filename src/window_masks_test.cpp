// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "window_masks.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

// The masks of a window, SSE2 or the portable loop, against the kinds of
// each byte written out here on their own.
namespace radiospell {
namespace {

using window_bytes = std::array<char, window>;

bool in(unsigned char c, std::string_view kind) {
  return kind.find(static_cast<char>(c)) != std::string_view::npos;
}

const std::string_view ascii_letters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The masks as the fast path reads them, a byte at a time.
byte_masks expected_masks(const window_bytes& w, bool high_letters) {
  byte_masks m{};
  for (std::size_t k = 0; k < window; ++k) {
    const auto c = static_cast<unsigned char>(w[k]);
    const std::uint64_t bit = std::uint64_t{1} << k;
    const bool high = c >= 0x80;
    if (in(c, ascii_letters) || (high_letters && high)) {
      m.letters |= bit;
    }
    if (c == ' ' || c == '\t') {
      m.blanks |= bit;
    }
    if (c == ',' || c == '-') {
      m.separators |= bit;
    }
    if (c == ',') {
      m.commas |= bit;
    }
    if (high) {
      m.high |= bit;
    }
    if (c == '\n') {
      m.line_ends |= bit;
    }
  }
  return m;
}

// The bytes that may begin a sequence of more than one byte read as a
// blank or a dash.
std::uint64_t expected_leads(const window_bytes& w) {
  std::uint64_t leads = 0;
  for (std::size_t k = 0; k < window; ++k) {
    const auto c = static_cast<unsigned char>(w[k]);
    if (c == 0xC2 || c == 0xE2) {
      leads |= std::uint64_t{1} << k;
    }
  }
  return leads;
}

// With bytes of 0x80 or more as letters, the high mask is not read; with
// no line ends asked for, the others are found as ever, as they are with
// the leads alone in the high mask.
void expect_masks(const window_bytes& w, const std::string& what) {
  const byte_masks got = masks_of(w.data());
  const byte_masks want = expected_masks(w, false);
  EXPECT_EQ(got.letters, want.letters) << what;
  EXPECT_EQ(got.blanks, want.blanks) << what;
  EXPECT_EQ(got.separators, want.separators) << what;
  EXPECT_EQ(got.commas, want.commas) << what;
  EXPECT_EQ(got.high, want.high) << what;
  EXPECT_EQ(got.line_ends, want.line_ends) << what;
  const byte_masks no_lines = masks_of<false, false>(w.data());
  EXPECT_EQ(no_lines.letters, want.letters) << what << ", no line ends";
  EXPECT_EQ(no_lines.blanks, want.blanks) << what << ", no line ends";
  EXPECT_EQ(no_lines.separators, want.separators) << what << ", no line ends";
  EXPECT_EQ(no_lines.commas, want.commas) << what << ", no line ends";
  EXPECT_EQ(no_lines.high, want.high) << what << ", no line ends";
  EXPECT_EQ(no_lines.line_ends, 0U) << what << ", no line ends";
  byte_masks leads = letters_and_spaces_in(w.data());
  add_other_masks<false, true>(w.data(), leads);
  EXPECT_EQ(leads.letters, want.letters) << what << ", leads";
  EXPECT_EQ(leads.blanks, want.blanks) << what << ", leads";
  EXPECT_EQ(leads.separators, want.separators) << what << ", leads";
  EXPECT_EQ(leads.commas, want.commas) << what << ", leads";
  EXPECT_EQ(leads.high, expected_leads(w)) << what << ", leads";
  EXPECT_EQ(leads.line_ends, 0U) << what << ", leads";
  const byte_masks wide = masks_of<true>(w.data());
  const byte_masks wide_want = expected_masks(w, true);
  EXPECT_EQ(wide.letters | wide.high, wide_want.letters) << what << ", wide";
  EXPECT_EQ(wide.blanks, wide_want.blanks) << what << ", wide";
  EXPECT_EQ(wide.separators, wide_want.separators) << what << ", wide";
  EXPECT_EQ(wide.commas, wide_want.commas) << what << ", wide";
  EXPECT_EQ(wide.line_ends, wide_want.line_ends) << what << ", wide";
}

// Every byte at every place of a window: among letters and spaces alone,
// where the other masks are skipped unless it is another kind, and among
// every kind.
TEST(masks_of, reads_every_byte_at_every_place) {
  const struct {
    const char* name;
    std::string_view filler;
  } fillers[] = {
      {"letters", "aZ"},
      {"letters and spaces", "Alfa bravo "},
      {"every kind", "a ,-\n\t\x80z.\xC2\xFF@[`{0"},
  };
  for (const auto& f : fillers) {
    for (int c = 0; c < 256; ++c) {
      for (std::size_t at = 0; at < window; ++at) {
        window_bytes w{};
        for (std::size_t k = 0; k < window; ++k) {
          w[k] = f.filler[k % f.filler.size()];
        }
        w[at] = static_cast<char>(c);
        expect_masks(w, std::string(f.name) + ", byte " + std::to_string(c) +
                            " at " + std::to_string(at));
      }
    }
  }
}

TEST(masks_of, reads_random_bytes) {
  std::mt19937 random(41);
  for (int i = 0; i < 2000; ++i) {
    window_bytes w{};
    for (char& c : w) {
      c = static_cast<char>(random());
    }
    expect_masks(w, "random window " + std::to_string(i));
  }
}

}  // namespace
}  // namespace radiospell
