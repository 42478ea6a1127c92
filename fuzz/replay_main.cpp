// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// Runs the fuzz target without libFuzzer, for machines and compilers that
// lack it: first on every file of the folders named on the command line,
// then on inputs drawn from a fixed seed, so that each run checks the same.
// Usage: fuzz_replay COUNT FOLDER...

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size);

namespace {

void run_one(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()),
                         input.size());
}

// Letters beyond ASCII and groups, whole or cut, with what parts words.
constexpr std::string_view letters[] = {
    "Ch",           "IJ",       "ij",       "\xC3\x84", "\xC3\xA4", "\xC3\x9F",
    "\xE1\xBA\x9E", "\xC3\xA9", "\xD0\x81", "\xD1\x91", "\xD0\x90", "\xD0\xB0",
    "\xC3\xA5",     "\xC3",     " ",        "-",        "e",        "N"};

// Inputs of every density of letters, from text to binary data.
std::string draw(std::mt19937& random) {
  static const std::string alphabets[] = {
      "AbCdEfGhIjKlMnOpQrStUvWxYz NnXx\n", "..........Nz\x00\xff",
      std::string("\x00\x01 -\n\r\x1a\x80\xff[`{@", 13)};
  const std::size_t which =
      std::uniform_int_distribution<std::size_t>(0, 3)(random);
  std::uniform_int_distribution<int> any_byte(0, 255);
  const bool binary = any_byte(random) < 64;
  std::string input(std::uniform_int_distribution<std::size_t>(0, 3000)(random),
                    '\0');
  if (which == 3) {
    // The head picks the cuts and the alphabet, so it is any bytes at all.
    const std::size_t length = input.size();
    input.resize(std::min<std::size_t>(length, 36));
    for (char& c : input) {
      c = static_cast<char>(any_byte(random));
    }
    std::uniform_int_distribution<std::size_t> pick(0, std::size(letters) - 1);
    while (input.size() < length) {
      input += letters[pick(random)];
    }
    return input;
  }
  const std::string& alphabet = alphabets[which];
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (std::size_t i = 0; i < input.size(); ++i) {
    // The head picks the cuts, so it is any bytes at all.
    input[i] = static_cast<char>(i < 36 || binary ? any_byte(random)
                                                  : alphabet[pick(random)]);
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: fuzz_replay COUNT FOLDER...\n";
    return 2;
  }
  std::size_t files = 0;
  for (int i = 2; i < argc; ++i) {
    for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
      std::ifstream file(entry.path(), std::ios::binary);
      run_one({std::istreambuf_iterator<char>(file), {}});
      ++files;
    }
  }
  const long count = std::strtol(argv[1], nullptr, 10);
  std::mt19937 random(20261222);
  for (long i = 0; i < count; ++i) {
    run_one(draw(random));
  }
  std::cout << "checked " << files << " saved inputs and " << count
            << " drawn ones\n";
  return 0;
}
