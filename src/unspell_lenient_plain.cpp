#include "unspell_lenient_plain.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "typed_words.hpp"

namespace radiospell {
namespace {

enum class piece_kind { word, blanks, other };

struct piece {
  piece_kind kind;
  std::string_view bytes;
  std::size_t offset;
};

bool is_letter(char c) {
  return is_ascii_letter(static_cast<unsigned char>(c));
}
bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::vector<piece> pieces_of(std::string_view text) {
  std::vector<piece> pieces;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t j = i + 1;
    piece_kind kind = piece_kind::other;
    if (is_letter(text[i])) {
      kind = piece_kind::word;
      while (j < text.size() && is_letter(text[j])) {
        ++j;
      }
      // X-ray: a hyphen after a lone x, and the letters after it.
      if (j == i + 1 && fold(text[i]) == 'x' && j < text.size() &&
          text[j] == '-') {
        ++j;
        while (j < text.size() && is_letter(text[j])) {
          ++j;
        }
      }
    } else if (is_blank(text[i])) {
      kind = piece_kind::blanks;
      while (j < text.size() && is_blank(text[j])) {
        ++j;
      }
    }
    pieces.push_back({kind, text.substr(i, j - i), i});
    i = j;
  }
  return pieces;
}

}  // namespace

unspelled unspell_lenient_plain(std::string_view typed) {
  const std::vector<piece> pieces = pieces_of(typed);
  const auto word_at = [&](std::size_t k) {
    return k < pieces.size() && pieces[k].kind == piece_kind::word &&
           find_typed_word(pieces[k].bytes) != nullptr;
  };
  unspelled result;
  std::uint64_t line = 1;
  std::size_t line_start = 0;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const piece& p = pieces[k];
    const bool word_before = k > 0 && word_at(k - 1);
    switch (p.kind) {
      case piece_kind::word: {
        const typed_word* w = find_typed_word(p.bytes);
        if (w == nullptr) {
          unspell_fault fault{};
          fault.offset = p.offset;
          fault.line = line;
          fault.column = p.offset - line_start + 1;
          fault.found_length = std::min(p.bytes.size(), max_typed_word + 1);
          std::memcpy(fault.found, p.bytes.data(), fault.found_length);
          fault.kind = fault_kind::unknown_word;
          result.fault = fault;
          return result;
        }
        result.text += typed_word_value(*w, p.bytes[0]);
        break;
      }
      case piece_kind::blanks:
        if (!word_before &&
            !(word_at(k + 1) && p.bytes.size() <= max_held_blanks)) {
          result.text += p.bytes;
        }
        break;
      case piece_kind::other:
        if (!(p.bytes == "-" && word_before && word_at(k + 1))) {
          result.text += p.bytes;
        }
        if (p.bytes == "\n") {
          ++line;
          line_start = p.offset + 1;
        }
        break;
    }
  }
  return result;
}

}  // namespace radiospell
