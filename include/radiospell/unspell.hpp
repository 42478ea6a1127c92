// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_UNSPELL_HPP
#define RADIOSPELL_UNSPELL_HPP

// Said first, before an older standard trips over std::span.
#if __cplusplus < 202002L
#error "radiospell needs C++20: compile with -std=c++20 or later"
#endif

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "radiospell/alphabet.hpp"
#include "radiospell/code_words.hpp"

namespace radiospell {

// What was wrong where the text stopped being spelled text.
enum class fault_kind : unsigned char {
  not_a_code_word,   // a letter that begins no code word
  no_space,          // a whole code word, with no space after it
  ends_inside_word,  // the input ends inside a code word
  unknown_word,      // typed text: a run of letters that is no word accepted
  case_alone,        // typed text: a case word, with no letter's word after
  name_cut_short,    // typed text: a name's first word, without the rest
  hex_missing,       // typed text: unicode or byte, without a blank and hex
  not_a_code_point,  // typed text: after unicode, what is no code point
  not_a_byte,        // typed text: after byte, what is no byte
  // The name of 1.2.0, which unspell_fault::cut_short, a wider test, shares.
  cut_short [[deprecated("use fault_kind::ends_inside_word")]] =
      ends_inside_word,
};

// The most bytes a word takes typed in any alphabet ("parenthesis" in
// ICAO's, longer ones in others): each ß may be typed as ẞ, a byte longer.
// The decoder's buffers hold it, and a fault's found bytes one more.
constexpr std::size_t typed_length_of(std::string_view phrase) {
  std::size_t longest = 0;
  std::size_t length = 0;
  for (std::size_t i = 0; i < phrase.size(); ++i) {
    const bool sharp_s =
        phrase[i] == '\xC3' && i + 1 < phrase.size() && phrase[i + 1] == '\x9F';
    length = phrase[i] == ' ' ? 0 : length + (sharp_s ? 2 : 1);
    longest = length > longest ? length : longest;
  }
  return longest;
}

constexpr std::size_t typed_length_of(std::string_view word, other_words also) {
  std::size_t longest = typed_length_of(word);
  for_each_other(also, [&longest](std::string_view other) {
    longest = std::max(longest, typed_length_of(other));
  });
  return longest;
}

constexpr std::size_t longest_typed_word(const alphabet& a) {
  std::size_t longest = std::max(typed_length_of(a.code_point_word),
                                 typed_length_of(a.byte_word));
  for (const letter_entry& l : a.letters) {
    longest = std::max(longest, typed_length_of(l.word, l.also));
  }
  for (const word_entry& d : a.digits) {
    longest = std::max(longest, typed_length_of(d.word, d.also));
  }
  longest = std::max({longest, typed_length_of(a.capital.word, a.capital.also),
                      typed_length_of(a.small.word, a.small.also)});
  for (const name_entry& n : a.names) {
    longest = std::max(longest, typed_length_of(n.name, n.also));
  }
  return longest;
}

constexpr std::size_t longest_typed_word() {
  std::size_t longest = 0;
  for (const alphabet* a : alphabets::all) {
    longest = std::max(longest, longest_typed_word(*a));
  }
  return longest;
}
inline constexpr std::size_t max_typed_word = longest_typed_word();

// What a fault quotes: one letter more than the longest word, or the hex
// after unicode, one digit more than it can have.
inline constexpr std::size_t max_found_length =
    std::max<std::size_t>(max_typed_word + 1, 16);

// Where spelled text stopped being spelled text, and what stood there.
struct unspell_fault {
  std::uint64_t offset;  // of the word's first byte in the input, from 0
  std::uint64_t line;    // from 1
  std::uint64_t column;  // from 1, counted in bytes
  // The bytes found from the word's letter on. Exactly spelled text: as
  // many as the code word has, fewer where the input holds fewer (or where
  // the fault was plain before the rest of the word had been read), and
  // none after a space. Typed text: the run of letters, or its first
  // bytes, one more than the alphabet's longest word, where it is longer
  // than any word; after
  // unicode or byte, the run of letters and digits that should be hex, or
  // its first 7 (or 3) where it is longer than the hex can be.
  char found[max_found_length];
  std::size_t found_length;
  bool cut_short;  // the input ended before the word could
  fault_kind kind;
};

// A fault told as one NUL-terminated line of printable ASCII, such as
//   line 3, column 7: "Alfa " is not a code word; expected "Alpha "
//   line 1, column 7: "india" is not followed by its space; text typed by
//     hand decodes with --lenient
//   line 1, column 7: "Alfx" is not a code word; did you mean "Alfa"?
// Bytes outside printable ASCII, the quote and the backslash are written
// as \xHH, except the UTF-8 of the letters of the alphabet's words, which
// a hint names as they are spelled ("Köln"). It needs no memory from the heap,
// so a program can report a fault whatever state it is in.
struct fault_description {
  char text[384];
};

// A fault of typed text is told, and its hint found, in the words of the
// alphabet it was decoded in.
fault_description describe(const unspell_fault& fault,
                           const alphabet& alphabet = alphabets::icao);

// What unspell_block carries from one block to the next.
struct unspell_state {
  // Of the next block's first byte, or where a word is held, of that
  // word's first byte.
  std::uint64_t offset = 0;
  std::uint64_t line = 1;        // the line the next block starts in
  std::uint64_t line_start = 0;  // the offset where that line began
  // The start of a word that the last block ended inside, checked as far
  // as it goes: at most max_spelled_length - 1 bytes.
  char pending[max_spelled_length - 1] = {};
  std::size_t pending_length = 0;
  // Set once input is found that radiospell cannot have written; from then
  // on nothing more is decoded.
  std::optional<unspell_fault> fault;
};

// unspell_block stores 16 bytes at a time, so it may write scratch bytes up
// to this far past the end of what it returns.
inline constexpr std::size_t unspell_slack = 16;

// The room unspell_block needs for a block of n bytes: the decoded text is
// never longer than the block. For n above SIZE_MAX - unspell_slack the
// result is SIZE_MAX, which no buffer reaches.
constexpr std::size_t unspelled_capacity(std::size_t n) {
  return n > SIZE_MAX - unspell_slack ? SIZE_MAX : n + unspell_slack;
}

// Decodes the next block of a stream that radiospell spelled into `out`,
// which needs room for unspelled_capacity(in.size()) bytes, and returns the
// length of the decoded text, which starts at out[0]. Every code word followed
// by its space, exactly as radiospell writes it ("Alpha ", "x-ray "), becomes
// its first letter; every other byte that is not a letter is copied. A word cut
// by the end of the block is held in `state` and finished by the next block, as
// long as it is still the start of its code word. A letter that does not begin
// such a word sets state.fault as soon as the bytes at hand show it: what came
// before that word is decoded, and nothing after it, in this call or any later
// one. A smaller `out` ends the program with a message on standard error
// (std::abort), before a byte is written, as spell_block does.
std::size_t unspell_block(std::span<const char> in, std::span<char> out,
                          unspell_state& state);

// Ends a stream: a word still held in `state` is cut short, and sets
// state.fault. Returns whether the whole stream was spelled text.
bool unspell_finish(unspell_state& state);

// A whole spelled text decoded: everything up to the first fault, and the
// fault, if any.
struct unspelled {
  std::string text;
  std::optional<unspell_fault> fault;
};

unspelled unspell(std::string_view spelled);

// Typed text: what a person wrote down after hearing it spelled, or
// heard read out in its spoken form (radiospell/spoken.hpp), in the words
// of one alphabet. Words are runs of letters: ASCII letters (with the
// hyphen of X-ray: see hyphen_letter()) and, in an alphabet whose words
// hold letters beyond ASCII, those letters in UTF-8 in either case. They
// are compared without regard to case (Unicode's simple case mapping,
// radiospell/unicode_case.hpp): the words of the alphabet's letters and
// digits and the others people use for them, its case words, which say
// the case of the letter's word that must follow, and the names of the
// characters, all in radiospell/alphabet.hpp; each also in ASCII, stripped
// of its diacritics or written as German does (Koln, Koeln; ё as е); and
// ICAO's words too, where not spelled as one of the alphabet's own. A
// word or phrase may be of up to three words, with blanks between them,
// or, in every alphabet but ICAO's, one hyphen ("Umlaut Aachen",
// "Umlaut-Aachen", "question mark"); the longest phrase the words make is
// taken, and where two words begin only longer phrases, the first stands
// alone if it can. A letter's word becomes the
// letter (one, or a group said as one: "Ä", "Sch"), in the case its case
// word says, or else the case of the word's first letter; any other word
// becomes its character. "unicode", blanks and 1 to 6 hex digits in any
// case ("unicode E9") become the UTF-8 of that code point, which is at
// most 10FFFF and no surrogate; "byte", blanks and 1 or 2 hex digits
// ("byte FF") become that byte; the hex ends at the first byte that is no
// ASCII letter or digit. Between two words, blanks with at most one comma
// or hyphen among them are a separator and are dropped; blanks that touch
// a word are dropped too. Blanks are spaces, tabs, no-break spaces
// (U+00A0, U+202F), zero-width spaces (U+200B) and a byte-order mark at
// the start; between two words, an en or em dash (U+2013, U+2014) is a
// hyphen. Every other byte is copied. Any other run of letters is a
// fault, and so is a case word without a letter's word after it, the
// first words of a phrase without the rest, and unicode or byte without
// their hex.

// Blanks after something that is not a word wait to see whether a word
// follows, and so do blanks after a comma or a hyphen after a word; past
// this many bytes of them, the run is kept whatever follows, so that what
// waits stays bounded.
inline constexpr std::size_t max_held_blanks = 64;

template <std::size_t alphabet_index>
class lenient_decoder;

// What unspell_lenient_block carries from one block to the next: a plain
// value, made as lenient_state{} for the ICAO alphabet's words or as
// lenient_state{alphabet} for another of alphabets::all, and kept where
// the caller likes, whose insides are the decoder's own. Only its fault
// and its alphabet are for the caller.
class lenient_state {
 public:
  lenient_state() = default;
  // Ends the program with a message on standard error (std::abort) where
  // `alphabet` is none of alphabets::all, whose words alone have tables.
  explicit lenient_state(const alphabet& alphabet);

  [[nodiscard]] const alphabet& alphabet_used() const {
    return *alphabets::all[alphabet_];
  }

  // Set once typed text is found that decodes to nothing; from then on
  // nothing more is decoded.
  std::optional<unspell_fault> fault;

 private:
  template <std::size_t alphabet_index>
  friend class lenient_decoder;
  std::size_t alphabet_ = 0;  // its place in alphabets::all
  // What the bytes so far leave the blanks and the separator that follow.
  enum class after : unsigned char {
    other,        // a byte that is no word, or the start: blanks wait
    long_blanks,  // more than max_held_blanks of them: kept as they come
    word,         // a word, and blanks after it: blanks are dropped
    separator,    // a comma or a hyphen after a word, and blanks after it
  };
  // A word whose meaning waits for the next word.
  // The order counts: from code_point on, the hex follows.
  enum class waiting : unsigned char {
    none,
    capital,
    small,
    code_point,  // the hex after unicode
    byte,        // the hex after byte
  };
  // The numbers first, then the flags and the bytes held, so that the
  // fields pack without gaps.
  std::uint64_t next_offset_ = 0;  // of the next block's first byte
  std::uint64_t line_ = 1;         // the line the next block starts in
  std::uint64_t line_start_ = 0;   // the offset where that line began
  // A word that the last block ended inside, with the start of a letter's
  // UTF-8 sequence after its whole letters, in word_.
  std::size_t word_length_ = 0;
  std::uint64_t word_offset_ = 0;  // of the word's first byte
  // The start of a UTF-8 sequence that the last block ended inside.
  std::size_t partial_length_ = 0;
  // Blanks waiting for what follows them, and the separator before them.
  std::size_t blank_count_ = 0;
  std::size_t separator_length_ = 0;
  // A case word, or unicode or byte, waiting for the next word or the
  // hex, as found.
  std::size_t waiting_length_ = 0;
  std::uint64_t waiting_offset_ = 0;
  // The first word of the phrase read so far, as found.
  std::size_t phrase_length_ = 0;
  std::uint64_t phrase_offset_ = 0;
  // A hyphen after a phrase's word, which joins it to the next one.
  std::size_t joiner_length_ = 0;
  // Where two words of a phrase are read: the second as found, and the
  // hyphen between them, for the first to stand alone and the second to
  // be read again where the two begin only longer phrases.
  std::size_t second_length_ = 0;
  std::uint64_t second_offset_ = 0;
  std::size_t second_joiner_length_ = 0;
  // The hex after unicode or byte, as far as it goes: one more than the
  // most digits, to show it is too long.
  std::size_t hex_length_ = 0;
  std::uint64_t hex_offset_ = 0;  // of its first byte
  // Blanks after a case word's separator: counted, as they go with it.
  std::size_t waiting_blanks_ = 0;
  // The phrase read so far, waiting for the next word, and where two of
  // its words are read, the first's and the second's entries: one more
  // than their place in the decoder's table, 0 for none.
  std::uint16_t phrase_ = 0;
  std::uint16_t first_ = 0;
  std::uint16_t second_ = 0;
  after after_ = after::other;
  waiting waiting_ = waiting::none;
  bool phrase_small_ = false;   // the phrase's first letter is small
  bool phrase_blanks_ = false;  // blanks came after its last word
  char word_[max_typed_word + 3] = {};
  char partial_[2] = {};
  char blanks_[max_held_blanks] = {};
  char separator_[3] = {};
  char waiting_found_[max_typed_word] = {};
  char phrase_found_[max_typed_word] = {};
  char joiner_[3] = {};
  char second_found_[max_typed_word] = {};
  char second_joiner_[3] = {};
  char hex_[7] = {};
};

// The room unspell_lenient_block needs for a block of n bytes, and
// unspell_lenient_finish for 0: no byte becomes more than one, and what
// waited from earlier blocks comes out too. SIZE_MAX where it would not fit.
constexpr std::size_t lenient_capacity(std::size_t n) {
  constexpr std::size_t held = max_held_blanks + 8;
  return n > SIZE_MAX - held ? SIZE_MAX : n + held;
}

// Decodes the next block of typed text into `out`, which needs room for
// lenient_capacity(in.size()) bytes (a smaller one ends the program, as in
// unspell_block), and returns the length of the decoded text. A word, or
// blanks and a hyphen whose fate depends on what follows, cut by the end
// of the block wait in `state`. A run of letters that is no word sets
// state.fault, at once where it is longer than any word: what came before
// it is decoded, and nothing after it.
std::size_t unspell_lenient_block(std::span<const char> in, std::span<char> out,
                                  lenient_state& state);

// Ends a stream of typed text: a word still held is decoded or sets
// state.fault, and bytes that waited are written, into `out` of
// lenient_capacity(0) bytes. Returns their length.
std::size_t unspell_lenient_finish(lenient_state& state, std::span<char> out);

// A whole typed text decoded: everything up to the first fault, and the
// fault, if any. A fault of another alphabet than ICAO's is described in
// that alphabet's words: describe(fault, alphabet).
unspelled unspell_lenient(std::string_view typed,
                          const alphabet& alphabet = alphabets::icao);

}  // namespace radiospell

#endif
