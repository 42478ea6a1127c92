// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// Writes one benchmark corpus to standard output.
// Usage: make_corpus english|binary|worst|typed|spoken SIZE_IN_BYTES [ALPHABET]
// (typed and spoken text in the alphabet of that id, ICAO's by default)

#include <cstdio>
#include <cstdlib>
#include <string>

#include "corpus.hpp"

int main(int argc, char** argv) {
  const auto kind = argc == 3 || argc == 4
                        ? radiospell::bench::corpus_named(argv[1])
                        : std::nullopt;
  const radiospell::alphabet* in_alphabet =
      argc == 4 ? radiospell::find_alphabet(argv[3])
                : &radiospell::alphabets::icao;
  if (!kind || in_alphabet == nullptr) {
    static_cast<void>(
        std::fputs("usage: make_corpus english|binary|worst|typed|spoken SIZE "
                   "[ALPHABET]\n",
                   stderr));
    return 2;
  }
  const std::string text = radiospell::bench::make_corpus(
      *kind, std::strtoull(argv[2], nullptr, 10), *in_alphabet);
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
      std::fflush(stdout) != 0) {
    std::perror("make_corpus: write error");
    return 1;
  }
  return 0;
}
