// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "radiospell/unspell.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "corpus.hpp"
#include "radiospell/spell.hpp"

namespace radiospell {
namespace {

// Blocks of the size the program reads, taken in turn from a spelled
// corpus far larger than the block, so that no branch predictor learns
// them by heart. Words cut by a block's end are finished by the next.
void unspell_block_on(benchmark::State& state, bench::corpus corpus) {
  constexpr std::size_t block = std::size_t{64} * 1024;
  const std::string spelled = spell(bench::make_corpus(corpus, 64 * block));
  std::vector<char> out(unspelled_capacity(block));
  unspell_state decoding;
  std::size_t at = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    const std::string_view in = std::string_view(spelled).substr(at, block);
    benchmark::DoNotOptimize(unspell_block(in, out, decoding));
    benchmark::ClobberMemory();
    at += in.size();
    if (at == spelled.size()) {
      at = 0;
      decoding = {};
    }
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * block));
}

// Text through the lenient decoder in the alphabet of the benchmark's
// argument (its place in alphabets::all), in blocks as the program reads:
// typed and spoken text in that alphabet, and radiospell's output, whose
// time against the exact decoder's (unspell_block_on) is the lenient
// mode's overhead. Every corpus decodes with no fault.
void unspell_lenient_block_on(benchmark::State& state, bench::corpus corpus,
                              bool spelled) {
  constexpr std::size_t block = std::size_t{64} * 1024;
  const alphabet& in_alphabet =
      *alphabets::all[static_cast<std::size_t>(state.range(0))];
  const std::string made = bench::make_corpus(corpus, 64 * block, in_alphabet);
  const std::string text = spelled ? spell(made) : made;
  state.SetLabel(std::string(in_alphabet.id));
  std::vector<char> out(lenient_capacity(block));
  lenient_state decoding{in_alphabet};
  std::size_t at = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    const std::string_view in = std::string_view(text).substr(at, block);
    benchmark::DoNotOptimize(unspell_lenient_block(in, out, decoding));
    benchmark::ClobberMemory();
    at += in.size();
    if (at == text.size()) {
      at = 0;
      decoding = lenient_state{in_alphabet};
    }
  }
  if (decoding.fault) {
    state.SkipWithError(describe(*decoding.fault, in_alphabet).text);
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * block));
}

// The alphabets whose typed and spoken corpora the benchmark makes, by
// their place in alphabets::all: every one.
void typed_alphabets(benchmark::internal::Benchmark* b) {
  for (std::size_t i = 0; i < std::size(alphabets::all); ++i) {
    b->Arg(static_cast<std::int64_t>(i));
  }
}

// Radiospell's output is decoded in every alphabet whose words keep
// ICAO's meaning.
void spelled_alphabets(benchmark::internal::Benchmark* b) { b->Arg(0); }

BENCHMARK_CAPTURE(unspell_lenient_block_on, typed, bench::corpus::typed, false)
    ->Apply(typed_alphabets);
BENCHMARK_CAPTURE(unspell_lenient_block_on, spoken, bench::corpus::spoken,
                  false)
    ->Apply(typed_alphabets);
BENCHMARK_CAPTURE(unspell_lenient_block_on, english, bench::corpus::english,
                  true)
    ->Apply(spelled_alphabets);
BENCHMARK_CAPTURE(unspell_lenient_block_on, binary, bench::corpus::binary, true)
    ->Apply(spelled_alphabets);
BENCHMARK_CAPTURE(unspell_lenient_block_on, worst, bench::corpus::worst, true)
    ->Apply(spelled_alphabets);
BENCHMARK_CAPTURE(unspell_block_on, english, bench::corpus::english);
BENCHMARK_CAPTURE(unspell_block_on, binary, bench::corpus::binary);
BENCHMARK_CAPTURE(unspell_block_on, worst, bench::corpus::worst);

}  // namespace
}  // namespace radiospell
