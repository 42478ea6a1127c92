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

// The decoding of one block, or of the end of the stream: what lasts from
// one block to the next is copied in at the start and back at the end, so
// that the stores of the output, which may alias anything, do not make
// each flag go through memory.
struct typed_decoder {
  lenient_state& state;
  char* out;
  std::uint64_t offset;  // of the block's first byte
  const char* begin;
  std::uint64_t line = state.line;
  std::uint64_t line_start = state.line_start;
  std::size_t blank_count = state.blank_count;
  bool keeping_blanks = state.keeping_blanks;
  bool after_word = state.after_word;
  bool right_after_word = state.right_after_word;
  bool hyphen_held = state.hyphen_held;

  void save() {
    state.line = line;
    state.line_start = line_start;
    state.blank_count = blank_count;
    state.keeping_blanks = keeping_blanks;
    state.after_word = after_word;
    state.right_after_word = right_after_word;
    state.hyphen_held = hyphen_held;
  }

  std::uint64_t offset_of(const char* at) const {
    return offset + static_cast<std::uint64_t>(at - begin);
  }

  // What waited for a word is kept: no word follows it.
  void keep_held() {
    if (hyphen_held) {
      *out++ = '-';
      hyphen_held = false;
    }
    std::memcpy(out, state.blanks, blank_count);
    out += blank_count;
    blank_count = 0;
  }

  void fault(std::string_view found, std::uint64_t word_offset) {
    keep_held();
    unspell_fault f{};
    f.offset = word_offset;
    f.line = line;
    f.column = word_offset - line_start + 1;
    f.found_length = std::min(found.size(), max_typed_word + 1);
    std::memcpy(f.found, found.data(), f.found_length);
    f.kind = fault_kind::unknown_word;
    state.fault = f;
  }

  // Ends a word, `w` the one found is or nullptr; false where it is none.
  bool end_word(const typed_word* w, std::string_view found,
                std::uint64_t word_offset) {
    if (w == nullptr) {
      fault(found, word_offset);
      return false;
    }
    // Blanks or a hyphen that waited touch this word: they were separators.
    hyphen_held = false;
    blank_count = 0;
    *out++ = typed_word_value(*w, found[0]);
    after_word = true;
    right_after_word = true;
    return true;
  }

  // Goes on with a word that the last block ended inside, a byte at a time;
  // returns where the rest of the block starts, or nullptr on a fault.
  const char* finish_held_word(const char* at, const char* end) {
    for (; at != end; ++at) {
      const char c = *at;
      const bool x_hyphen =
          c == '-' && state.word_length == 1 && fold(state.word[0]) == 'x';
      if (!is_letter(c) && !x_hyphen) {
        const std::size_t length = state.word_length;
        state.word_length = 0;
        const std::string_view found(state.word, length);
        return end_word(find_typed_word(found), found, state.word_offset)
                   ? at
                   : nullptr;
      }
      if (state.word_length == max_typed_word) {
        char found[max_typed_word + 1];
        std::memcpy(found, state.word, max_typed_word);
        found[max_typed_word] = c;
        fault({found, sizeof found}, state.word_offset);
        return nullptr;
      }
      state.word[state.word_length++] = c;
    }
    return at;
  }

  // Each byte or run of letters decides what happens to the blanks or the
  // hyphen before it, and only those wait.
  bool decode(const char* at, const char* end) {
    if (state.word_length != 0) {
      at = finish_held_word(at, end);
      if (at == nullptr) {
        return false;
      }
    }
    while (at != end) {
      const char c = *at;
      const byte_kind kind = kinds[static_cast<unsigned char>(c)];
      switch (kind) {
        case byte_kind::letter: {
          const char* word_end = at + 1;
          while (word_end != end && is_letter(*word_end)) {
            ++word_end;
          }
          // X-ray: a hyphen after a lone x, and the letters after it.
          if (word_end == at + 1 && fold(c) == 'x' && word_end != end &&
              *word_end == '-') {
            ++word_end;
            while (word_end != end && is_letter(*word_end)) {
              ++word_end;
            }
          }
          const auto length = static_cast<std::size_t>(word_end - at);
          if (length > max_typed_word) {
            fault({at, length}, offset_of(at));
            return false;
          }
          keeping_blanks = false;
          if (word_end == end) {
            // It may go on in the next block.
            std::memcpy(state.word, at, length);
            state.word_length = length;
            state.word_offset = offset_of(at);
            return true;
          }
          const std::string_view found(at, length);
          if (!end_word(find_typed_word(found), found, offset_of(at))) {
            return false;
          }
          at = word_end;
          continue;
        }
        case byte_kind::blank:
          if (hyphen_held) {
            keep_held();
            after_word = false;
          }
          right_after_word = false;
          if (after_word) {
            break;
          }
          if (keeping_blanks) {
            *out++ = c;
          } else if (blank_count == max_held_blanks) {
            keep_held();
            *out++ = c;
            keeping_blanks = true;
          } else {
            state.blanks[blank_count++] = c;
          }
          break;
        case byte_kind::hyphen:
          if (right_after_word) {
            hyphen_held = true;
            after_word = false;
            right_after_word = false;
            break;
          }
          [[fallthrough]];
        default:
          keep_held();
          keeping_blanks = false;
          after_word = false;
          right_after_word = false;
          *out++ = c;
          if (kind == byte_kind::line_end) {
            ++line;
            line_start = offset_of(at) + 1;
          }
          break;
      }
      ++at;
    }
    return true;
  }
};

}  // namespace

std::size_t unspell_lenient_block(std::span<const char> in, std::span<char> out,
                                  lenient_state& state) {
  check_output("unspell_lenient_block", out.size(),
               lenient_capacity(in.size()));
  if (state.fault) {
    return 0;
  }
  typed_decoder d{state, out.data(), state.offset, in.data()};
  d.decode(in.data(), in.data() + in.size());
  d.save();
  state.offset += in.size();
  return static_cast<std::size_t>(d.out - out.data());
}

std::size_t unspell_lenient_finish(lenient_state& state, std::span<char> out) {
  check_output("unspell_lenient_finish", out.size(), lenient_capacity(0));
  if (state.fault) {
    return 0;
  }
  typed_decoder d{state, out.data(), state.offset, nullptr};
  const std::size_t length = state.word_length;
  state.word_length = 0;
  const std::string_view found(state.word, length);
  if (length == 0 ||
      d.end_word(find_typed_word(found), found, state.word_offset)) {
    d.keep_held();
  }
  d.save();
  return static_cast<std::size_t>(d.out - out.data());
}

}  // namespace radiospell
