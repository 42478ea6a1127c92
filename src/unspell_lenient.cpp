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
  std::array<byte_kind, 256> kinds{};
  for (int c = 0; c < 256; ++c) {
    kinds[static_cast<std::size_t>(c)] = is_ascii_letter(c) ? byte_kind::letter
                                         : c == ' ' || c == '\t'
                                             ? byte_kind::blank
                                         : c == '-'  ? byte_kind::hyphen
                                         : c == '\n' ? byte_kind::line_end
                                                     : byte_kind::other;
  }
  return kinds;
}

constexpr std::array<byte_kind, 256> kinds = make_kinds();

// The decoding of one block, or of the end of the stream: `out` moves
// through the output, and all else that lasts is in the state.
struct typed_decoder {
  lenient_state& state;
  char* out;

  // What waited for a word is kept: no word follows it.
  void keep_held() {
    if (state.hyphen_held) {
      *out++ = '-';
      state.hyphen_held = false;
    }
    std::memcpy(out, state.blanks, state.blank_count);
    out += state.blank_count;
    state.blank_count = 0;
  }

  void fault(std::string_view found) {
    keep_held();
    unspell_fault f{};
    f.offset = state.word_offset;
    f.line = state.line;
    f.column = state.word_offset - state.line_start + 1;
    f.found_length = found.size();
    std::memcpy(f.found, found.data(), found.size());
    f.kind = fault_kind::unknown_word;
    state.fault = f;
  }

  // Ends the word held in the state; false where it is no word.
  bool end_word() {
    const std::string_view found(state.word, state.word_length);
    const typed_word* w = find_typed_word(found);
    if (w == nullptr) {
      fault(found);
      return false;
    }
    // Blanks or a hyphen that waited touch this word: they were separators.
    state.hyphen_held = false;
    state.blank_count = 0;
    *out++ = typed_word_value(*w, found[0]);
    state.word_length = 0;
    state.after_word = true;
    state.right_after_word = true;
    return true;
  }

  // A byte at a time: each decides what happens to the word or the blanks
  // before it, and only those wait.
  bool decode(const char* begin, const char* end) {
    for (const char* at = begin; at != end; ++at) {
      const char c = *at;
      const byte_kind kind = kinds[static_cast<unsigned char>(c)];
      if (state.word_length != 0) {
        const bool x_hyphen = kind == byte_kind::hyphen &&
                              state.word_length == 1 &&
                              fold(state.word[0]) == 'x';
        if (kind == byte_kind::letter || x_hyphen) {
          if (state.word_length == max_typed_word) {
            char found[max_typed_word + 1];
            std::memcpy(found, state.word, max_typed_word);
            found[max_typed_word] = c;
            fault({found, sizeof found});
            return false;
          }
          state.word[state.word_length++] = c;
          continue;
        }
        if (!end_word()) {
          return false;
        }
      }
      switch (kind) {
        case byte_kind::letter:
          state.word[0] = c;
          state.word_length = 1;
          state.word_offset = state.offset + static_cast<std::uint64_t>(at - begin);
          state.keeping_blanks = false;
          break;
        case byte_kind::blank:
          if (state.hyphen_held) {
            keep_held();
            state.after_word = false;
          }
          state.right_after_word = false;
          if (state.after_word) {
            break;
          }
          if (state.keeping_blanks) {
            *out++ = c;
          } else if (state.blank_count == max_held_blanks) {
            keep_held();
            *out++ = c;
            state.keeping_blanks = true;
          } else {
            state.blanks[state.blank_count++] = c;
          }
          break;
        case byte_kind::hyphen:
          if (state.right_after_word) {
            state.hyphen_held = true;
            state.after_word = false;
            state.right_after_word = false;
            break;
          }
          [[fallthrough]];
        default:
          keep_held();
          state.keeping_blanks = false;
          state.after_word = false;
          state.right_after_word = false;
          *out++ = c;
          if (kind == byte_kind::line_end) {
            ++state.line;
            state.line_start =
                state.offset + static_cast<std::uint64_t>(at - begin) + 1;
          }
          break;
      }
    }
    return true;
  }
};

}  // namespace

std::size_t unspell_lenient_block(std::span<const char> in,
                                  std::span<char> out, lenient_state& state) {
  check_output("unspell_lenient_block", out.size(),
               lenient_capacity(in.size()));
  if (state.fault) {
    return 0;
  }
  typed_decoder d{state, out.data()};
  d.decode(in.data(), in.data() + in.size());
  state.offset += in.size();
  return static_cast<std::size_t>(d.out - out.data());
}

std::size_t unspell_lenient_finish(lenient_state& state, std::span<char> out) {
  check_output("unspell_lenient_finish", out.size(), lenient_capacity(0));
  if (state.fault) {
    return 0;
  }
  typed_decoder d{state, out.data()};
  if (state.word_length == 0 || d.end_word()) {
    d.keep_held();
  }
  return static_cast<std::size_t>(d.out - out.data());
}

}  // namespace radiospell
