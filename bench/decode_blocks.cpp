// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// Decodes a file held in memory in blocks of the size unradiospell reads,
// as unradiospell decodes its input, and prints the fastest pass and the
// median one: the core's speed on any input, the programs' own corpora or
// text in any alphabet, to set beside the program's on the same file. One
// pass under callgrind counts the core's instructions alone.
// Usage: decode_blocks [-l [ID]] FILE [PASSES]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "radiospell/unspell.hpp"

namespace {

using radiospell::alphabet;

constexpr std::size_t block = std::size_t{64} * 1024;

// Decodes the whole text once and returns the output's length.
std::size_t decode(const std::string& text, const alphabet* lenient,
                   std::span<char> out) {
  std::size_t length = 0;
  if (lenient == nullptr) {
    radiospell::unspell_state state;
    for (std::size_t at = 0; at < text.size(); at += block) {
      const std::size_t n = std::min(block, text.size() - at);
      length += radiospell::unspell_block({text.data() + at, n}, out, state);
    }
    return length;
  }
  radiospell::lenient_state state{*lenient};
  for (std::size_t at = 0; at < text.size(); at += block) {
    const std::size_t n = std::min(block, text.size() - at);
    length +=
        radiospell::unspell_lenient_block({text.data() + at, n}, out, state);
  }
  return length + radiospell::unspell_lenient_finish(state, out);
}

// What the command line asks for; no file where it is wrong.
struct options {
  const alphabet* lenient = nullptr;
  const char* file = nullptr;
  long passes = 9;
};

options read_options(const std::vector<std::string_view>& args) {
  options o;
  std::size_t next = 0;
  if (next < args.size() && args[next] == "-l") {
    o.lenient = &radiospell::alphabets::icao;
    ++next;
    if (next + 1 < args.size() &&
        radiospell::find_alphabet(args[next]) != nullptr) {
      o.lenient = radiospell::find_alphabet(args[next++]);
    }
  }
  if (next >= args.size() || args.size() - next > 2) {
    return {};
  }
  o.file = args[next].data();
  if (next + 1 < args.size()) {
    o.passes = std::strtol(args[next + 1].data(), nullptr, 10);
  }
  return o.passes < 1 ? options{} : o;
}

// The seconds of each pass, fastest first.
std::vector<double> time_passes(const std::string& text, const options& o,
                                std::size_t& length) {
  std::vector<char> out(std::max(radiospell::unspelled_capacity(block),
                                 radiospell::lenient_capacity(block)));
  std::vector<double> seconds;
  for (long pass = 0; pass < o.passes; ++pass) {
    const auto start = std::chrono::steady_clock::now();
    length = decode(text, o.lenient, out);
    const std::chrono::duration<double> took =
        std::chrono::steady_clock::now() - start;
    seconds.push_back(took.count());
  }
  std::sort(seconds.begin(), seconds.end());
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const options o = read_options({argv + 1, argv + argc});
  if (o.file == nullptr) {
    static_cast<void>(
        std::fputs("usage: decode_blocks [-l [ID]] FILE [PASSES]\n", stderr));
    return 2;
  }
  std::ifstream file(o.file, std::ios::binary);
  if (!file) {
    std::perror("decode_blocks: open error");
    return 1;
  }
  std::ostringstream read;
  read << file.rdbuf();
  const std::string text = std::move(read).str();
  std::size_t length = 0;
  const std::vector<double> seconds = time_passes(text, o, length);
  const double megabytes = static_cast<double>(text.size()) / 1e6;
  const double median = seconds[seconds.size() / 2];
  std::printf("%.1f ms %.0f MB/s, median %.1f ms %.0f MB/s, %zu bytes out\n",
              seconds[0] * 1e3, megabytes / seconds[0], median * 1e3,
              megabytes / median, length);
  return 0;
}
