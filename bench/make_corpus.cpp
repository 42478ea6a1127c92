// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// Writes one benchmark corpus to standard output.
// Usage: make_corpus english|binary|worst|typed|spoken SIZE_IN_BYTES

#include <cstdio>
#include <cstdlib>
#include <string>

#include "corpus.hpp"

int main(int argc, char** argv) {
  const auto kind =
      argc == 3 ? radiospell::bench::corpus_named(argv[1]) : std::nullopt;
  if (!kind) {
    static_cast<void>(std::fputs(
        "usage: make_corpus english|binary|worst|typed|spoken SIZE\n", stderr));
    return 2;
  }
  const std::string text = radiospell::bench::make_corpus(
      *kind, std::strtoull(argv[2], nullptr, 10));
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
      std::fflush(stdout) != 0) {
    std::perror("make_corpus: write error");
    return 1;
  }
  return 0;
}
