// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_FUZZ_INPUT_HPP
#define RADIOSPELL_FUZZ_INPUT_HPP

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

// How the fuzz targets read the head of their input, byte 0 saying how
// many cut points follow (up to 15), two bytes each, and how they fail.

// A failed check ends the run, for libFuzzer or the replay to report.
inline void check(bool ok) {
  if (!ok) {
    std::abort();
  }
}

inline std::string_view take(std::string_view& input, std::size_t n) {
  const std::string_view taken = input.substr(0, n);
  input.remove_prefix(taken.size());
  return taken;
}

inline std::vector<std::uint16_t> take_cuts(std::string_view& input) {
  const std::string_view count = take(input, 1);
  const std::size_t cuts =
      count.empty() ? 0 : static_cast<unsigned char>(count[0]) % 16;
  std::vector<std::uint16_t> points;
  for (std::size_t i = 0; i < cuts; ++i) {
    const std::string_view two = take(input, 2);
    std::uint16_t point = 0;
    std::memcpy(&point, two.data(), two.size());
    points.push_back(point);
  }
  return points;
}

// Cut points read as above, each made a per mille of the text's length.
inline std::vector<std::size_t> take_per_mille_cuts(std::string_view& input) {
  std::vector<std::size_t> cuts;
  for (const std::uint16_t point : take_cuts(input)) {
    cuts.push_back(point % 1001);
  }
  return cuts;
}

#endif
