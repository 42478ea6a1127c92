// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_LENIENT_WINDOW_HPP
#define RADIOSPELL_LENIENT_WINDOW_HPP

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>

#include "spelled_window.hpp"
#include "window_masks.hpp"
#include "window_scan.hpp"
#include "window_words.hpp"

// The lenient decoder's fast path for typed and spoken text. It starts
// right after a word that stood for its character, with nothing held or
// waiting, and takes 64 bytes a window: the masks of the kinds of byte
// say where the words are and what becomes of the bytes between them,
// and each word is found with one lookup. It ends right after such a word
// again, before the first thing it does not take (a word it does not
// know, a byte of 0x80 or more that may begin a letter, a blank or a
// dash, a gap or a word a window cannot hold), so
// that the word machine goes on from a state that it knows, and finds
// every fault itself.
namespace radiospell {

// Where the fast path stopped, and the line ends it passed.
struct window_taken {
  const char* at;  // right after the last word it decoded
  char* out;
  std::uint64_t line_ends;
  const char* line_start;  // after the last of them, or nullptr
};

// The bytes of a window that a gap between two words keeps.
struct gap_masks {
  std::uint64_t kept;   // no blank
  std::uint64_t alone;  // and no comma or hyphen either: kept alone
};

// Taken out of the window's masks into values of their own, which the
// stores to the output leave in registers: a char may alias anything.
inline gap_masks gap_masks_of(const byte_masks& m) {
  return {~m.blanks, ~(m.blanks | m.separators)};
}

// The bytes of a gap from its first kept byte to its last, of `kept`,
// which holds two or more. Not inlined: typed text has few such gaps, and
// the window's words keep their registers.
[[gnu::noinline]] inline char* put_kept_run(const char* window_start,
                                            std::uint64_t kept, char* out) {
  const auto first = static_cast<unsigned>(std::countr_zero(kept));
  const auto last = static_cast<unsigned>(63 - std::countl_zero(kept));
  return copy_run(window_start + first, last + 1 - first, out);
}

// The bytes that a gap keeps, `kept`, as put_gap puts them.
[[gnu::always_inline]] inline char* put_kept(const char* window_start,
                                             gap_masks g, std::uint64_t kept,
                                             char* out) {
  if ((kept & (kept - 1)) != 0) [[unlikely]] {
    return put_kept_run(window_start, kept, out);
  }
  // No byte but blanks, or one, which goes if it is a comma or a hyphen:
  // with no branch, as a line end between typed words comes at random.
  *out = window_start[std::countr_zero(kept | (std::uint64_t{1} << 63))];
  return out + ((kept & g.alone) != 0 ? 1 : 0);
}

// The bytes between two words, from bit `from` to bit `to`, as the word
// machine leaves them: a comma or a hyphen alone among blanks is
// dropped, and so are the blanks after the first word and before the
// second; what lies between is kept. In a gap shorter than a window the
// blanks are too few to be kept as a long run.
// A word's byte follows at `out`, so that what is written there when
// nothing is kept is written over. With 0 <= from <= to < 64.
[[gnu::always_inline]] inline char* put_gap(const char* window_start,
                                            gap_masks g, unsigned from,
                                            unsigned to, char* out) {
  return put_kept(
      window_start, g,
      g.kept & ((std::uint64_t{1} << to) - (std::uint64_t{1} << from)), out);
}

// Whether the bytes after a case word, up to its letter's word, go with
// it: blanks, and at most one comma or hyphen among them. With
// 0 <= from <= to < 64, as both words lie in the window.
inline bool case_gap(gap_masks g, unsigned from, unsigned to) {
  const std::uint64_t kept =
      g.kept & ((std::uint64_t{1} << to) - (std::uint64_t{1} << from));
  return (kept & (kept - 1)) == 0 && (kept & g.alone) == 0;
}

// Where a window's words start and where they end (their last byte), one
// bit each, in the same order, the word that the window's end may cut
// left out.
struct word_bounds {
  std::uint64_t starts;
  std::uint64_t lasts;
};

// A hyphen after the lone letter of X-ray belongs to its word, as do the
// letters after it: that word and the run after the hyphen are one.
inline void join_hyphen_words(const char* window_start, const byte_masks& m,
                              char hyphen_letter, word_bounds& b) {
  const std::uint64_t hyphens = m.separators & ~m.commas;
  for (std::uint64_t lone = b.starts & b.lasts & (hyphens >> 1); lone != 0;
       lone &= lone - 1) {
    const auto at = static_cast<unsigned>(std::countr_zero(lone));
    if (fold(window_start[at]) != hyphen_letter) {
      continue;
    }
    b.lasts &= ~(std::uint64_t{1} << at);
    if (at + 2 >= window) {
      b.starts &= ~(std::uint64_t{1} << at);  // it may go on past the window
    } else if (((m.letters >> (at + 2)) & 1) != 0) {
      b.starts &= ~(std::uint64_t{1} << (at + 2));
    } else {
      b.lasts |= std::uint64_t{1} << (at + 1);  // the hyphen ends it
    }
  }
}

inline word_bounds word_bounds_of(const char* window_start, const byte_masks& m,
                                  char hyphen_letter) {
  word_bounds b{m.letters & ~(m.letters << 1), m.letters & ~(m.letters >> 1)};
  if (hyphen_letter != 0) {
    join_hyphen_words(window_start, m, hyphen_letter, b);
  }
  if ((m.letters >> (window - 1)) != 0 && b.starts != 0) {
    // The last run may go on past the window: the next window sees it.
    b.starts &= ~(std::uint64_t{1} << (63 - std::countl_zero(b.starts)));
    b.lasts &= ~(std::uint64_t{1} << (window - 1));
  }
  return b;
}

// The sequences of more than one byte that the word machine reads as
// blanks or dashes wherever they come (no-break space, en dash, ...), and
// the bytes they begin with; the byte-order mark is a blank only at the
// stream's start, where no window is. Where no letter is beyond ASCII,
// every other byte of 0x80 or more is an other byte, as a full stop is,
// and the fast path takes it: a lead byte that begins none of them too.
inline constexpr std::string_view window_sequences[] = {
    "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x8B", "\xE2\x80\x93", "\xE2\x80\x94"};
// Their first bytes are the one sequence_lead, folded.

inline bool sequence_at(const char* at) {
  return std::any_of(std::begin(window_sequences), std::end(window_sequences),
                     [at](std::string_view s) {
                       return std::memcmp(at, s.data(), s.size()) == 0;
                     });
}

// Where the window's sequences start: their lead bytes are few, even in
// random bytes, and each is looked at on its own. A sequence may end past
// the window, inside its reach. Inlined, as the compiler stopped doing by
// itself once take counted line ends on its own.
[[gnu::always_inline]] inline std::uint64_t sequences_in(
    const char* window_start) {
  std::uint64_t leads =
      bytes_in(window_start, sequence_lead, sequence_lead_fold);
  std::uint64_t found = 0;
  for (; leads != 0; leads &= leads - 1) {
    const auto at = static_cast<unsigned>(std::countr_zero(leads));
    if (sequence_at(window_start + at)) {
      found |= std::uint64_t{1} << at;
    }
  }
  return found;
}

// The bit of the window's first sequence, of those that the lead bytes
// `leads` may begin, or none: the bound that the words of radiospell's
// output are checked up to. Lead bytes come about once in two windows of
// random bytes, too often for a branch to guess whether one is there: the
// first is looked at with no branch, any after it, where it begins none,
// one at a time.
inline std::uint64_t first_sequence_in(const char* window_start,
                                       std::uint64_t leads) {
  const std::uint64_t first = leads & (~leads + 1);
  // With no lead, the window's last byte is looked at, and nothing kept.
  const auto at = static_cast<unsigned>(
      std::countr_zero(first | (std::uint64_t{1} << (window - 1))));
  if (sequence_at(window_start + at)) {
    return first;
  }
  std::uint64_t found = 0;
  for (std::uint64_t more = leads & ~first; more != 0 && found == 0;
       more &= more - 1) {
    const auto next = static_cast<unsigned>(std::countr_zero(more));
    found = sequence_at(window_start + next) ? more & (~more + 1) : 0;
  }
  return found;
}

// A word of a window: where it starts and ends, and what it is (nullptr
// for no word the fast path takes).
struct found_word {
  unsigned start;
  unsigned end;
  const window_word* word;
};

template <std::size_t alphabet_index>
class lenient_window {
 public:
  // Decodes from t.at, right after a word that stood for its character,
  // into t.out, for as long as the fast path takes the input.
  // `typed_windows` counts down the windows still to be taken word by
  // word after one that failed the check of radiospell's output.
  [[gnu::noinline]] static window_taken take(window_taken t, const char* end,
                                             unsigned& typed_windows) {
    while (static_cast<std::size_t>(end - t.at) >= window_reach) {
      byte_masks m{};
      bool spelled_tried = false;
      if constexpr (reads_code_words<alphabet_index>()) {
        // Radiospell's output is checked in a window at once; other text
        // fails that check, and the next windows go word by word.
        if (typed_windows == 0) {
          if (take_spelled_windows(t, end, m)) {
            break;
          }
          typed_windows = typed_windows_after_failure;
          spelled_tried = true;
        } else {
          --typed_windows;
        }
      }
      if (wide || !spelled_tried) {
        m = word_masks(t.at);
      } else {
        m.line_ends = bytes_in(t.at, '\n');
      }
      const window_result r = take_window(t.at, m, t.out);
      count_line_ends(t, m.line_ends & bits_between(0, r.taken));
      t.at += r.taken;
      t.out = r.out;
      if (r.stop) {
        break;
      }
    }
    return t;
  }

 private:
  using words = window_words<alphabet_index>;
  static constexpr unsigned typed_windows_after_failure = 16;
  static constexpr char hyphen_letter = words::list.hyphen_letter;
  // Whether a byte of 0x80 or more may be a letter's, and go on with the
  // ASCII letters beside it as one word.
  static constexpr bool wide = alphabet_words<alphabet_index>.letter_count != 0;

  // The masks that the words are taken by. Where letters are beyond
  // ASCII, bytes of 0x80 or more count as letters: a run of them is taken
  // only where it is a word whole, whose bytes are letters, and the gaps
  // between the words taken hold none. Elsewhere such a byte is an other
  // byte, and the windows stop at the first of a blank or a dash.
  template <bool with_line_ends = true>
  static byte_masks word_masks(const char* window_start) {
    byte_masks m = masks_of<wide, with_line_ends>(window_start);
    if constexpr (wide) {
      m.letters |= m.high;
      m.high = 0;
    } else if (m.high != 0) {
      m.high = sequences_in(window_start);
    }
    return m;
  }

  // The masks that radiospell's output is checked by: its words are of
  // ASCII letters, and where letters are beyond ASCII, they are checked up
  // to the first byte of 0x80 or more (see run_before). Elsewhere they are
  // word_masks', which the words go on with where the check fails, but
  // for the line ends, which take counts.
  static byte_masks spelled_masks(const char* window_start) {
    if constexpr (wide) {
      byte_masks m = masks_of<false, false>(window_start);
      m.high = run_before(m);
      return m;
    } else {
      // As masks_of, and only where a window holds more than letters and
      // blanks, its first sequence.
      byte_masks m = letters_and_spaces_in(window_start);
      if ((m.letters | m.blanks) != ~std::uint64_t{0}) {
        add_other_masks<false, true>(window_start, m);
        m.high = first_sequence_in(window_start, m.high);
      }
      return m;
    }
  }

  // Where a window's first byte of 0x80 or more is, as a mask's one bit,
  // moved back to the start of a run of ASCII letters right before it,
  // which may be one word with it: the words checked end before.
  static std::uint64_t run_before(const byte_masks& m) {
    if (m.high == 0) {
      return 0;
    }
    const auto high = static_cast<unsigned>(std::countr_zero(m.high));
    const std::uint64_t others = ~m.letters & bits_between(0, high);
    return std::uint64_t{1}
           << (others == 0 ? 0 : 64 - std::countl_zero(others));
  }

  // Takes the windows of radiospell's output from t.at for as long as
  // they check out, in a loop of their own, and leaves in `m` the masks
  // of the window that does not. Their line ends are counted once the
  // run ends, from the first window with more than letters and blanks,
  // if any. True where the input's end came first.
  static bool take_spelled_windows(window_taken& t, const char* end,
                                   byte_masks& m) {
    const char* at = t.at;
    char* out = t.out;
    const char* uncounted = nullptr;
    bool ended = true;
    while (static_cast<std::size_t>(end - at) >= window_reach) {
      m = spelled_masks(at);
      const spelled_taken r = take_spelled(at, m, out);
      if (r.taken == 0) {
        ended = false;
        break;
      }
      uncounted = first_uncounted(uncounted, at, m);
      at += r.taken;
      out = r.out;
    }
    t.at = at;
    t.out = out;
    count_lines(t, uncounted, at);
    return ended;
  }

  // Where the line ends not yet counted may begin, after a window of
  // radiospell's output at `at` with the masks `m`: nullptr for none.
  static const char* first_uncounted(const char* uncounted, const char* at,
                                     const byte_masks& m) {
    const bool may_hold_line_ends = (m.letters | m.blanks) != ~std::uint64_t{0};
    return uncounted == nullptr && may_hold_line_ends ? at : uncounted;
  }

  // Counts the line ends from `from`, if not nullptr, up to `to`: all at
  // once, and then the last from the end.
  static void count_lines(window_taken& t, const char* from, const char* to) {
    if (from == nullptr) {
      return;
    }
    const std::size_t line_ends = count_of(from, to, '\n');
    if (line_ends != 0) {
      t.line_ends += line_ends;
      t.line_start = std::find(std::make_reverse_iterator(to),
                               std::make_reverse_iterator(from), '\n')
                         .base();
    }
  }

  static void count_line_ends(window_taken& t, std::uint64_t line_ends) {
    if (line_ends != 0) {
      // A line end or two a window: counted a bit at a time, as x86-64's
      // baseline has no popcount instruction.
      for (std::uint64_t k = line_ends; k != 0; k &= k - 1) {
        ++t.line_ends;
      }
      t.line_start =
          t.at + (window - static_cast<unsigned>(std::countl_zero(line_ends)));
    }
  }

  // Where the words that are not taken begin: at the window's first byte
  // of 0x80 or more, where such a byte is no letter; where it may be
  // one, word_masks leaves no byte high, and every word is looked up.
  static unsigned first_high(const byte_masks& m) {
    if constexpr (wide) {
      return window;
    } else {
      return static_cast<unsigned>(std::countr_zero(m.high));
    }
  }

  // The place of the lowest bit of `bits`, which has one: with no test
  // for none.
  static unsigned lowest(std::uint64_t bits) {
    return static_cast<unsigned>(__builtin_ctzll(bits));
  }

  // The first word of `b`, which must hold one, and what it is.
  [[gnu::always_inline]] static found_word first_word(const char* window_start,
                                                      const word_bounds& b) {
    const unsigned start = lowest(b.starts);
    const unsigned end = lowest(b.lasts) + 1;
    return {start, end, find_at(window_start + start, end - start)};
  }

  // Whether the first two words of `b` have one space between them. The
  // caller has seen that `b` holds a second word.
  static bool spaced_pair(const char* window_start, const word_bounds& b) {
    const auto space = static_cast<unsigned>(std::countr_zero(b.lasts)) + 1;
    const auto second =
        static_cast<unsigned>(std::countr_zero(b.starts & (b.starts - 1)));
    return second == space + 1 && window_start[space] == ' ';
  }

  // The name of the first two words of `b`, one space between, or no
  // word. The caller has seen that `b` holds a second word.
  static found_word two_words_at(const char* window_start,
                                 const word_bounds& b) {
    if (!spaced_pair(window_start, b)) {
      return {0, 0, nullptr};
    }
    word_bounds rest = b;
    drop_first(rest);
    const auto start = static_cast<unsigned>(std::countr_zero(b.starts));
    const auto end = static_cast<unsigned>(std::countr_zero(rest.lasts)) + 1;
    const window_word* w = find_name_at(window_start + start, end - start);
    if (w == nullptr) {
      return {0, 0, nullptr};
    }
    return {start, end, w};
  }

  // The name of the first three words of `b`, as two_words_at finds two,
  // or no word. The caller has seen that `b` holds a third word.
  static const window_word* three_words_at(const char* window_start,
                                           word_bounds b) {
    const unsigned start = lowest(b.starts);
    if (!spaced_pair(window_start, b)) {
      return nullptr;
    }
    drop_first(b);
    if (!spaced_pair(window_start, b)) {
      return nullptr;
    }
    drop_first(b);
    const unsigned end = lowest(b.lasts) + 1;
    return find_at(window_start + start, end - start);
  }

  // The word of `length` bytes at `at`, or nullptr. Where every letter is
  // ASCII, most words fit the low half of a key; where letters are beyond
  // ASCII, words are as often longer, and a branch on the length would
  // cost more in mispredictions than the half saves, but most fit a key,
  // which is looked up here, inlined into the word loop however large the
  // loop grows. A key is looked up with no look at the tails: no word
  // with a tail falls in the slot of its key alone.
  [[gnu::always_inline]] static const window_word* find_at(const char* at,
                                                           unsigned length) {
    if constexpr (!wide) {
      if (length <= sizeof(std::uint64_t)) [[likely]] {
        return words::find_short(
            short_key_at<wide>(at, length, words::short_key_masks));
      }
    } else {
      if (length <= sizeof(window_key)) [[likely]] {
        return words::find(key_at<wide>(at, length));
      }
    }
    return find_long(at, length);
  }

  // The name of two words of `length` bytes at `at`, or nullptr: most are
  // longer than 8 bytes and fit a key, which is looked up here inline, as
  // a call costs the spoken form's names more than the lookup.
  [[gnu::always_inline]] static const window_word* find_name_at(
      const char* at, unsigned length) {
    if (length <= sizeof(window_key)) [[likely]] {
      return words::find(key_at<wide>(at, length));
    }
    return find_long(at, length);
  }

  // find_at for a word of any length. A word may be longer than a key (a
  // name of 17 bytes, or where letters are beyond ASCII, a word of them):
  // its next 16 bytes are its tail, and the bytes of a name after those
  // its far keys. Only the bytes of the word are read, which lie in the
  // window's reach. An alphabet with no word that long has no far keys to
  // look at.
  static const window_word* find_long(const char* at, unsigned length) {
    constexpr std::size_t key_bytes = sizeof(window_key);
    constexpr std::size_t longest =
        words::far_words ? words::list.longest : 2 * key_bytes;
    if (length > longest) {
      return nullptr;
    }
    if (length <= key_bytes) [[likely]] {
      return words::find(key_at<wide>(at, length));
    }
    const window_key key = key_at<wide>(at, key_bytes);
    if (!words::far_words || length <= 2 * key_bytes) [[likely]] {
      return words::find(key, key_at<wide>(at + key_bytes, length - key_bytes));
    }
    const std::size_t far = length - 2 * key_bytes;
    return words::find(
        key, key_at<wide>(at + key_bytes, key_bytes),
        {key_at<wide>(at + 2 * key_bytes, std::min(far, key_bytes)),
         far > key_bytes ? key_at<wide>(at + 3 * key_bytes, far - key_bytes)
                         : window_key{}});
  }

  // Whether the word that ends at `end` stands alone: the first byte after
  // its blanks ends any name, as a comma, a line end or another byte of
  // ASCII that is no hyphen does, and lies in the window.
  static bool name_ends_after(const char* window_start, const byte_masks& m,
                              unsigned end) {
    const std::uint64_t after = ~m.blanks & bits_between(end, window);
    if (after == 0) {
      return false;
    }
    const auto at = static_cast<unsigned>(std::countr_zero(after));
    const auto c = static_cast<unsigned char>(window_start[at]);
    return ((m.letters >> at) & 1) == 0 && c != '-' && c < 0x80;
  }

  // Whether the word or name that may begin a phrase, `w`, first of `b`,
  // stands alone: what follows it ends any name, or is a word of the fast
  // path's after blanks alone, which goes on after no word of its group in
  // any phrase, so that the word machine ends the phrase before it. The
  // caller has seen that `b` holds a second word.
  static bool stands_alone(const char* window_start, const byte_masks& m,
                           const found_word& w, word_bounds b) {
    if (name_ends_after(window_start, m, w.end)) {
      return true;
    }
    drop_first(b);
    const unsigned start = lowest(b.starts);
    if ((~m.blanks & bits_between(w.end, start)) != 0) {
      return false;
    }
    const found_word next = first_word(window_start, b);
    return next.word != nullptr &&
           (next.word->continues & group_of(place_of(*w.word))) == 0;
  }

  static std::size_t place_of(const window_word& w) {
    return static_cast<std::size_t>(&w - words::list.words);
  }

  // The bytes of the words of `b`: each word's are those from its start
  // to its last, and the bits of all starts and lasts add up.
  static std::uint64_t word_spans(const word_bounds& b) {
    return (b.lasts << 1) - b.starts;
  }

  static void drop_first(word_bounds& b) {
    b.starts &= b.starts - 1;
    b.lasts &= b.lasts - 1;
  }

  // What became of the first word of a window's rest.
  enum class word_taken : unsigned char {
    taken,
    window_end,  // what it is depends on the next window
    stop,        // left to the word machine
  };

  // How far a window is taken: the words left, where the gap after the
  // last word taken starts, and the output's end. Passed by value, so that
  // the loop over the words keeps it in registers.
  struct window_walk {
    word_bounds b;
    unsigned gap;
    char* out;
    word_taken taken;
  };

  // One window, from its first byte, which follows a word taken, into the
  // output at `out`: each word and the gap before it, up to the window's
  // last whole word, or to the first thing that the fast path does not
  // take: a word it does not know, a byte of 0x80 or more before a word, a
  // case word without its letter's word. The masks come by reference and
  // the walk starts here: given both by value, the call copied the masks,
  // stored 8 bytes at a time, 16 at a time into its arguments, and read
  // the walk back over two stores, which no store forwards. The output is
  // written through the walk, which clang-tidy does not follow.
  static window_result take_window(
      const char* window_start, const byte_masks& m,
      char* out) {  // NOLINT(readability-non-const-parameter)
    window_walk k{word_bounds_of(window_start, m, hyphen_letter), 0, out,
                  word_taken::taken};
    const unsigned high = first_high(m);
    // The words from `high` on are left out, by their starts: the window
    // stops before them, or the next window, which starts right after the
    // last word taken, does.
    k.b.starts &= bits_between(0, high);
    const gap_masks g = gap_masks_of(m);
    // The kept bytes of the gaps between the words, and of those the ones
    // not yet put: a plain word's gap is what of them lies below its start,
    // with no mask of the gap's ends. Where letters are beyond ASCII, the
    // spoken form lost more by it than typed text gained, and the gaps are
    // put by their ends.
    const std::uint64_t gap_bytes = g.kept & ~word_spans(k.b);
    std::uint64_t unput = gap_bytes;
    while (k.b.starts != 0) {
      const found_word w = first_word(window_start, k.b);
      if (w.word != nullptr && w.word->role == window_role::plain) [[likely]] {
        if constexpr (wide) {
          k.out = put_gap(window_start, g, k.gap, w.start, k.out);
        } else {
          const std::uint64_t kept = unput & (k.b.starts - 1);
          unput ^= kept;
          k.out = put_kept(window_start, g, kept, k.out);
        }
        drop_first(k.b);
        k.out = put_word(*w.word, window_start[w.start], k.out);
        k.gap = w.end;
        continue;
      }
      k = take_word(window_start, m, g, w, k);
      if (k.taken == word_taken::window_end) {
        break;
      }
      if (k.taken == word_taken::stop) {
        return {k.gap, k.out, true};
      }
      if constexpr (!wide) {
        // No word ends at the window's last byte (the next window takes
        // it), so k.gap < 64.
        unput = gap_bytes & (~std::uint64_t{0} << k.gap);
      }
    }
    return {k.gap, k.out, k.gap == 0};
  }

  // The case of a word whose first byte is `first`, 1 where its first
  // letter is small: as that byte says where it is ASCII, else as its key
  // does. Worked out with no branch, as the case follows no pattern.
  static unsigned case_of(const window_word& w, char first) {
    return ((static_cast<unsigned char>(first) & w.case_bit) >> 5) |
           static_cast<unsigned>(w.small);
  }

  // Writes a word's value in a case, 0 for the capital: four bytes
  // stored, as many kept as it has.
  static char* put_value(const window_word& w, unsigned small, char* out) {
    std::memcpy(out, w.values[small], 4);
    return out + w.lengths[small];
  }

  // Writes the value of a word whose first byte is `first`, in the case
  // of its first letter.
  static char* put_word(const window_word& w, char first, char* out) {
    if constexpr (wide) {
      return put_value(w, case_of(w, first), out);
    } else {
      *out = static_cast<char>(w.value | (first & w.case_bit));
      return out + 1;
    }
  }

  // Writes the value of a word or name whose first byte is `first`: a
  // name's value may be of more than one byte in any alphabet.
  static char* put_name(const window_word& w, char first, char* out) {
    if constexpr (words::list.wide_values) {
      return put_value(w, case_of(w, first), out);
    } else {
      return put_word(w, first, out);
    }
  }

  // Writes a letter's value after a case word.
  static char* put_letter(const window_word& w, bool small, char* out) {
    if constexpr (wide) {
      return put_value(w, small ? 1 : 0, out);
    } else {
      *out = static_cast<char>(w.value | (small ? 0x20 : 0));
      return out + 1;
    }
  }

  // A word other than one that stands for its value alone: a name of two
  // words, a word that may begin one, or a case word (of one word or two)
  // and its letter's word. The gaps are put and a case word's gap checked
  // by the loop's gap masks, values that the stores to the output do not
  // make it read the masks again.
  [[gnu::always_inline]] static window_walk take_word(const char* window_start,
                                                      const byte_masks& m,
                                                      gap_masks g, found_word w,
                                                      window_walk k) {
    k.taken = word_taken::stop;
    const bool second_word = (k.b.starts & (k.b.starts - 1)) != 0;
    if (w.word == nullptr || w.word->role == window_role::before_name) {
      if (!second_word) {
        k.taken = word_taken::window_end;
        return k;
      }
      const found_word name = two_words_at(window_start, k.b);
      if (name.word != nullptr) {
        drop_first(k.b);
        w = name;
      } else if (w.word != nullptr && stands_alone(window_start, m, w, k.b)) {
        // Taken alone: no phrase goes on with what follows it.
      } else if constexpr (!words::list.names_of_three) {
        return k;
      } else {
        const phrase_found p = take_phrase(window_start, k.b.starts, k.b.lasts);
        if (p.taken != word_taken::taken) {
          k.taken = p.taken;
          return k;
        }
        drop_first(k.b);  // the phrase's second and third words
        drop_first(k.b);
        w = {w.start, lowest(k.b.lasts) + 1, p.word};
      }
    }
    drop_first(k.b);
    if (w.word->role == window_role::plain ||
        w.word->role == window_role::before_name) {
      k.out = put_gap(window_start, g, k.gap, w.start, k.out);
      k.out = put_name(*w.word, window_start[w.start], k.out);
      k.gap = w.end;
      k.taken = word_taken::taken;
      return k;
    }
    return take_case(window_start, m, g, w, k);
  }

  // A case word, of one word or two, whose letter's word follows it.
  [[gnu::always_inline]] static window_walk take_case(const char* window_start,
                                                      const byte_masks& m,
                                                      gap_masks g,
                                                      const found_word& w,
                                                      window_walk k) {
    if (k.b.starts == 0) {
      k.taken = word_taken::window_end;  // the letter's word may be there
      return k;
    }
    const found_word letter = first_word(window_start, k.b);
    if (!takes_case(g, w, letter, window_role::plain)) {
      if (!takes_case(g, w, letter, window_role::before_name)) {
        return k;
      }
      k.taken = phrase_letter_taken(window_start, m, letter, k.b);
      if (k.taken != word_taken::taken) {
        return k;
      }
    }
    drop_first(k.b);
    k.out = put_gap(window_start, g, k.gap, w.start, k.out);
    k.out = put_letter(*letter.word, w.word->role == window_role::small, k.out);
    k.gap = letter.end;
    k.taken = word_taken::taken;
    return k;
  }

  // Whether a case word and the word after it, of `role`, make a letter.
  static bool takes_case(gap_masks g, const found_word& case_word,
                         const found_word& letter, window_role role) {
    return letter.word != nullptr && letter.word->letter &&
           letter.word->role == role &&
           case_gap(g, case_word.end, letter.start);
  }

  // What becomes of a case word's letter, `letter`, first of `b`, that
  // may begin a phrase: it is taken only where it stands
  // alone, which the word after it decides, and so the window's last is
  // not. Not inlined, as the letters of most alphabets begin none, and
  // given the masks by value, which the word loop keeps in registers.
  [[gnu::noinline]] static word_taken phrase_letter_taken(
      const char* window_start, const byte_masks m, const found_word letter,
      const word_bounds b) {
    if ((b.starts & (b.starts - 1)) == 0) {
      return word_taken::window_end;
    }
    return stands_alone(window_start, m, letter, b) ? word_taken::taken
                                                    : word_taken::stop;
  }

  // What take_phrase makes of a word: the name of three words taken, or
  // what stops the window. Of two numbers, which are returned in
  // registers.
  struct phrase_found {
    const window_word* word;
    word_taken taken;
  };

  // What becomes of a word that may begin a phrase, or is none, first of
  // `b`, which holds a second word, where the first two words are no name
  // and the word does not stand alone: the letter's phrase or the name of
  // three words that it begins. What the next window holds may decide it.
  // Not inlined, as few words begin such a phrase; given the bounds as two
  // numbers, as given a part of the word loop's walk, gcc keeps all of it
  // on the stack.
  [[gnu::noinline]] static phrase_found take_phrase(const char* window_start,
                                                    std::uint64_t starts,
                                                    std::uint64_t lasts) {
    const word_bounds b{starts, lasts};
    word_bounds rest = b;
    drop_first(rest);
    const bool third_word = (rest.starts & (rest.starts - 1)) != 0;
    if (words::list.names_of_three && third_word) {
      const window_word* name = three_words_at(window_start, b);
      if (name != nullptr) {
        return {name, word_taken::taken};
      }
    }
    return {nullptr, third_word ? word_taken::stop : word_taken::window_end};
  }
};

}  // namespace radiospell

#endif
