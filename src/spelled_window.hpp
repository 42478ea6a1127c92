// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_SPELLED_WINDOW_HPP
#define RADIOSPELL_SPELLED_WINDOW_HPP

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "spelled_rows.hpp"
#include "window_masks.hpp"
#include "window_scan.hpp"
#include "window_words.hpp"

// The lenient decoder's fast path for radiospell's own output: the words
// of a window are checked against their code words' rows at once, as the
// exact decoder checks them, the gap rules are worked out on the masks,
// and the bytes kept are gathered as the exact decoder gathers them, with
// no branch per word.
namespace radiospell {

// What one window gave: how many of its bytes it took, and whether the
// fast path stops there or goes on with the next window from that byte.
struct window_result {
  // cppcheck-suppress unusedStructMember
  unsigned taken;
  // cppcheck-suppress unusedStructMember
  char* out;
  // cppcheck-suppress unusedStructMember
  bool stop;
};

// What a window of radiospell's output gave: how many of its bytes it
// took, none where it does not check out, and the output's end. Of two
// numbers, which are returned in registers.
struct spelled_taken {
  // cppcheck-suppress unusedStructMember
  unsigned taken;
  // cppcheck-suppress unusedStructMember
  char* out;
};

// Whether an alphabet's words take every code word of radiospell's
// output, its first letter in either case, for that letter: only then
// does a word that checks out against its row stand for its letter.
template <std::size_t alphabet_index>
constexpr bool reads_code_words() {
  using words = window_words<alphabet_index>;
  for (std::size_t i = 0; i < 26; ++i) {
    const row& r = rows['A' + i];
    const window_word* w =
        words::find_constant(window_key_of({r.bytes, r.length - 1U}));
    if (w == nullptr || w->role != window_role::plain ||
        w->value != static_cast<char>('A' + i) || w->case_bit != 0x20) {
      return false;
    }
  }
  return true;
}

// The bits of each run of `run` from a bit of `seeds` upward, where each
// seed is the lowest bit of its run: the carry of adding the seed runs
// through the run and clears it.
constexpr std::uint64_t runs_from(std::uint64_t run, std::uint64_t seeds) {
  return ((run + seeds) ^ run) & run;
}

// The same downward, from each seed, the highest bit of its run. No carry
// runs down, so the seeds spread: each step twice as far as the last,
// over the bits whose next `reach` bits up are all of the run.
constexpr std::uint64_t runs_down_from(std::uint64_t run, std::uint64_t seeds) {
  std::uint64_t found = seeds;
  std::uint64_t inside = run;
  for (unsigned reach = 1; reach < 64; reach *= 2) {
    found |= (found >> reach) & inside;
    inside &= inside >> reach;
  }
  return found;
}

// Where a window's words are, as the exact decoder finds them: every byte
// after a letter belongs to a word, as does the r of x-ray after its
// hyphen; every other letter begins one.
struct spelled_words {
  std::uint64_t starts;
  std::uint64_t bytes;  // of the words, with their spaces
};

inline spelled_words spelled_words_in(const char* window_start,
                                      const byte_masks& m) {
  const std::uint64_t after_letter = m.letters << 1;
  const std::uint64_t hyphens = m.separators & ~m.commas;
  std::uint64_t x_rays = 0;
  if ((hyphens & after_letter) != 0) {
    x_rays = (hyphens & (bytes_in(window_start, x_ray_letter, 0x20) << 1)) << 1;
  }
  return {m.letters & ~after_letter & ~x_rays,
          m.letters | after_letter | x_rays};
}

// The bytes between the words that the gap rules keep, up to the bit
// `last_start`: the blanks that touch a word and a comma or hyphen alone
// among them go. The window's first byte follows a word.
inline std::uint64_t kept_in_gaps(const byte_masks& m, const spelled_words& w,
                                  unsigned last_start) {
  const std::uint64_t gaps = ~w.bytes & bits_between(0, last_start);
  const std::uint64_t blanks = m.blanks & gaps;
  const std::uint64_t after_word = (w.bytes << 1) | 1U;
  const std::uint64_t leading = runs_from(blanks, blanks & after_word);
  // Blanks right before a word, a blank of the input before a letter, are
  // rare in binary data, and spreading them down costs.
  const std::uint64_t before_word = blanks & (w.starts >> 1);
  const std::uint64_t trailing =
      before_word == 0 ? 0 : runs_down_from(blanks, before_word);
  const std::uint64_t lone = m.separators & gaps &
                             (((leading | w.bytes) << 1) | 1U) &
                             ((trailing | w.starts) >> 1);
  return gaps & ~leading & ~trailing & ~lone;
}

// Copies the window's bytes of the bits of `kept` one at a time, and
// checks each against its row as it goes, as the exact decoder does: a
// byte that begins no word is checked against itself. Returns nullptr
// where a word does not check out, having written past `out`.
inline char* check_bytes(const char* window_start, std::uint64_t kept,
                         char* out) {
  row_checker checker;
  for (; kept != 0; kept &= kept - 1) {
    const auto at = static_cast<unsigned>(std::countr_zero(kept));
    const char byte = window_start[at];
    *out++ = byte;
    checker.check(window_start + at, byte);
  }
  return checker.all_matched() ? out : nullptr;
}

// Copies the window's runs of bytes of `kept`, 16 bytes a store: where
// other bytes are kept, as in binary data, most of them come in runs that
// end with a word's first letter. The stores may reach 16 bytes past the
// end.
inline char* copy_runs(const char* window_start, std::uint64_t kept,
                       char* out) {
  while (kept != 0) {
    const auto from = static_cast<unsigned>(std::countr_zero(kept));
    // The carry runs through the lowest run and stops right after it.
    const std::uint64_t past = kept + (kept & (~kept + 1));
    const unsigned to =
        past == 0 ? window : static_cast<unsigned>(std::countr_zero(past));
    out = copy_run(window_start + from, to - from, out);
    kept &= past;
  }
  return out;
}

// As check_bytes, for a window whose bytes kept come in runs: the words
// that start at the bits of `starts` are checked first, and then the runs
// copied.
inline char* check_runs(const char* window_start, std::uint64_t starts,
                        std::uint64_t kept, char* out) {
  row_checker checker;
  for (; starts != 0; starts &= starts - 1) {
    const auto at = static_cast<unsigned>(std::countr_zero(starts));
    checker.check(window_start + at, window_start[at]);
  }
  return checker.all_matched() ? copy_runs(window_start, kept, out) : nullptr;
}

// Takes the window at `window_start`, right after a word's last letter,
// up to its last whole word before any blank or dash of more than one
// byte, where every word there is a code word as radiospell writes it;
// else takes nothing.
inline spelled_taken take_spelled(const char* window_start, const byte_masks& m,
                                  char* out) {
  const spelled_words w = spelled_words_in(window_start, m);
  const std::uint64_t starts =
      w.starts &
      bits_between(0, static_cast<unsigned>(std::countr_zero(m.high)));
  if (starts == 0) {
    return {0, out};
  }
  const auto last = static_cast<unsigned>(63 - std::countl_zero(starts));
  // Where the gaps hold blanks alone, nothing of them is kept.
  const bool blanks_alone = (~w.bytes & ~m.blanks & bits_between(0, last)) == 0;
  const std::uint64_t kept =
      blanks_alone ? starts : starts | kept_in_gaps(m, {starts, w.bytes}, last);
  // Bytes kept on their own, as in text, are copied one at a time; runs
  // of them, as in binary data, a run at a time.
  char* const end = (kept & (kept >> 1)) == 0
                        ? check_bytes(window_start, kept, out)
                        : check_runs(window_start, starts, kept, out);
  if (end == nullptr) {
    return {0, out};
  }
  return {last + row_of(window_start[last]).length - 1U, end};
}

}  // namespace radiospell

#endif
