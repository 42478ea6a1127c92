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

// Each byte's kind; a lead byte is the first of a sequence.
constexpr std::array<byte_kind, 256> make_kinds() {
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
  return table;
}

constexpr std::array<byte_kind, 256> kinds = make_kinds();

bool is_letter(char c) {
  return kinds[static_cast<unsigned char>(c)] == byte_kind::letter;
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

// The end of the run of letters that starts at `at`: a hyphen after the
// lone letter of X-ray (see hyphen_letter()) and the letters after it
// belong to it.
[[gnu::always_inline]] inline const char* word_end_of(const char* at,
                                                      const char* end,
                                                      char x_ray_letter) {
  const char* word_end = at + 1;
  while (word_end != end && is_letter(*word_end)) {
    ++word_end;
  }
  if (word_end == at + 1 && fold(*at) == x_ray_letter && word_end != end &&
      *word_end == '-') {
    ++word_end;
    while (word_end != end && is_letter(*word_end)) {
      ++word_end;
    }
  }
  return word_end;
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
        waiting_(state.waiting_) {}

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
      const byte_kind kind = kinds[static_cast<unsigned char>(*at)];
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
    const std::size_t length = state_.word_length_;
    state_.word_length_ = 0;
    if (length != 0 && !end_word({state_.word_, length}, state_.word_offset_)) {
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
    return out_;
  }

 private:
  std::uint64_t offset_of(const char* at) const {
    return offset_ + static_cast<std::uint64_t>(at - begin_);
  }

  // Where nothing is held or waits, the fast path goes on from `at` as
  // far as it takes the input. It is not tried where a byte of 0x80 or
  // more comes soon, as in binary data; where it takes nothing, the next
  // words are left to the word machine before it is tried again, twice
  // as many each time in a row.
  [[gnu::always_inline]] const char* take_window(const char* at,
                                                 const char* end) {
    if (static_cast<std::size_t>(end - at) < window_reach ||
        after_ != after::word || waiting_ != waiting::none ||
        blank_count_ != 0 || separator_length_ != 0) {
      return at;
    }
    if (words_before_window_ != 0) {
      --words_before_window_;
      return at;
    }
    if (high_bytes_soon(at)) {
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
    f.found_length = std::min(found.size(), max_typed_word + 1);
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

  void emit(char c) {
    *out_++ = c;
    after_ = after::word;
  }

  [[nodiscard]] const typed_word* waiting_word() const {
    return words.words.begin() + state_.waiting_place_;
  }

  // What waited before the word waits on with it, until it is known
  // whether the word stands for something.
  void wait_for_next(waiting what, const typed_word* w, std::string_view found,
                     std::uint64_t word_offset) {
    waiting_ = what;
    state_.waiting_blanks_ = 0;
    state_.waiting_place_ = static_cast<unsigned char>(w - words.words.begin());
    std::memcpy(state_.waiting_found_, found.data(), found.size());
    state_.waiting_length_ = found.size();
    state_.waiting_offset_ = word_offset;
    after_ = after::word;
  }

  // The waiting word meets what is no word: a name's first word that is a
  // name alone (at) stands for its character; false, with the fault set,
  // where it cannot stand alone.
  bool end_waiting() {
    if (waiting_ == waiting::none) {
      return true;
    }
    const typed_word* first = waiting_word();
    if (waiting_ == waiting::name && first->role == word_role::character) {
      waiting_ = waiting::none;
      drop_held();
      emit(first->stands_for);
      return true;
    }
    fault_waiting(waiting_ == waiting::name         ? fault_kind::name_cut_short
                  : waiting_ >= waiting::code_point ? fault_kind::hex_missing
                                                    : fault_kind::case_alone);
    return false;
  }

  // Ends the word `found`; false, with the fault set, where it decodes to
  // nothing.
  [[gnu::always_inline]] bool end_word(std::string_view found,
                                       std::uint64_t word_offset) {
    if (waiting_ == waiting::name) {
      const char named = second_word_of(*waiting_word(), found, words);
      if (named != 0) {
        waiting_ = waiting::none;
        drop_held();
        emit(named);
        return true;
      }
      if (!end_waiting()) {
        return false;
      }
    }
    const typed_word* w = find_typed_word(found, words);
    if (w == nullptr) {
      return take_case_second_word(found, word_offset);
    }
    if (waiting_ == waiting::none && w->role <= word_role::character &&
        !w->begins_name) [[likely]] {
      drop_held();
      emit(typed_word_value(*w, found[0]));
      return true;
    }
    if (waiting_ != waiting::none) {
      if (w->role != word_role::letter) {
        fault_waiting(fault_kind::case_alone);
        return false;
      }
      drop_held();
      emit(typed_word_value(*w, found[0],
                            waiting_ == waiting::capital ? word_role::capital
                                                         : word_role::small));
      waiting_ = waiting::none;
      return true;
    }
    // A word that means nothing alone, or that may begin a name.
    wait_for_next(waiting_after(*w), w, found, word_offset);
    return true;
  }

  // A run of letters that is no word: "case" after upper or lower, with
  // nothing but blanks between, or else a fault.
  bool take_case_second_word(std::string_view found,
                             std::uint64_t word_offset) {
    if ((waiting_ == waiting::capital || waiting_ == waiting::small) &&
        after_ == after::word &&
        same_word(found, waiting_word()->case_second)) {
      // "upper case" waits on as a case word that takes no "case".
      state_.waiting_place_ =
          whole_case_word_place(waiting_word()->role, words.words);
      return true;
    }
    fault_unknown(found, word_offset);
    return false;
  }

  // What a word that means nothing alone, or begins a name, waits for.
  static waiting waiting_after(const typed_word& w) {
    if (w.begins_name) {
      return waiting::name;
    }
    switch (w.role) {
      case word_role::capital:
        return waiting::capital;
      case word_role::small:
        return waiting::small;
      case word_role::code_point:
        return waiting::code_point;
      case word_role::byte_value:
        return waiting::byte;
      case word_role::letter:
      case word_role::character:
      case word_role::name_start:
        break;
    }
    return waiting::name;
  }

  // A run longer than any word: a name's first word before it stands
  // alone or is a fault, and the run is a fault.
  void fault_too_long(std::string_view found, std::uint64_t word_offset) {
    if (waiting_ == waiting::name && !end_waiting()) {
      return;
    }
    fault_unknown(found, word_offset);
  }

  // A run of letters; returns where the rest of the block starts, or its
  // end after a fault or where the block ends inside the run, which is
  // then held.
  [[gnu::always_inline]] const char* take_word(const char* at,
                                               const char* end) {
    const char* word_end = word_end_of(at, end, words.hyphen_letter);
    const auto length = static_cast<std::size_t>(word_end - at);
    if (length > max_typed_word) {
      fault_too_long({at, length}, offset_of(at));
      return end;
    }
    if (after_ == after::long_blanks) {
      after_ = after::other;
    }
    if (word_end == end) {
      // It may go on in the next block.
      std::memcpy(state_.word_, at, length);
      state_.word_length_ = length;
      state_.word_offset_ = offset_of(at);
      return end;
    }
    if (!end_word({at, length}, offset_of(at))) {
      return end;
    }
    return waiting_ >= waiting::code_point ? take_hex(word_end, end) : word_end;
  }

  // Goes on with a word that the last block ended inside, a byte at a time;
  // returns where the rest of the block starts, or its end after a fault.
  [[gnu::always_inline]] const char* finish_held_word(const char* at,
                                                      const char* end) {
    for (; at != end; ++at) {
      const char c = *at;
      const bool x_hyphen = c == '-' && state_.word_length_ == 1 &&
                            fold(state_.word_[0]) == words.hyphen_letter;
      if (!is_letter(c) && !x_hyphen) {
        const std::size_t length = state_.word_length_;
        state_.word_length_ = 0;
        if (!end_word({state_.word_, length}, state_.word_offset_)) {
          return end;
        }
        return waiting_ >= waiting::code_point ? take_hex(at, end) : at;
      }
      if (state_.word_length_ == max_typed_word) {
        char found[max_typed_word + 1];
        std::memcpy(found, state_.word_, max_typed_word);
        found[max_typed_word] = c;
        fault_too_long({found, sizeof found}, state_.word_offset_);
        return end;
      }
      state_.word_[state_.word_length_++] = c;
    }
    return at;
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
      if (is_letter(c) || (c >= '0' && c <= '9')) {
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
        kinds[static_cast<unsigned char>(*at)] == byte_kind::lead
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
    if (waiting_ == waiting::name || after_ == after::word) {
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

  // A comma or a hyphen: after a word it waits to see whether a word
  // follows (after a case word, it goes with it); any other is kept.
  bool take_separator(std::string_view bytes) {
    if (waiting_ == waiting::name && !end_waiting()) {
      return false;
    }
    if (after_ != after::word) {
      return take_other(bytes);
    }
    if (waiting_ != waiting::none) {
      after_ = after::separator;
      return true;
    }
    std::memcpy(state_.separator_, bytes.data(), bytes.size());
    separator_length_ = bytes.size();
    after_ = after::separator;
    return true;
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
                        std::max({std::size_t{1},
                                  sizeof lenient_state::partial_,
                                  max_utf8_length}) <=
                    lenient_capacity(0),
                "what waited fits the room for it");

  // The alphabet's words: a constant, so that their tables' addresses are
  // too.
  static constexpr const word_tables& words = alphabet_words<alphabet_index>;
  static_assert(words_fit(words.words), "the words fit the lookup");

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
