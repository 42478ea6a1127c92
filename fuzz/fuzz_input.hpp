#ifndef RADIOSPELL_FUZZ_INPUT_HPP
#define RADIOSPELL_FUZZ_INPUT_HPP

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

#endif
