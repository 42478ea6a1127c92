// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "radiospell/unspell.hpp"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "corpus.hpp"
#include "radiospell/spell.hpp"
#include "radiospell/spoken.hpp"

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

// Typed text through the lenient decoder, in blocks as the program reads.
void unspell_lenient_block_on(benchmark::State& state, bench::corpus corpus) {
  constexpr std::size_t block = std::size_t{64} * 1024;
  const std::string typed = bench::make_corpus(corpus, 64 * block);
  std::vector<char> out(lenient_capacity(block));
  lenient_state decoding;
  std::size_t at = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    const std::string_view in = std::string_view(typed).substr(at, block);
    benchmark::DoNotOptimize(unspell_lenient_block(in, out, decoding));
    benchmark::ClobberMemory();
    at += in.size();
    if (at == typed.size()) {
      at = 0;
      decoding = {};
    }
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * block));
}

// What a person types in an alphabet: its letters' and digits' words,
// capitalised or not, single spaces between, lines of 8 words; or the
// spoken form in it of the English corpus, 12 bytes a line.
std::string typed_in(const alphabet& a, bench::corpus corpus,
                     std::size_t size) {
  std::string typed;
  if (corpus == bench::corpus::spoken) {
    const std::string english =
        bench::make_corpus(bench::corpus::english, size);
    for (std::size_t at = 0; typed.size() < size; at += 12) {
      typed += spoken_line(std::string_view(english).substr(at % size, 12), a) +
               '\n';
    }
    return typed.substr(0, size);
  }
  std::mt19937 random(7);
  for (std::size_t count = 1; typed.size() < size; ++count) {
    std::string word(random() % 6 == 0
                         ? a.digits[random() % 10].word
                         : a.letters[random() % a.letters.size()].word);
    if (random() % 2 == 0 && word[0] >= 'A' && word[0] <= 'Z') {
      word[0] = static_cast<char>(word[0] | 0x20);
    }
    typed += word + (count % 8 == 0 ? "\n" : " ");
  }
  return typed.substr(0, size);
}

// The lenient decoder in an alphabet, on typed text of it.
void unspell_lenient_in(benchmark::State& state, std::string_view id,
                        bench::corpus corpus) {
  constexpr std::size_t block = std::size_t{64} * 1024;
  const alphabet& a = *find_alphabet(id);
  const std::string typed = typed_in(a, corpus, 64 * block);
  std::vector<char> out(lenient_capacity(block));
  lenient_state decoding{a};
  std::size_t at = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    const std::string_view in = std::string_view(typed).substr(at, block);
    benchmark::DoNotOptimize(unspell_lenient_block(in, out, decoding));
    benchmark::ClobberMemory();
    at += in.size();
    if (at == typed.size()) {
      at = 0;
      decoding = lenient_state{a};
    }
  }
  if (decoding.fault) {
    state.SkipWithError(describe(*decoding.fault, a).text);
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * block));
}

BENCHMARK_CAPTURE(unspell_lenient_block_on, typed, bench::corpus::typed);
BENCHMARK_CAPTURE(unspell_lenient_block_on, spoken, bench::corpus::spoken);
BENCHMARK_CAPTURE(unspell_lenient_in, icao_typed, "icao", bench::corpus::typed);
BENCHMARK_CAPTURE(unspell_lenient_in, icao_spoken, "icao",
                  bench::corpus::spoken);
BENCHMARK_CAPTURE(unspell_lenient_in, de_typed, "de", bench::corpus::typed);
BENCHMARK_CAPTURE(unspell_lenient_in, de_spoken, "de", bench::corpus::spoken);
BENCHMARK_CAPTURE(unspell_lenient_in, ru_typed, "ru", bench::corpus::typed);
BENCHMARK_CAPTURE(unspell_lenient_in, ru_spoken, "ru", bench::corpus::spoken);
BENCHMARK_CAPTURE(unspell_block_on, english, bench::corpus::english);
BENCHMARK_CAPTURE(unspell_block_on, binary, bench::corpus::binary);
BENCHMARK_CAPTURE(unspell_block_on, worst, bench::corpus::worst);

}  // namespace
}  // namespace radiospell
