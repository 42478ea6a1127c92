// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_SAY_ROWS_HPP
#define RADIOSPELL_SAY_ROWS_HPP

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "radiospell/alphabet.hpp"

// What radiosay writes: the library's spoken form, as rows for the eye or
// on one line for a voice, for a text that comes in blocks, each block
// ending where a character ends.
namespace radiospell {

// The length of the start of `block` that is said the same whatever
// follows it: all of it but for its last characters where they begin a
// longer letter of `words` ("S" or "Sc" of "Sch"), which wait for the rest
// of the stream as a UTF-8 sequence cut short does (see
// whole_characters).
std::size_t settled_length(std::string_view block, const alphabet& words);

// Appends to `rows` one row for each character of `text`, said in the
// words of `words`: "<position>  <character>  <words>\n", the position
// counting the characters from 1, the character as the eye sees it (see
// append_stand_in), and the words to say, the case word before the word
// ("capital Tango", "Zero"). `said` is the number of characters said
// before `text`, and is moved on past it. Every byte of a row is printable
// ASCII, but for the line end, whatever the text holds.
void append_rows(std::string_view text, const alphabet& words,
                 std::uint64_t& said, std::string& rows);

// Appends a character as the eye sees it in a row: printable ASCII as
// itself; the space, the other controls and DEL by their names in ASCII
// (SP, HT, LF, CR, NUL, BEL, ESC, DEL, ...); any other character by its
// code point (U+00E9), and a byte that is no UTF-8 as \xFF; a letter group
// said as one ("Ch") as each of its characters would be. So no stand-in
// is one character long but for a printable ASCII character's, and none
// holds a space.
void append_stand_in(std::string_view character, std::string& row);

// Appends the spoken form of `text` in the words of `words` on one line,
// its characters separated by ", ", as the library's spoken_line writes
// it; `started` says whether anything was said before, and becomes true
// once anything is.
void append_line(std::string_view text, const alphabet& words, bool& started,
                 std::string& line);

}  // namespace radiospell

#endif
