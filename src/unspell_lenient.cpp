// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

#include "lenient_paths.hpp"
#include "lenient_window.hpp"
#include "output_check.hpp"
#include "radiospell/unspell.hpp"
#include "typed_words.hpp"

namespace radiospell {
namespace {

enum class byte_kind : unsigned char {
  other,
  letter,
  blank,
  separator,  // a comma or a hyphen
  line_end,
  lead,  // may begin a blank or a dash of more than one byte
};

// The sequences of more than one byte that count as blanks, or (between
// two words) as a hyphen. The byte-order mark is a blank only at the start.
struct sequence {
  std::string_view bytes;
  // cppcheck-suppress unusedStructMember
  byte_kind kind;
  bool only_at_start;
};

constexpr sequence sequences[] = {
    {"\xC2\xA0", byte_kind::blank, false},          // no-break space
    {"\xE2\x80\xAF", byte_kind::blank, false},      // narrow no-break space
    {"\xE2\x80\x8B", byte_kind::blank, false},      // zero-width space
    {"\xE2\x80\x93", byte_kind::separator, false},  // en dash
    {"\xE2\x80\x94", byte_kind::separator, false},  // em dash
    {"\xEF\xBB\xBF", byte_kind::blank, true},       // byte-order mark
};

// The longest of them, which a held start and a held separator fit.
constexpr std::size_t longest_sequence() {
  std::size_t longest = 0;
  for (const sequence& s : sequences) {
    longest = std::max(longest, s.bytes.size());
  }
  return longest;
}

// Each byte's kind; a lead byte is the first of a sequence. In an
// alphabet whose words hold letters beyond ASCII, the first byte of each
// of them, in either case, is a letter's too.
constexpr std::array<byte_kind, 256> make_kinds(const word_list& words) {
  std::array<byte_kind, 256> table{};
  for (int c = 0; c < 256; ++c) {
    table[static_cast<std::size_t>(c)] =
        is_ascii_letter(c)      ? byte_kind::letter
        : c == ' ' || c == '\t' ? byte_kind::blank
        : c == '-' || c == ','  ? byte_kind::separator
        : c == '\n'             ? byte_kind::line_end
                                : byte_kind::other;
  }
  for (const sequence& s : sequences) {
    table[static_cast<unsigned char>(s.bytes[0])] = byte_kind::lead;
  }
  for (std::size_t i = 0; i < words.letter_count; ++i) {
    const char32_t lower = words.letters[i];
    for (const char32_t c : {lower, simple_uppercase(lower),
                             lower == 0xDF ? char32_t{0x1E9E} : lower}) {
      char bytes[4] = {};
      put_code_point(c, bytes);
      table[static_cast<unsigned char>(bytes[0])] = byte_kind::letter;
    }
  }
  return table;
}

// Whether the fast path knows every sequence that may come inside a
// window, which it leaves to the word machine, and the byte each begins
// with.
constexpr bool sequences_known() {
  const auto known = [](std::string_view bytes) {
    return std::find(std::begin(window_sequences), std::end(window_sequences),
                     bytes) != std::end(window_sequences);
  };
  const auto lead_known = [](std::string_view bytes) {
    return (bytes[0] | sequence_lead_fold) == sequence_lead;
  };
  return std::all_of(std::begin(sequences), std::end(sequences),
                     [&known](const sequence& s) {
                       return s.only_at_start || known(s.bytes);
                     }) &&
         std::all_of(std::begin(window_sequences), std::end(window_sequences),
                     lead_known);
}
static_assert(sequences_known(), "the fast path stops at every sequence");

// Whether no letter begins as a blank or a dash does: each lead byte is
// one or the other.
constexpr bool leads_apart(const std::array<byte_kind, 256>& kinds) {
  return std::all_of(
      std::begin(sequences), std::end(sequences), [&kinds](const sequence& s) {
        return kinds[static_cast<unsigned char>(s.bytes[0])] == byte_kind::lead;
      });
}

// The letters of two bytes, by their first byte (C0 to DF): bit k set
// where the second byte is 80 + k. A letter is one whose lower case is
// one of the words' letters: that letter, and its capital where that is
// its other case.
constexpr std::array<std::uint64_t, 32> make_two_byte_letters(
    const word_list& words) {
  std::array<std::uint64_t, 32> table{};
  for (std::size_t i = 0; i < words.letter_count; ++i) {
    const char32_t lower = words.letters[i];
    for (const char32_t c : {lower, simple_uppercase(lower)}) {
      if (c >= 0x80 && c < 0x800 && simple_lowercase(c) == lower) {
        table[c >> 6] |= std::uint64_t{1} << (c & 0x3FU);
      }
    }
  }
  return table;
}

// The value of a hex digit of either case, or -1.
constexpr int hex_digit(char c) {
  return c >= '0' && c <= '9'   ? c - '0'
         : c >= 'A' && c <= 'F' ? c - 'A' + 10
         : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                : -1;
}

// The most bytes a code point takes in UTF-8, which is also what the
// shortest form that says one, "unicode" and a blank and a digit, far
// exceeds: the decoded text is never longer than what was typed.
constexpr std::size_t max_utf8_length = 4;
static_assert(max_utf8_length < sizeof "unicode 1" - 1);

// Writes the UTF-8 of a code point, at most 10FFFF and no surrogate, at
// `out` and returns the end.
char* put_utf8(std::uint32_t value, char* out) {
  const auto byte = [](std::uint32_t b) { return static_cast<char>(b); };
  if (value < 0x80) {
    *out++ = byte(value);
  } else if (value < 0x800) {
    *out++ = byte(0xC0 | (value >> 6));
    *out++ = byte(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    *out++ = byte(0xE0 | (value >> 12));
    *out++ = byte(0x80 | ((value >> 6) & 0x3F));
    *out++ = byte(0x80 | (value & 0x3F));
  } else {
    *out++ = byte(0xF0 | (value >> 18));
    *out++ = byte(0x80 | ((value >> 12) & 0x3F));
    *out++ = byte(0x80 | ((value >> 6) & 0x3F));
    *out++ = byte(0x80 | (value & 0x3F));
  }
  return out;
}

// Which of the sequences `bytes` begins with, or, where it holds only the
// start of one, `partial`; nullptr where it begins none.
const sequence* sequence_at(std::string_view bytes, bool at_start,
                            bool& partial) {
  partial = false;
  for (const sequence& s : sequences) {
    if (s.only_at_start && !at_start) {
      continue;
    }
    // memcmp rather than substr, whose range check would bring the C++
    // runtime's exceptions into an unoptimized build.
    const std::size_t n = std::min(bytes.size(), s.bytes.size());
    if (std::memcmp(bytes.data(), s.bytes.data(), n) == 0) {
      if (n == s.bytes.size()) {
        return &s;
      }
      partial = true;
    }
  }
  return nullptr;
}

}  // namespace

// The decoding of one block, or of the end of the stream. What lasts from
// one block to the next and is used at every byte is copied in at the
// start and back at the end, so that the stores of the output, which may
// alias anything, do not make it go through memory.
template <std::size_t alphabet_index>
class lenient_decoder {
 public:
  using after = lenient_state::after;
  using waiting = lenient_state::waiting;

  lenient_decoder(lenient_state& state, char* out, const char* begin)
      : state_(state),
        out_(out),
        begin_(begin),
        offset_(state.next_offset_),
        line_(state.line_),
        line_start_(state.line_start_),
        blank_count_(state.blank_count_),
        separator_length_(state.separator_length_),
        after_(state.after_),
        waiting_(state.waiting_),
        phrase_(state.phrase_) {}

  // Each byte or run of letters decides what becomes of the blanks or the
  // separator before it, and only those wait. The kinds are tested in the
  // order of how often they come: a switch over them ran slower. Inlined,
  // with what it calls, into the block's function, where the decoder is a
  // local whose members can stay in registers. Right after a word that
  // stood for its character the fast path takes over, as far as it goes.
  template <lenient_path path>
  [[gnu::always_inline]] void decode(const char* at, const char* end) {
    if (at == end) {
      // An empty block, whose pointer may be null: nothing to go on with.
      return;
    }
    if (waiting_ >= waiting::code_point) [[unlikely]] {
      at = take_hex(at, end);
    } else if (state_.partial_length_ != 0) {
      at = finish_partial(at, end);
    } else if (state_.word_length_ != 0) {
      at = finish_held_word(at, end);
    }
    while (at != end) {
      const byte_kind kind = kinds_[static_cast<unsigned char>(*at)];
      if (kind == byte_kind::letter) {
        at = take_word(at, end);
        if constexpr (path == lenient_path::fast) {
          at = take_window(at, end);
        }
        continue;
      }
      if (kind == byte_kind::lead) {
        at = take_sequence(at, end);
        continue;
      }
      const bool ok = kind == byte_kind::blank       ? take_blanks({at, 1})
                      : kind == byte_kind::separator ? take_separator({at, 1})
                                                     : take_other({at, 1});
      if (!ok) {
        return;
      }
      if (kind == byte_kind::line_end) {
        ++line_;
        line_start_ = offset_of(at) + 1;
      }
      ++at;
    }
  }

  // The end of the stream: a word or a sequence still held ends, a word
  // that waits for another stands alone, and what waited for a word is
  // kept.
  void finish() {
    if (state_.hex_length_ != 0 && !end_hex()) {
      return;
    }
    if (state_.word_length_ != 0 && !end_cut_word()) {
      return;
    }
    if (state_.partial_length_ != 0 && !take_partial_as_other()) {
      return;
    }
    if (end_waiting()) {
      keep_held();
    }
  }

  // Decodes a block and returns the output's length.
  template <lenient_path path>
  static std::size_t decode_block(lenient_state& state,
                                  std::span<const char> in, char* out) {
    lenient_decoder d{state, out, in.data()};
    d.decode<path>(in.data(), in.data() + in.size());
    return static_cast<std::size_t>(d.save(in.size()) - out);
  }

  // Ends the stream and returns the output's length.
  static std::size_t finish_stream(lenient_state& state, char* out) {
    lenient_decoder d{state, out, nullptr};
    d.finish();
    return static_cast<std::size_t>(d.save(0) - out);
  }

  // Puts back what lasts to the next block, which begins `consumed` bytes
  // on, and returns the end of the output.
  char* save(std::size_t consumed) {
    state_.next_offset_ = offset_ + consumed;
    state_.line_ = line_;
    state_.line_start_ = line_start_;
    state_.blank_count_ = blank_count_;
    state_.separator_length_ = separator_length_;
    state_.after_ = after_;
    state_.waiting_ = waiting_;
    state_.phrase_ = phrase_;
    return out_;
  }

 private:
  std::uint64_t offset_of(const char* at) const {
    return offset_ + static_cast<std::uint64_t>(at - begin_);
  }

  // Where nothing is held or waits, the fast path goes on from `at` as
  // far as it takes the input; where it takes nothing, the next
  // words are left to the word machine before it is tried again, twice
  // as many each time in a row.
  [[gnu::always_inline]] const char* take_window(const char* at,
                                                 const char* end) {
    if (static_cast<std::size_t>(end - at) < window_reach ||
        after_ != after::word || waiting_ != waiting::none || phrase_ != 0 ||
        blank_count_ != 0 || separator_length_ != 0) {
      return at;
    }
    if (words_before_window_ != 0) {
      --words_before_window_;
      return at;
    }
    const window_taken t = lenient_window<alphabet_index>::take(
        {at, out_, 0, nullptr}, end, typed_windows_);
    if (t.at == at) {
      words_before_window_ = words_after_empty_windows_;
      words_after_empty_windows_ =
          std::min(2 * words_after_empty_windows_, most_words_between_windows);
    } else {
      words_after_empty_windows_ = fewest_words_between_windows;
    }
    out_ = t.out;
    if (t.line_start != nullptr) {
      line_ += t.line_ends;
      line_start_ = offset_of(t.line_start);
    }
    return t.at;
  }

  void put(std::string_view bytes) {
    std::memcpy(out_, bytes.data(), bytes.size());
    out_ += bytes.size();
  }

  // What waited for a word is kept: no word follows it.
  void keep_held() {
    if (separator_length_ != 0) {
      put({state_.separator_, separator_length_});
      separator_length_ = 0;
    }
    if (blank_count_ != 0) {
      put({state_.blanks_, blank_count_});
      blank_count_ = 0;
    }
  }

  // What waited before a word that stands for something is a separator.
  void drop_held() {
    separator_length_ = 0;
    blank_count_ = 0;
  }

  void fault(std::string_view found, std::uint64_t word_offset,
             fault_kind kind) {
    unspell_fault f{};
    f.offset = word_offset;
    f.line = line_;
    f.column = word_offset - line_start_ + 1;
    f.found_length = std::min(found.size(), words.longest + 1);
    std::memcpy(f.found, found.data(), f.found_length);
    f.kind = kind;
    state_.fault = f;
  }

  // A run of letters that is no word: what waited before it is kept, as
  // the text before a fault is written whole. (What came after a case
  // word that waits goes with it: it is never held.)
  void fault_unknown(std::string_view found, std::uint64_t word_offset) {
    keep_held();
    fault(found, word_offset, fault_kind::unknown_word);
  }

  // The case word or the first word of a name that waits, as the fault;
  // what waited before it is kept.
  void fault_waiting(fault_kind kind) {
    keep_held();
    fault({state_.waiting_found_, state_.waiting_length_},
          state_.waiting_offset_, kind);
  }

  void emit(const typed_word& w, bool small) {
    if constexpr (words.longest_value == 1) {
      *out_++ = small ? w.small_value[0] : w.value[0];
    } else {
      for (const char c : w.value_in(small)) {
        *out_++ = c;
      }
    }
    after_ = after::word;
  }

  // What waited before the word waits on with it, until it is known
  // whether the word stands for something.
  void wait_for_next(waiting what, std::string_view found,
                     std::uint64_t word_offset) {
    waiting_ = what;
    state_.waiting_blanks_ = 0;
    std::memcpy(state_.waiting_found_, found.data(), found.size());
    state_.waiting_length_ = found.size();
    state_.waiting_offset_ = word_offset;
    after_ = after::word;
  }

  // What waits meets what is no word: a phrase read so far stands for what
  // it means; false, with the fault set, where it or a case word or the
  // word before hex cannot stand alone.
  bool end_waiting() {
    if (!end_phrases()) {
      return false;
    }
    if (waiting_ == waiting::none) {
      return true;
    }
    fault_waiting(waiting_ >= waiting::code_point ? fault_kind::hex_missing
                                                  : fault_kind::case_alone);
    return false;
  }

  // The phrase read so far meets what does not go on with it: it stands
  // for what it means, and the hyphen after it is a separator; false,
  // with the fault set, where it means nothing alone.
  bool end_phrase() {
    const typed_word& w = words.words[phrase_ - 1];
    phrase_ = 0;
    const std::string_view found(state_.phrase_found_, state_.phrase_length_);
    if (w.role == word_role::none && state_.second_ != 0 &&
        words.words[state_.first_ - 1].role != word_role::none) {
      return take_first_alone();
    }
    state_.second_ = 0;
    if (w.role == word_role::none) {
      keep_held();
      fault(found, state_.phrase_offset_, fault_kind::name_cut_short);
      return false;
    }
    if (!take_meaning(w, state_.phrase_small_, found, state_.phrase_offset_)) {
      return false;
    }
    if (state_.joiner_length_ != 0) {
      hold_separator({state_.joiner_, state_.joiner_length_});
      state_.joiner_length_ = 0;
    }
    return true;
  }

  // What waits until nothing can go on with it, such as a byte that is no
  // word: every phrase read so far ends.
  bool end_phrases() {
    while (phrase_ != 0) {
      if (!end_phrase()) {
        return false;
      }
    }
    return true;
  }

  // Two words of a phrase mean nothing, but the first alone does: it
  // stands alone, and the second is read again, with what followed it.
  bool take_first_alone() {
    const std::size_t second = state_.second_ - 1U;
    state_.second_ = 0;
    if (!take_meaning(words.words[state_.first_ - 1], state_.phrase_small_,
                      {state_.phrase_found_, state_.phrase_length_},
                      state_.phrase_offset_)) {
      return false;
    }
    if (state_.second_joiner_length_ != 0) {
      hold_separator({state_.second_joiner_, state_.second_joiner_length_});
    }
    const std::size_t joiner = state_.joiner_length_;
    const bool blanks = state_.phrase_blanks_;
    if (!take_word_of(words.words[second], second,
                      {state_.second_found_, state_.second_length_},
                      state_.second_offset_)) {
      return false;
    }
    if (phrase_ != 0) {
      state_.joiner_length_ = joiner;
      state_.phrase_blanks_ = blanks;
    } else if (joiner != 0) {
      hold_separator({state_.joiner_, joiner});
    }
    return true;
  }

  // The first word of a phrase, which waits for the next.
  void start_phrase(std::size_t place, std::string_view found,
                    std::uint64_t word_offset) {
    phrase_ = static_cast<std::uint16_t>(place + 1);
    state_.phrase_small_ = begins_small(found);
    std::memcpy(state_.phrase_found_, found.data(), found.size());
    state_.phrase_length_ = found.size();
    state_.phrase_offset_ = word_offset;
    state_.joiner_length_ = 0;
    state_.phrase_blanks_ = false;
    state_.second_ = 0;
    after_ = after::word;
  }

  // The next word, `found` of entry `word`, of the phrase read so far
  // makes a longer one, `place`, which waits in turn or, where none goes
  // on from it, ends.
  bool go_on_with_phrase(std::size_t place, std::size_t word,
                         std::string_view found, std::uint64_t word_offset) {
    if (state_.second_ == 0) {
      // The second word: kept, in case the first must stand alone.
      state_.first_ = phrase_;
      state_.second_ = static_cast<std::uint16_t>(word + 1);
      std::memcpy(state_.second_found_, found.data(), found.size());
      state_.second_length_ = found.size();
      state_.second_offset_ = word_offset;
      std::memcpy(state_.second_joiner_, state_.joiner_, state_.joiner_length_);
      state_.second_joiner_length_ = state_.joiner_length_;
    } else {
      state_.second_ = 0;
    }
    phrase_ = static_cast<std::uint16_t>(place + 1);
    state_.joiner_length_ = 0;
    state_.phrase_blanks_ = false;
    after_ = after::word;
    return words.words[place].goes_on() || end_phrase();
  }

  // A word or phrase that means something, `small` where its first letter
  // is: its letter after a case word, its character, or what waits for
  // the next word; false, with the fault set, where a case word waits for
  // a letter's word and it is none.
  bool take_meaning(const typed_word& w, bool small, std::string_view found,
                    std::uint64_t word_offset) {
    if (waiting_ == waiting::capital || waiting_ == waiting::small) {
      if (w.role != word_role::letter) {
        fault_waiting(fault_kind::case_alone);
        return false;
      }
      drop_held();
      emit(w, waiting_ == waiting::small);
      waiting_ = waiting::none;
      return true;
    }
    if (w.role <= word_role::character) {
      drop_held();
      emit(w, small);
      return true;
    }
    wait_for_next(waiting_after(w.role), found, word_offset);
    return true;
  }

  // Ends the word `found`; false, with the fault set, where it decodes to
  // nothing.
  [[gnu::always_inline]] bool end_word(std::string_view found,
                                       std::uint64_t word_offset) {
    const int place = find_word(found);
    while (phrase_ != 0) [[unlikely]] {
        const int next =
            place < 0
                ? -1
                : words.step(phrase_ - 1U, static_cast<std::size_t>(place));
        if (next >= 0) {
          return go_on_with_phrase(static_cast<std::size_t>(next),
                                   static_cast<std::size_t>(place), found,
                                   word_offset);
        }
        if (!end_phrase()) {
          return false;
        }
      }
    if (place < 0) {
      fault_unknown(found, word_offset);
      return false;
    }
    const typed_word& w = words.words[place];
    if (waiting_ == waiting::none && w.stands_alone) [[likely]] {
      drop_held();
      emit(w, begins_small(found));
      return true;
    }
    return take_word_of(w, static_cast<std::size_t>(place), found, word_offset);
  }

  // A word that begins a phrase, means nothing alone, or waits for what
  // follows.
  bool take_word_of(const typed_word& w, std::size_t place,
                    std::string_view found, std::uint64_t word_offset) {
    if (w.goes_on()) {
      if (waiting_ != waiting::none && !w.leads_to_letter) {
        fault_waiting(fault_kind::case_alone);
        return false;
      }
      start_phrase(place, found, word_offset);
      return true;
    }
    if (w.role == word_role::none) {
      fault_unknown(found, word_offset);
      return false;
    }
    return take_meaning(w, begins_small(found), found, word_offset);
  }

  // What a word that means nothing alone waits for.
  static waiting waiting_after(word_role role) {
    switch (role) {
      case word_role::capital:
        return waiting::capital;
      case word_role::small:
        return waiting::small;
      case word_role::code_point:
        return waiting::code_point;
      case word_role::byte_value:
        return waiting::byte;
      case word_role::none:
      case word_role::letter:
      case word_role::character:
        break;
    }
    return waiting::none;
  }

  // The entry of the word `found`, or -1. Where every word is of ASCII,
  // its key is made as it is read.
  static int find_word(std::string_view found) {
    if constexpr (wide) {
      return find_typed_word(found, words);
    } else {
      if (found.size() > words.longest) {
        return -1;
      }
      word_key<key_parts> key{};
      for (std::size_t i = 0; i < found.size(); ++i) {
        // OR 0x20 lowers a letter and leaves the hyphen as it is.
        key.part[i / 8] |=
            std::uint64_t{static_cast<unsigned char>(found[i]) | 0x20U}
            << (8 * (i % 8));
      }
      const std::size_t b =
          std::size_t{static_cast<unsigned char>(found[0]) & 31U} * 64 +
          found.size();
      for (std::size_t i = words.bucket_start[b]; i < words.bucket_start[b + 1];
           ++i) {
        if (words.keys[i] == key) {
          return words.key_words[i];
        }
      }
      return -1;
    }
  }

  // A run longer than any word: a phrase read so far before it stands
  // alone or is a fault, and the run is a fault.
  void fault_too_long(std::string_view found, std::uint64_t word_offset) {
    if (!end_phrases()) {
      return;
    }
    fault_unknown(found, word_offset);
  }

  // The length of the letter beyond ASCII at `at`, or 0 where it is none;
  // 0 with `cut` set where the block ends inside a sequence that may
  // still be one.
  static std::size_t letter_length(const char* at, const char* end, bool& cut) {
    const auto lead = static_cast<unsigned char>(at[0]);
    if (kinds_[lead] != byte_kind::letter) {
      return 0;
    }
    const std::size_t n = utf8_length(lead);
    const std::size_t have = std::min(n, static_cast<std::size_t>(end - at));
    for (std::size_t i = 1; i < have; ++i) {
      if ((static_cast<unsigned char>(at[i]) & 0xC0U) != 0x80) {
        return 0;
      }
    }
    if (have < n) {
      cut = true;
      return 0;
    }
    if (n == 2) {
      return ((two_byte_letters[lead - 0xC0U] >>
               (static_cast<unsigned char>(at[1]) & 0x3FU)) &
              1U) != 0
                 ? 2
                 : 0;
    }
    const char32_t c = code_point_at(at, n);
    // Not the longer form of a shorter sequence, nor a surrogate.
    const bool shortest = n == 3 ? c >= 0x800 && (c < 0xD800 || c > 0xDFFF)
                                 : c >= 0x10000 && c <= 0x10FFFF;
    return shortest && words.holds_letter(simple_lowercase(c)) ? n : 0;
  }

  // Moves `at` past the letters that start there.
  static void letters_from(const char*& at, const char* end, bool& cut) {
    if constexpr (wide) {
      while (at != end) {
        const auto c = static_cast<unsigned char>(*at);
        std::size_t n = is_ascii_letter(c) ? 1 : 0;
        if (c >= 0x80) {
          n = letter_length(at, end, cut);
        }
        if (n == 0) {
          return;
        }
        at += n;
      }
    } else {
      while (at != end && is_ascii_letter(static_cast<unsigned char>(*at))) {
        ++at;
      }
    }
  }

  // The end of the run of letters that starts at `at`: a hyphen after the
  // lone letter of X-ray (see hyphen_letter()) and the letters after it
  // belong to it. `cut` is set where the block ends inside a sequence
  // after the run that may be a letter's.
  static const char* word_end_of(const char* at, const char* end, bool& cut) {
    const char* word_end = at;
    letters_from(word_end, end, cut);
    if (word_end == at + 1 && fold(*at) == words.hyphen_letter &&
        word_end != end && *word_end == '-') {
      ++word_end;
      letters_from(word_end, end, cut);
    }
    return word_end;
  }

  // Holds the bytes from `at` to the block's end, a run of letters and the
  // start of a letter's sequence after it, for the next block.
  void hold_word(const char* at, std::size_t length,
                 std::uint64_t word_offset) {
    std::memcpy(state_.word_, at, length);
    state_.word_length_ = length;
    state_.word_offset_ = word_offset;
  }

  // A run of letters; returns where the rest of the block starts, or its
  // end after a fault or where the block ends inside the run, which is
  // then held.
  [[gnu::always_inline]] const char* take_word(const char* at,
                                               const char* end) {
    bool cut = false;
    const char* word_end = word_end_of(at, end, cut);
    const auto length = static_cast<std::size_t>(word_end - at);
    if (length > words.longest) {
      fault_too_long({at, length}, offset_of(at));
      return end;
    }
    if (word_end == end || cut) {
      // It may go on in the next block.
      if (after_ == after::long_blanks) {
        after_ = after::other;
      }
      hold_word(at, static_cast<std::size_t>(end - at), offset_of(at));
      return end;
    }
    if (length == 0) {
      // The first byte of a sequence that is no letter.
      return take_other({at, 1}) ? at + 1 : end;
    }
    if (after_ == after::long_blanks) {
      after_ = after::other;
    }
    if (!end_word({at, length}, offset_of(at))) {
      return end;
    }
    return waiting_ >= waiting::code_point ? take_hex(word_end, end) : word_end;
  }

  // Ends the run of the first `length` of the `held` bytes, and takes the
  // rest, the start of a sequence that is no letter, as other bytes;
  // false, with the fault set, where they decode to nothing.
  bool end_run(std::string_view held, std::size_t length) {
    if (length != 0 && !end_word({held.data(), length}, state_.word_offset_)) {
      return false;
    }
    if (length == held.size()) {
      return true;
    }
    if (waiting_ >= waiting::code_point) {
      // No blank before the hex.
      end_waiting();
      return false;
    }
    return take_other({held.data() + length, held.size() - length});
  }

  // The stream ends inside a run of letters: a sequence cut short after
  // it is no letter.
  bool end_cut_word() {
    const std::size_t have = state_.word_length_;
    state_.word_length_ = 0;
    bool cut = false;
    const char* run_end = word_end_of(state_.word_, state_.word_ + have, cut);
    return end_run({state_.word_, have},
                   static_cast<std::size_t>(run_end - state_.word_));
  }

  // Goes on with a word that the last block ended inside, with as much of
  // this block as can decide it; returns where the rest of the block
  // starts, or its end after a fault or where the word is held again.
  const char* finish_held_word(const char* at, const char* end) {
    char joined[sizeof lenient_state::word_ + max_typed_word + 4];
    const std::size_t have = state_.word_length_;
    const std::size_t taken =
        std::min(sizeof joined - have, static_cast<std::size_t>(end - at));
    std::memcpy(joined, state_.word_, have);
    std::memcpy(joined + have, at, taken);
    bool cut = false;
    const char* run_end = word_end_of(joined, joined + have + taken, cut);
    const auto length = static_cast<std::size_t>(run_end - joined);
    if (length > words.longest) {
      fault_too_long({joined, length}, state_.word_offset_);
      return end;
    }
    if (run_end == joined + have + taken || cut) {
      // Still inside the word: the whole block was taken.
      hold_word(joined, have + taken, state_.word_offset_);
      return end;
    }
    state_.word_length_ = 0;
    if (!end_run({joined, std::max(have, length)}, length)) {
      return end;
    }
    at += length > have ? length - have : 0;
    return waiting_ >= waiting::code_point ? take_hex(at, end) : at;
  }

  // After unicode or byte: blanks, then the hex, which ends at the first
  // byte that is no ASCII letter or digit. Returns where the rest of the
  // block starts once the hex is read, or the block's end, with the hex
  // or the start of a blank held, or after a fault.
  [[gnu::noinline, gnu::cold]] const char* take_hex(const char* at,
                                                    const char* end) {
    if (state_.partial_length_ != 0) {
      at = finish_hex_partial(at, end);
    }
    while (at != end) {
      const char c = *at;
      if (is_ascii_letter(static_cast<unsigned char>(c)) ||
          (c >= '0' && c <= '9')) {
        if (!add_hex(c, offset_of(at))) {
          return end;
        }
        ++at;
      } else if (state_.hex_length_ != 0) {
        return end_hex() ? at : end;
      } else if (c == ' ' || c == '\t') {
        ++at;
      } else {
        at = take_hex_sequence(at, end);
      }
    }
    return end;
  }

  // A letter or a digit of the hex; false, with the fault set, where the
  // hex stands right after its word or is longer than it can be.
  bool add_hex(char c, std::uint64_t offset) {
    if (state_.hex_length_ == 0) {
      state_.hex_offset_ = offset;
      if (offset == state_.waiting_offset_ + state_.waiting_length_) {
        return end_waiting();  // no blank between the word and the hex
      }
    }
    state_.hex_[state_.hex_length_++] = c;
    const bool code_point = waiting_ == waiting::code_point;
    if (state_.hex_length_ <=
        (code_point ? max_code_point_digits : max_byte_digits)) {
      return true;
    }
    keep_held();
    fault({state_.hex_, state_.hex_length_}, state_.hex_offset_,
          code_point ? fault_kind::not_a_code_point : fault_kind::not_a_byte);
    return false;
  }

  // Any other byte while the hex is awaited: the start of a blank of more
  // than one byte, passed over or held, or else a fault.
  const char* take_hex_sequence(const char* at, const char* end) {
    bool partial = false;
    const sequence* s =
        kinds_[static_cast<unsigned char>(*at)] == byte_kind::lead
            ? sequence_at({at, static_cast<std::size_t>(end - at)}, false,
                          partial)
            : nullptr;
    if (s == nullptr && partial) {
      std::memcpy(state_.partial_, at, static_cast<std::size_t>(end - at));
      state_.partial_length_ = static_cast<std::size_t>(end - at);
      return end;
    }
    if (s == nullptr || s->kind != byte_kind::blank) {
      end_waiting();
      return end;
    }
    return at + s->bytes.size();
  }

  // The sequence that the bytes held from the last block and the first of
  // this one make, or none; where they are still only the start of one,
  // this block's bytes are held too and `held` is set.
  const sequence* complete_partial(const char* at, const char* end,
                                   bool at_start, bool& held) {
    char joined[longest_sequence()];
    const std::size_t have = state_.partial_length_;
    const std::size_t taken =
        std::min(sizeof joined - have, static_cast<std::size_t>(end - at));
    std::memcpy(joined, state_.partial_, have);
    std::memcpy(joined + have, at, taken);
    bool partial = false;
    held = false;
    const sequence* s = sequence_at({joined, have + taken}, at_start, partial);
    if (s == nullptr && partial) {
      std::memcpy(state_.partial_ + have, at, taken);
      state_.partial_length_ += taken;
      held = true;
      return nullptr;
    }
    return s;
  }

  // Goes on with the start of a blank held while the hex is awaited.
  const char* finish_hex_partial(const char* at, const char* end) {
    const std::size_t have = state_.partial_length_;
    bool held = false;
    const sequence* s = complete_partial(at, end, false, held);
    if (held) {
      return end;
    }
    state_.partial_length_ = 0;
    if (s == nullptr || s->kind != byte_kind::blank) {
      end_waiting();
      return end;
    }
    return at + (s->bytes.size() - have);
  }

  // The hex read: its bytes are written, or false, with the fault set,
  // where it is no code point or no byte.
  bool end_hex() {
    const std::string_view hex(state_.hex_, state_.hex_length_);
    state_.hex_length_ = 0;
    const bool code_point = waiting_ == waiting::code_point;
    std::uint32_t value = 0;
    for (const char c : hex) {
      const int digit = hex_digit(c);
      if (digit < 0) {
        value = UINT32_MAX;
        break;
      }
      value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (code_point ? value > 0x10FFFF || surrogate : value > 0xFF) {
      keep_held();
      fault(hex, state_.hex_offset_,
            code_point ? fault_kind::not_a_code_point : fault_kind::not_a_byte);
      return false;
    }
    waiting_ = waiting::none;
    drop_held();
    after_ = after::word;
    if (code_point) {
      out_ = put_utf8(value, out_);
    } else {
      *out_++ = static_cast<char>(value);
    }
    return true;
  }

  // A byte that may begin a blank or a dash of more than one byte; returns
  // where the rest of the block starts, or its end after a fault or where
  // the block ends inside the sequence, which is then held.
  const char* take_sequence(const char* at, const char* end) {
    const std::string_view rest(at, static_cast<std::size_t>(end - at));
    bool partial = false;
    const sequence* s = sequence_at(rest, offset_of(at) == 0, partial);
    if (s == nullptr && partial) {
      std::memcpy(state_.partial_, at, rest.size());
      state_.partial_length_ = rest.size();
      return end;
    }
    const std::string_view bytes =
        s == nullptr ? std::string_view(at, 1) : s->bytes;
    if (!take_of_kind(s == nullptr ? byte_kind::other : s->kind, bytes)) {
      return end;
    }
    return at + bytes.size();
  }

  // Goes on with a sequence that the last block ended inside.
  const char* finish_partial(const char* at, const char* end) {
    const std::size_t have = state_.partial_length_;
    bool held = false;
    const sequence* s = complete_partial(at, end, offset_ == have, held);
    if (held) {
      return end;
    }
    if (s == nullptr) {
      // No such sequence: the held bytes are bytes like any other.
      return take_partial_as_other() ? at : end;
    }
    state_.partial_length_ = 0;
    return take_of_kind(s->kind, s->bytes) ? at + (s->bytes.size() - have)
                                           : end;
  }

  bool take_partial_as_other() {
    const std::size_t have = state_.partial_length_;
    state_.partial_length_ = 0;
    return take_other({state_.partial_, have});
  }

  bool take_of_kind(byte_kind kind, std::string_view bytes) {
    return kind == byte_kind::blank       ? take_blanks(bytes)
           : kind == byte_kind::separator ? take_separator(bytes)
                                          : take_other(bytes);
  }

  // A blank: dropped after a word or between the words of a name, kept in
  // a long run, and otherwise held to see whether a word follows.
  bool take_blanks(std::string_view bytes) {
    if (phrase_ != 0) {
      // Between a phrase's words; after its hyphen, the phrase ends.
      if (state_.joiner_length_ == 0) {
        state_.phrase_blanks_ = true;
        return true;
      }
      if (!end_phrases()) {
        return false;
      }
    }
    if (after_ == after::word) {
      return true;
    }
    if (after_ == after::long_blanks) {
      put(bytes);
      return true;
    }
    if (waiting_ != waiting::none) {
      return count_blanks_after_case(bytes);
    }
    if (blank_count_ + bytes.size() > max_held_blanks) {
      // Too long a run to wait: it stays, whatever follows.
      keep_held();
      put(bytes);
      after_ = after::long_blanks;
      return true;
    }
    std::memcpy(state_.blanks_ + blank_count_, bytes.data(), bytes.size());
    blank_count_ += bytes.size();
    return true;
  }

  // Blanks after the separator after a case word that waits: they go with
  // it, unless there are too many to wait for its letter's word.
  bool count_blanks_after_case(std::string_view bytes) {
    if (state_.waiting_blanks_ + bytes.size() > max_held_blanks) {
      fault_waiting(fault_kind::case_alone);
      return false;
    }
    state_.waiting_blanks_ += bytes.size();
    return true;
  }

  // A comma or a hyphen: right after a phrase's word, a hyphen may join
  // it to the next (see hyphen_joins); after a word it waits to see whether a
  // word follows (after a case word, it goes with it); any other is kept.
  bool take_separator(std::string_view bytes) {
    if (phrase_ != 0) {
      if (hyphen_joins && state_.joiner_length_ == 0 &&
          !state_.phrase_blanks_ && bytes != ",") {
        std::memcpy(state_.joiner_, bytes.data(), bytes.size());
        state_.joiner_length_ = bytes.size();
        return true;
      }
      if (!end_phrases()) {
        return false;
      }
    }
    if (after_ != after::word) {
      return take_other(bytes);
    }
    hold_separator(bytes);
    return true;
  }

  // A separator right after a word: it goes with a case word that waits,
  // or else waits itself to see whether a word follows.
  void hold_separator(std::string_view bytes) {
    after_ = after::separator;
    if (waiting_ == waiting::none) {
      std::memcpy(state_.separator_, bytes.data(), bytes.size());
      separator_length_ = bytes.size();
    }
  }

  // Any other byte is kept, and so is what waited before it; a word that
  // waited stands alone, or is a fault.
  bool take_other(std::string_view bytes) {
    if (!end_waiting()) {
      return false;
    }
    keep_held();
    put(bytes);
    after_ = after::other;
    return true;
  }

  static_assert(sizeof lenient_state::partial_ + 1 == longest_sequence() &&
                    sizeof lenient_state::separator_ == longest_sequence(),
                "a sequence's start and a separator fit where they are held");
  static_assert(sizeof lenient_state::hex_ > max_code_point_digits &&
                    max_code_point_digits >= max_byte_digits &&
                    sizeof lenient_state::hex_ <= sizeof unspell_fault::found,
                "the hex held shows one digit too many, and fits a fault");
  // What a block writes beyond a byte for each of its bytes is what waited
  // from earlier blocks: blanks and a separator, and at most four bytes
  // for a word or hex held over (a letter, a partial sequence copied, a
  // code point's UTF-8).
  static_assert(max_held_blanks + sizeof lenient_state::separator_ +
                        std::max({max_value_length,
                                  sizeof lenient_state::partial_,
                                  max_utf8_length}) <=
                    lenient_capacity(0),
                "what waited fits the room for it");

  // The alphabet's words: a constant, so that their tables' addresses are
  // too.
  static constexpr const auto& words = alphabet_words<alphabet_index>;
  static constexpr std::size_t key_parts = std::size(words.keys[0].part);
  static_assert(words_fit(words), "the words fit the lookup");
  static_assert(words.longest + 1 <= max_found_length &&
                    words.longest <= sizeof lenient_state::phrase_found_,
                "a fault shows one letter more than the longest word");
  // Whether a hyphen may join a phrase's words: in every alphabet but
  // ICAO's, whose typed text reads as it always has.
  static constexpr bool hyphen_joins =
      alphabets::all[alphabet_index] != &alphabets::icao;
  // Whether the words hold letters beyond ASCII, which runs then take.
  static constexpr bool wide = words.letter_count != 0;
  static constexpr std::array<byte_kind, 256> kinds_ = make_kinds(words);
  static_assert(leads_apart(kinds_), "no letter begins as a blank does");
  static constexpr std::array<std::uint64_t, 32> two_byte_letters =
      make_two_byte_letters(words);

  static constexpr unsigned fewest_words_between_windows = 1;
  static constexpr unsigned most_words_between_windows = 256;

  lenient_state& state_;
  char* out_;
  const char* begin_;
  std::uint64_t offset_;  // of the block's first byte
  std::uint64_t line_;
  std::uint64_t line_start_;
  std::size_t blank_count_;
  std::size_t separator_length_;
  after after_;
  waiting waiting_;
  std::uint16_t phrase_;
  unsigned words_before_window_ = 0;
  unsigned words_after_empty_windows_ = fewest_words_between_windows;
  unsigned typed_windows_ = 0;
};

lenient_state::lenient_state(const alphabet& alphabet) {
  while (alphabets::all[alphabet_] != &alphabet) {
    if (++alphabet_ == std::size(alphabets::all)) {
      static_cast<void>(std::fprintf(
          stderr, "lenient_state: the alphabet \"%.*s\" has no tables\n",
          static_cast<int>(alphabet.id.size()), alphabet.id.data()));
      std::abort();
    }
  }
}

namespace {

// Decodes a block, or without one ends the stream, with the tables of the
// state's alphabet.
template <lenient_path path, std::size_t... index>
std::size_t decode_in(lenient_state& state, const std::span<const char>* in,
                      char* out, std::index_sequence<index...> /*alphabets*/) {
  std::size_t length = 0;
  static_cast<void>(
      ((&state.alphabet_used() == alphabets::all[index] &&
        (length = in == nullptr
                      ? lenient_decoder<index>::finish_stream(state, out)
                      : lenient_decoder<index>::template decode_block<path>(
                            state, *in, out),
         true)) ||
       ...));
  return length;
}

constexpr auto every_alphabet =
    std::make_index_sequence<std::size(alphabets::all)>();

}  // namespace

std::size_t unspell_lenient_block(std::span<const char> in, std::span<char> out,
                                  lenient_state& state) {
  check_output("unspell_lenient_block", out.size(),
               lenient_capacity(in.size()));
  if (state.fault) {
    return 0;
  }
  return decode_in<lenient_path::fast>(state, &in, out.data(), every_alphabet);
}

std::size_t unspell_lenient_block_by(std::span<const char> in,
                                     std::span<char> out, lenient_state& state,
                                     lenient_path path) {
  check_output("unspell_lenient_block_by", out.size(),
               lenient_capacity(in.size()));
  if (state.fault) {
    return 0;
  }
  return path == lenient_path::fast
             ? decode_in<lenient_path::fast>(state, &in, out.data(),
                                             every_alphabet)
             : decode_in<lenient_path::word_machine>(state, &in, out.data(),
                                                     every_alphabet);
}

std::size_t unspell_lenient_finish(lenient_state& state, std::span<char> out) {
  check_output("unspell_lenient_finish", out.size(), lenient_capacity(0));
  if (state.fault) {
    return 0;
  }
  return decode_in<lenient_path::fast>(state, nullptr, out.data(),
                                       every_alphabet);
}

}  // namespace radiospell
