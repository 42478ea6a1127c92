/*
 * Measures the throughput of spell_block on three kinds of input, building the text and the output
 * buffer once per benchmark so that only the repeated call is timed.
 */
#include "radiospell/spell.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "corpus.hpp"

namespace radiospell {
namespace {

// One block of the size the program reads, spelled over and over.
void spell_block_on(benchmark::State& state, bench::corpus corpus) {
  const std::string in = bench::make_corpus(corpus, std::size_t{64} * 1024);
  std::vector<char> out(spelled_capacity(in.size()));
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    // Nothing reads the output, so without these two calls the optimizer could drop the spelling.
    benchmark::DoNotOptimize(spell_block(in, out.data()));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * in.size()));
}

BENCHMARK_CAPTURE(spell_block_on, english, bench::corpus::english);
BENCHMARK_CAPTURE(spell_block_on, binary, bench::corpus::binary);
BENCHMARK_CAPTURE(spell_block_on, worst, bench::corpus::worst);

}  // namespace
}  // namespace radiospell
