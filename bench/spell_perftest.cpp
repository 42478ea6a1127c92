// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "radiospell/spell.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "corpus.hpp"

namespace radiospell {
namespace {

// Blocks of the size the program reads, taken in turn from a corpus far
// larger than the block, so that no branch predictor learns them by heart.
void spell_block_on(benchmark::State& state, bench::corpus corpus) {
  constexpr std::size_t block = std::size_t{64} * 1024;
  const std::string text = bench::make_corpus(corpus, 256 * block);
  std::vector<char> out(spelled_capacity(block));
  std::size_t at = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    const std::string_view in(text.data() + at, block);
    benchmark::DoNotOptimize(spell_block(in, out));
    benchmark::ClobberMemory();
    at = (at + block) % text.size();
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * block));
}

BENCHMARK_CAPTURE(spell_block_on, english, bench::corpus::english);
BENCHMARK_CAPTURE(spell_block_on, binary, bench::corpus::binary);
BENCHMARK_CAPTURE(spell_block_on, worst, bench::corpus::worst);

}  // namespace
}  // namespace radiospell
