#ifndef RADIOSPELL_FUZZ_INPUT_HPP
#define RADIOSPELL_FUZZ_INPUT_HPP

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// How the fuzz targets read the head of their input: byte 0 says how many
// cut points follow (up to 15), two bytes each.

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

// The pieces of text between the cut points, each given in per mille of
// its length.
inline std::vector<std::string_view> pieces_between(
    std::string_view text, const std::vector<std::size_t>& cuts) {
  std::vector<std::size_t> points{0, text.size()};
  for (const std::size_t cut : cuts) {
    points.push_back(text.size() * cut / 1000);
  }
  std::sort(points.begin(), points.end());
  std::vector<std::string_view> pieces;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    pieces.push_back(text.substr(points[i], points[i + 1] - points[i]));
  }
  return pieces;
}

#endif
