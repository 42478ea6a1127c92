#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "output_check.hpp"
#include "radiospell/unspell.hpp"
#include "typed_words.hpp"

namespace radiospell {
namespace {

enum class byte_kind : unsigned char { other, letter, blank, hyphen, line_end };

constexpr std::array<byte_kind, 256> make_kinds() {
  std::array<byte_kind, 256> table{};
  for (int c = 0; c < 256; ++c) {
    table[static_cast<std::size_t>(c)] = is_ascii_letter(c) ? byte_kind::letter
                                         : c == ' ' || c == '\t'
                                             ? byte_kind::blank
                                         : c == '-'  ? byte_kind::hyphen
                                         : c == '\n' ? byte_kind::line_end
                                                     : byte_kind::other;
  }
  return table;
}

constexpr std::array<byte_kind, 256> kinds = make_kinds();

bool is_letter(char c) {
  return kinds[static_cast<unsigned char>(c)] == byte_kind::letter;
}

// The end of the run of letters that starts at `at`: a hyphen after a lone
// x and the letters after it belong to it, for X-ray.
const char* word_end_of(const char* at, const char* end) {
  const char* word_end = at + 1;
  while (word_end != end && is_letter(*word_end)) {
    ++word_end;
  }
  if (word_end == at + 1 && fold(*at) == 'x' && word_end != end &&
      *word_end == '-') {
    ++word_end;
    while (word_end != end && is_letter(*word_end)) {
      ++word_end;
    }
  }
  return word_end;
}

}  // namespace

// The decoding of one block, or of the end of the stream. What lasts from
// one block to the next is copied in at the start and back at the end, so
// that the stores of the output, which may alias anything, do not make it
// go through memory at every byte.
class lenient_decoder {
 public:
  using after = lenient_state::after;

  lenient_decoder(lenient_state& state, char* out, const char* begin)
      : state_(state),
        out_(out),
        begin_(begin),
        offset_(state.next_offset_),
        line_(state.line_),
        line_start_(state.line_start_),
        blank_count_(state.blank_count_),
        after_(state.after_) {}

  // Each byte or run of letters decides what becomes of the blanks or the
  // hyphen before it, and only those wait.
  void decode(const char* at, const char* end) {
    if (state_.word_length_ != 0) {
      at = finish_held_word(at, end);
    }
    while (at != end) {
      const char c = *at;
      const byte_kind kind = kinds[static_cast<unsigned char>(c)];
      if (kind == byte_kind::letter) {
        at = take_word(at, end);
        continue;
      }
      if (kind == byte_kind::blank) {
        take_blank(c);
      } else if (kind == byte_kind::hyphen) {
        take_hyphen(at);
      } else {
        take_other(c);
        if (kind == byte_kind::line_end) {
          ++line_;
          line_start_ = offset_of(at) + 1;
        }
      }
      ++at;
    }
  }

  // The end of the stream: a word still held ends, and what waited for a
  // word is kept.
  void finish() {
    const std::size_t length = state_.word_length_;
    state_.word_length_ = 0;
    if (length == 0 || end_word({state_.word_, length}, state_.word_offset_)) {
      keep_held();
    }
  }

  // Puts back what lasts to the next block, which begins `consumed` bytes
  // on, and returns the end of the output.
  char* save(std::size_t consumed) {
    state_.next_offset_ = offset_ + consumed;
    state_.line_ = line_;
    state_.line_start_ = line_start_;
    state_.blank_count_ = blank_count_;
    state_.after_ = after_;
    return out_;
  }

 private:
  std::uint64_t offset_of(const char* at) const {
    return offset_ + static_cast<std::uint64_t>(at - begin_);
  }

  // What waited for a word is kept: no word follows it.
  void keep_held() {
    if (after_ == after::hyphen) {
      *out_++ = '-';
      after_ = after::other;
    }
    std::memcpy(out_, state_.blanks_, blank_count_);
    out_ += blank_count_;
    blank_count_ = 0;
  }

  void fault(std::string_view found, std::uint64_t word_offset) {
    keep_held();
    unspell_fault f{};
    f.offset = word_offset;
    f.line = line_;
    f.column = word_offset - line_start_ + 1;
    f.found_length = std::min(found.size(), max_typed_word + 1);
    std::memcpy(f.found, found.data(), f.found_length);
    f.kind = fault_kind::unknown_word;
    state_.fault = f;
  }

  // Ends the word `found`; false, with the fault set, where it is none.
  bool end_word(std::string_view found, std::uint64_t word_offset) {
    const typed_word* w = find_typed_word(found);
    if (w == nullptr) {
      fault(found, word_offset);
      return false;
    }
    // Blanks or a hyphen that waited touch this word: they were separators.
    blank_count_ = 0;
    *out_++ = typed_word_value(*w, found[0]);
    after_ = after::word_end;
    return true;
  }

  // A run of letters; returns where the rest of the block starts, or its
  // end after a fault or where the block ends inside the run, which is
  // then held.
  const char* take_word(const char* at, const char* end) {
    const char* word_end = word_end_of(at, end);
    const auto length = static_cast<std::size_t>(word_end - at);
    if (length > max_typed_word) {
      fault({at, length}, offset_of(at));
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
    return end_word({at, length}, offset_of(at)) ? word_end : end;
  }

  // Goes on with a word that the last block ended inside, a byte at a time;
  // returns where the rest of the block starts, or its end after a fault.
  const char* finish_held_word(const char* at, const char* end) {
    for (; at != end; ++at) {
      const char c = *at;
      const bool x_hyphen =
          c == '-' && state_.word_length_ == 1 && fold(state_.word_[0]) == 'x';
      if (!is_letter(c) && !x_hyphen) {
        const std::size_t length = state_.word_length_;
        state_.word_length_ = 0;
        return end_word({state_.word_, length}, state_.word_offset_) ? at : end;
      }
      if (state_.word_length_ == max_typed_word) {
        char found[max_typed_word + 1];
        std::memcpy(found, state_.word_, max_typed_word);
        found[max_typed_word] = c;
        fault({found, sizeof found}, state_.word_offset_);
        return end;
      }
      state_.word_[state_.word_length_++] = c;
    }
    return at;
  }

  // A space or a tab: dropped after a word, kept in a long run, and
  // otherwise held to see whether a word follows.
  void take_blank(char c) {
    if (after_ == after::hyphen) {
      keep_held();
    }
    switch (after_) {
      case after::word_end:
        after_ = after::word;
        break;
      case after::word:
        break;
      case after::long_blanks:
        *out_++ = c;
        break;
      default:
        if (blank_count_ == max_held_blanks) {
          keep_held();
          *out_++ = c;
          after_ = after::long_blanks;
        } else {
          state_.blanks_[blank_count_++] = c;
        }
        break;
    }
  }

  // A hyphen right after a word waits for what follows; any other is kept.
  void take_hyphen(const char* at) {
    if (after_ == after::word_end) {
      after_ = after::hyphen;
    } else {
      take_other(*at);
    }
  }

  // Any other byte is kept, and so is what waited before it.
  void take_other(char c) {
    keep_held();
    after_ = after::other;
    *out_++ = c;
  }

  lenient_state& state_;
  char* out_;
  const char* begin_;
  std::uint64_t offset_;  // of the block's first byte
  std::uint64_t line_;
  std::uint64_t line_start_;
  std::size_t blank_count_;
  after after_;
};

std::size_t unspell_lenient_block(std::span<const char> in, std::span<char> out,
                                  lenient_state& state) {
  check_output("unspell_lenient_block", out.size(),
               lenient_capacity(in.size()));
  if (state.fault) {
    return 0;
  }
  lenient_decoder d{state, out.data(), in.data()};
  d.decode(in.data(), in.data() + in.size());
  return static_cast<std::size_t>(d.save(in.size()) - out.data());
}

std::size_t unspell_lenient_finish(lenient_state& state, std::span<char> out) {
  check_output("unspell_lenient_finish", out.size(), lenient_capacity(0));
  if (state.fault) {
    return 0;
  }
  lenient_decoder d{state, out.data(), nullptr};
  d.finish();
  return static_cast<std::size_t>(d.save(0) - out.data());
}

}  // namespace radiospell
