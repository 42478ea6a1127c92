// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_BENCH_CORPUS_HPP
#define RADIOSPELL_BENCH_CORPUS_HPP

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "radiospell/alphabet.hpp"

namespace radiospell::bench {

// The inputs the benchmarks measure, made the same on every machine:
//   english: sentences of common words with capitals and punctuation;
//   binary:  uniformly random bytes;
//   worst:   letters only, all N or n, the longest word: 9 bytes out per byte.
//   typed:   what a person types for unradiospell -l in an alphabet: its
//            letters' and digits' words (ICAO's with the other spellings
//            people use, alfa, niner, tree) as written, small or in
//            capitals throughout, single spaces between, lines of 8 words.
//   spoken:  the spoken form in an alphabet of passwords of 12 printable
//            characters, one a line, as the page writes it.
enum class corpus { english, binary, worst, typed, spoken };

inline constexpr corpus all_corpora[] = {corpus::english, corpus::binary,
                                         corpus::worst, corpus::typed,
                                         corpus::spoken};

std::string_view corpus_name(corpus c);
std::optional<corpus> corpus_named(std::string_view name);

// The first `size` bytes of the corpus; typed and spoken text in `a`.
std::string make_corpus(corpus c, std::size_t size,
                        const alphabet& a = alphabets::icao);

}  // namespace radiospell::bench

#endif
