// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "radiospell/unspell.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "output_check.hpp"
#include "spelled_rows.hpp"
#include "window_scan.hpp"

namespace radiospell {
namespace {

// Past this many bytes kept in a window, it is decoded word by word.
constexpr std::ptrdiff_t many_kept = 16;

// Moves the line count of `state` on over bytes that hold no word cut short.
void count_lines(unspell_state& state, const char* from, const char* to,
                 std::uint64_t offset_of_from) {
  const char* line_end = from;
  while ((line_end = static_cast<const char*>(std::memchr(
              line_end, '\n', static_cast<std::size_t>(to - line_end)))) !=
         nullptr) {
    ++line_end;
    ++state.line;
    state.line_start =
        offset_of_from + static_cast<std::uint64_t>(line_end - from);
    if (line_end == to) {
      break;
    }
  }
}

// Records the word of `found`, a letter and what followed it, at `offset`
// as not spelled text, where the line count of `state` has reached it.
// `ended` says whether the input ended after `found`.
void record_fault(unspell_state& state, std::string_view found,
                  std::uint64_t offset, bool ended) {
  const row& r = row_of(found[0]);
  found = {found.data(), std::min<std::size_t>(found.size(), r.length)};
  unspell_fault fault{};
  fault.offset = offset;
  fault.line = state.line;
  fault.column = offset - state.line_start + 1;
  // memcmp and memchr rather than string_view's own calls, which bring
  // the C++ runtime into an unoptimized build.
  const std::size_t word = r.length - 1U;  // without its space
  const bool whole_word =
      found.size() >= word && std::memcmp(r.bytes, found.data(), word) == 0;
  fault.cut_short = ended && found.size() < r.length &&
                    std::memcmp(r.bytes, found.data(), found.size()) == 0;
  fault.kind = whole_word        ? fault_kind::no_space
               : fault.cut_short ? fault_kind::ends_inside_word
                                 : fault_kind::not_a_code_word;
  const void* space = std::memchr(found.data(), ' ', found.size());
  fault.found_length =
      space == nullptr ? found.size()
                       : static_cast<std::size_t>(
                             static_cast<const char*>(space) - found.data()) +
                             1;
  std::memcpy(fault.found, found.data(), fault.found_length);
  state.fault = fault;
}

// The decoding of one block of exactly spelled text: `next` moves through
// the input, `out` through the output.
struct exact_decoder {
  unspell_state& state;
  const char* const begin;
  const char* const end;
  const std::uint64_t offset_of_begin;
  const char* next;
  char* out;

  void fault_at(const char* word) {
    count_lines(state, begin, word, offset_of_begin);
    record_fault(state,
                 {word, static_cast<std::size_t>(std::min<std::ptrdiff_t>(
                            end - word, max_spelled_length))},
                 offset_of_begin + static_cast<std::uint64_t>(word - begin),
                 false);
  }

  // Finishes the word that the last block ended inside. False when this
  // block does not finish it either, or it is no word.
  bool finish_pending() {
    const row& r = row_of(state.pending[0]);
    const std::size_t have = state.pending_length;
    const std::size_t missing = r.length - have;
    const auto taken = std::min(missing, static_cast<std::size_t>(end - next));
    char word[max_spelled_length];
    std::memcpy(word, state.pending, have);
    std::memcpy(word + have, next, taken);
    if (taken < missing) {
      if (std::memcmp(word, r.bytes, have + taken) != 0) {
        record_fault(state, {word, have + taken}, state.offset, false);
        return false;
      }
      std::memcpy(state.pending + have, next, taken);
      state.pending_length += taken;
      next = end;
      return false;
    }
    if (std::memcmp(word, r.bytes, r.length) != 0) {
      record_fault(state, {word, r.length}, state.offset, false);
      return false;
    }
    *out++ = word[0];
    next += missing;
    state.pending_length = 0;
    return true;
  }

  // Takes the input 64 bytes a window and finds from masks alone, with no
  // chain from one word to the next, where the words begin and which bytes
  // to keep. Where most bytes are kept, as in binary data, the runs
  // between the few words are better copied whole: the last window's
  // count of bytes kept tells which kind of input this is, at no cost.
  bool decode_windows() {
    const char* window_start = next;
    std::uint64_t letter_before = 0;  // the last window's last byte
    std::ptrdiff_t kept_before = 0;
    for (; static_cast<std::size_t>(end - window_start) >= window_reach;
         window_start += window) {
      const std::uint64_t letters = letters_in(window_start);
      const std::uint64_t after_letter = (letters << 1) | letter_before;
      letter_before = letters >> (window - 1);
      if (kept_before > many_kept) {
        char* const words_out = out;
        const bool ok = decode_words(window_start, letters & ~after_letter);
        kept_before = out - words_out;
        if (!ok) {
          return false;
        }
        continue;
      }
      flush_run(window_start);
      kept_before = decode_text_window(window_start, letters, after_letter);
      if (kept_before < 0) {
        return false;
      }
    }
    flush_run(window_start);
    return true;
  }

  // A window of text. In spelled text every byte after a letter belongs
  // to a word, as does the r of x-ray, after a hyphen after an x; every
  // other letter begins a word, and every other byte is kept. All the
  // words that begin in the window are checked against their rows at
  // once, and only then are the bytes kept; a window whose words do not
  // all check out is decoded word by word, which finds the first fault.
  // That is also what happens to the rare x-ray cut by a window's end: its
  // r looks like the start of a word that fails the check. Returns how
  // many bytes the window keeps, or -1 at a fault.
  std::ptrdiff_t decode_text_window(const char* window_start,
                                    std::uint64_t letters,
                                    std::uint64_t after_letter) {
    const std::uint64_t in_x_ray = x_ray_rs(window_start, after_letter);
    const std::uint64_t starts = letters & ~after_letter & ~in_x_ray;
    // Each byte kept is checked against its row: a letter with the rest of
    // its word, any other byte against itself.
    row_checker checker;
    std::ptrdiff_t kept = 0;
    for (std::uint64_t k = ~(after_letter | in_x_ray); k != 0; k &= k - 1) {
      const auto at = static_cast<unsigned>(std::countr_zero(k));
      const char byte = window_start[at];
      out[kept++] = byte;
      checker.check(window_start + at, byte);
    }
    if (!checker.all_matched()) {
      return decode_words(window_start, starts) ? kept : -1;
    }
    out += kept;
    next = window_start + window;
    if (starts != 0) {
      const char* last = window_start + (window - 1 - std::countl_zero(starts));
      next = std::max(next, last + row_of(*last).length);
    }
    return kept;
  }

  // Bit k set where the byte is the r of an x-ray: after a hyphen that
  // comes right after an x.
  static std::uint64_t x_ray_rs(const char* window_start,
                                std::uint64_t after_letter) {
    const std::uint64_t hyphens = bytes_in(window_start, '-');
    if ((hyphens & after_letter) == 0) {
      return 0;
    }
    return (hyphens & (bytes_in(window_start, x_ray_letter, 0x20) << 1)) << 1;
  }

  // A window a word at a time: each word is checked whole against its row,
  // and the bytes up to it are copied; those after the window's last word
  // are left for later. The r of x-ray lies behind `next` when its turn
  // comes.
  bool decode_words(const char* window_start, std::uint64_t starts) {
    for (; starts != 0; starts &= starts - 1) {
      const char* word = window_start + std::countr_zero(starts);
      if (word < next) {
        continue;
      }
      out = copy_run(next, static_cast<std::size_t>(word - next), out);
      const row& r = row_of(*word);
      if (!word_at(word, r)) {
        fault_at(word);
        return false;
      }
      *out++ = *word;
      next = word + r.length;
    }
    return true;
  }

  // Copies what is left since the last word up to `to`, exactly.
  void flush_run(const char* to) {
    if (next < to) {
      const auto run = static_cast<std::size_t>(to - next);
      std::memcpy(out, next, run);
      out += run;
      next = to;
    }
  }

  // The last bytes, too few for a window, a byte at a time. A word that
  // the block ends inside is held for the next.
  bool decode_rest() {
    while (next != end) {
      if (!is_ascii_letter(static_cast<unsigned char>(*next))) {
        *out++ = *next++;
        continue;
      }
      const row& r = row_of(*next);
      const auto left = static_cast<std::size_t>(end - next);
      if (left < r.length) {
        // A word cut by the block's end waits only while it is still the
        // start of its code word.
        if (std::memcmp(next, r.bytes, left) != 0) {
          fault_at(next);
          return false;
        }
        count_lines(state, begin, next, offset_of_begin);
        state.offset =
            offset_of_begin + static_cast<std::uint64_t>(next - begin);
        std::memcpy(state.pending, next, left);
        state.pending_length = left;
        return true;
      }
      if (std::memcmp(next, r.bytes, r.length) != 0) {
        fault_at(next);
        return false;
      }
      *out++ = *next;
      next += r.length;
    }
    count_lines(state, begin, end, offset_of_begin);
    state.offset = offset_of_begin + static_cast<std::uint64_t>(end - begin);
    return true;
  }
};

}  // namespace

std::size_t unspell_block(std::span<const char> in, std::span<char> out,
                          unspell_state& state) {
  check_output("unspell_block", out.size(), unspelled_capacity(in.size()));
  if (state.fault || in.empty()) {
    return 0;
  }
  exact_decoder d{state,
                  in.data(),
                  in.data() + in.size(),
                  state.offset + state.pending_length,
                  in.data(),
                  out.data()};
  if (state.pending_length == 0 || d.finish_pending()) {
    static_cast<void>(d.decode_windows() && d.decode_rest());
  }
  return static_cast<std::size_t>(d.out - out.data());
}

bool unspell_finish(unspell_state& state) {
  if (!state.fault && state.pending_length != 0) {
    record_fault(state, {state.pending, state.pending_length}, state.offset,
                 true);
  }
  return !state.fault;
}

}  // namespace radiospell
