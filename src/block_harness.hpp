// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_BLOCK_HARNESS_HPP
#define RADIOSPELL_BLOCK_HARNESS_HPP

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "lenient_paths.hpp"
#include "radiospell/unspell.hpp"
#include "typed_words_plain.hpp"

// How the unit tests and the fuzz targets feed a text to a block form, as
// a stream is read: cut into blocks, each block copied into a buffer of
// exactly its size and given an output of exactly the stated capacity, so
// that AddressSanitizer sees a read or a store past either (a view into
// one string would hide it).
namespace radiospell::harness {

// Where a text is cut: sorted offsets, from 0 to the text's size, that may
// repeat (an empty block is a block too).
using cut_points = std::vector<std::size_t>;

// The library's alphabet of the reference's id: the end of the program
// where there is none.
const alphabet& library_alphabet(const reference::reference_alphabet& a);

// Blocks of random lengths, none longer than `longest`.
cut_points random_cuts(std::size_t size, std::size_t longest,
                       std::mt19937& random);

// Cuts given in per mille of the size.
cut_points per_mille_cuts(std::size_t size,
                          const std::vector<std::size_t>& per_mille);

std::string spell_in_blocks(std::string_view text, const cut_points& cuts);
unspelled unspell_in_blocks(std::string_view spelled, const cut_points& cuts);
unspelled lenient_in_blocks(std::string_view typed, const cut_points& cuts,
                            const alphabet& alphabet = alphabets::icao);

// The same in an alphabet of alphabets::all, by the path given.
unspelled lenient_in_blocks_by(std::string_view typed, const cut_points& cuts,
                               const alphabet& alphabet, lenient_path path);

// A result on one line: the text, and after a '|' the fault's message as
// describe() tells it in the alphabet's words.
std::string result_of(const unspelled& u,
                      const alphabet& alphabet = alphabets::icao);

// The same with the message as describe_plain() tells it.
std::string plain_result_of(const unspelled& u,
                            const reference::reference_alphabet& alphabet =
                                reference::icao_reference());

// What a fault quotes when a text is decoded in blocks: the same bytes as
// when it is decoded whole, or, as the exact decoder reports a word cut by
// a block's end as soon as its bytes so far show it wrong, their start.
enum class quote { same, may_be_cut };

// Whether `cut` has the text and the fault of `whole`, and describe()
// tells its fault as describe_plain() does, in the alphabet of that id.
bool same_result(const unspelled& cut, const unspelled& whole, quote quoted,
                 const reference::reference_alphabet& alphabet =
                     reference::icao_reference());

}  // namespace radiospell::harness

#endif
