// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "unspell_lenient_plain.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "reference_words.hpp"
#include "typed_words_plain.hpp"

namespace radiospell {
namespace {

enum class piece_kind { word, blank, separator, other };

struct piece {
  piece_kind kind;
  std::string_view bytes;
  std::size_t offset;
};

using reference::is_letter;
using reference::typed_word;
using reference::word_kind;

// The piece that starts at text[i].
piece piece_at(std::string_view text, std::size_t i) {
  const char c = text[i];
  if (is_letter(c)) {
    std::size_t j = i + 1;
    while (j < text.size() && is_letter(text[j])) {
      ++j;
    }
    // X-ray: a hyphen after a lone x, and the letters after it.
    if (j == i + 1 && (c == 'x' || c == 'X') && j < text.size() &&
        text[j] == '-') {
      ++j;
      while (j < text.size() && is_letter(text[j])) {
        ++j;
      }
    }
    return {piece_kind::word, text.substr(i, j - i), i};
  }
  if (c == ' ' || c == '\t') {
    return {piece_kind::blank, text.substr(i, 1), i};
  }
  if (c == ',' || c == '-') {
    return {piece_kind::separator, text.substr(i, 1), i};
  }
  const std::string_view bom = reference::byte_order_mark;
  if (i == 0 && text.substr(0, bom.size()) == bom) {
    return {piece_kind::blank, bom, 0};
  }
  for (const std::string_view blank : reference::long_blanks) {
    if (text.substr(i, blank.size()) == blank) {
      return {piece_kind::blank, text.substr(i, blank.size()), i};
    }
  }
  for (const std::string_view dash : reference::long_dashes) {
    if (text.substr(i, dash.size()) == dash) {
      return {piece_kind::separator, text.substr(i, dash.size()), i};
    }
  }
  return {piece_kind::other, text.substr(i, 1), i};
}

std::vector<piece> pieces_of(std::string_view text) {
  std::vector<piece> pieces;
  for (std::size_t i = 0; i < text.size(); i += pieces.back().bytes.size()) {
    pieces.push_back(piece_at(text, i));
  }
  return pieces;
}

// The word `found` is, if any: never one longer than the longest word.
std::optional<typed_word> lookup(std::string_view found) {
  if (found.size() > reference::longest_word) {
    return std::nullopt;
  }
  return reference::typed_word_of(found);
}

// What a letter's word or another word becomes: a letter in the case a
// case word says, or else in the case of the word's first letter.
char value_of(const typed_word& w, char first, word_kind case_kind) {
  if (w.kind != word_kind::letter) {
    return w.stands_for;
  }
  const bool small = case_kind == word_kind::letter
                         ? first >= 'a'
                         : case_kind == word_kind::small;
  return small ? static_cast<char>(w.stands_for + ('a' - 'A')) : w.stands_for;
}

// The value of hex digits of either case, or nothing where one is no hex
// digit.
std::optional<unsigned long> hex_value(std::string_view hex) {
  unsigned long value = 0;
  for (const char c : hex) {
    const std::size_t digit =
        std::string_view("0123456789abcdef")
            .find(
                static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (digit == std::string_view::npos) {
      return std::nullopt;
    }
    value = value * 16 + digit;
  }
  return value;
}

// The UTF-8 of a code point: its bits after a lead byte of its length's
// pattern and continuation bytes of six bits each.
std::string utf8_of(unsigned long code_point) {
  if (code_point < 0x80) {
    return {static_cast<char>(code_point)};
  }
  const std::size_t length = code_point < 0x800     ? 2
                             : code_point < 0x10000 ? 3
                                                    : 4;
  std::string bytes(length, '\0');
  for (std::size_t i = length - 1; i > 0; --i) {
    bytes[i] = static_cast<char>(0x80 | (code_point & 0x3F));
    code_point >>= 6;
  }
  const unsigned lead_pattern[] = {0, 0, 0xC0, 0xE0, 0xF0};
  bytes[0] = static_cast<char>(lead_pattern[length] | code_point);
  return bytes;
}

// The decoding of a whole text, piece by piece, each decided by looking
// ahead at what follows it.
class plain_decoder {
 public:
  explicit plain_decoder(std::string_view typed)
      : typed_(typed), pieces_(pieces_of(typed)) {}

  unspelled decode() {
    std::size_t k = 0;
    while (k < pieces_.size() && !result_.fault) {
      const piece& p = pieces_[k];
      if (p.kind == piece_kind::word) {
        k = take_word(k);
      } else if (p.kind == piece_kind::blank) {
        k = take_blanks(k);
      } else {
        keep(p);
        ++k;
      }
    }
    return result_;
  }

 private:
  [[nodiscard]] bool is(std::size_t k, piece_kind kind) const {
    return k < pieces_.size() && pieces_[k].kind == kind;
  }

  // The first piece from k on that is no blank.
  [[nodiscard]] std::size_t past_blanks(std::size_t k) const {
    while (is(k, piece_kind::blank)) {
      ++k;
    }
    return k;
  }

  [[nodiscard]] std::size_t bytes_between(std::size_t from,
                                          std::size_t to) const {
    std::size_t n = 0;
    for (std::size_t k = from; k < to; ++k) {
      n += pieces_[k].bytes.size();
    }
    return n;
  }

  void keep(const piece& p) {
    result_.text += p.bytes;
    if (p.bytes == "\n") {
      ++line_;
      line_start_ = p.offset + 1;
    }
  }

  void fault(std::size_t offset, std::string_view found, fault_kind kind) {
    unspell_fault f{};
    f.offset = offset;
    f.line = line_;
    f.column = offset - line_start_ + 1;
    f.found_length = found.size();
    std::memcpy(f.found, found.data(), f.found_length);
    f.kind = kind;
    result_.fault = f;
  }

  void fault(const piece& p, fault_kind kind) {
    fault(p.offset, p.bytes.substr(0, reference::longest_word + 1), kind);
  }

  // After an accepted word at k - 1: blanks, then at most one separator
  // with at most reference::held_blanks bytes of blanks after it. Returns the
  // piece after the gap, and in `word_after` whether an accepted word is
  // there, which makes the gap a separator.
  std::size_t gap_after(std::size_t k, bool& word_after) const {
    std::size_t next = past_blanks(k);
    if (is(next, piece_kind::separator)) {
      const std::size_t after = past_blanks(next + 1);
      if (bytes_between(next + 1, after) > reference::held_blanks) {
        word_after = false;
        return next;
      }
      next = after;
    }
    word_after =
        is(next, piece_kind::word) && lookup(pieces_[next].bytes).has_value();
    return next;
  }

  // After an accepted word at k - 1: its gap is dropped where a word
  // follows; else the blanks that touch it are, and the rest is kept.
  std::size_t after_word(std::size_t k) {
    bool word_after = false;
    const std::size_t next = gap_after(k, word_after);
    if (word_after) {
      return next;
    }
    const std::size_t separator = past_blanks(k);
    if (!is(separator, piece_kind::separator)) {
      return separator;
    }
    keep(pieces_[separator]);
    return separator + 1;
  }

  std::size_t take_word(std::size_t k) {
    const piece& p = pieces_[k];
    const std::optional<typed_word> w = lookup(p.bytes);
    if (!w) {
      fault(p, fault_kind::unknown_word);
      return k;
    }
    if (w->begins_name) {
      return take_name(k, *w);
    }
    if (w->kind == word_kind::capital || w->kind == word_kind::small) {
      return take_case(k, *w);
    }
    if (w->kind == word_kind::unicode || w->kind == word_kind::byte) {
      return take_hex(k, w->kind == word_kind::unicode);
    }
    result_.text += value_of(*w, p.bytes[0], word_kind::letter);
    return after_word(k + 1);
  }

  // A name's first word: with the word after it (blanks between, any
  // number) a name of two, or else a name alone, or a fault.
  std::size_t take_name(std::size_t k, const typed_word& first) {
    const std::size_t next = past_blanks(k + 1);
    if (is(next, piece_kind::word)) {
      const char named =
          reference::name_of_two(pieces_[k].bytes, pieces_[next].bytes);
      if (named != 0) {
        result_.text += named;
        return after_word(next + 1);
      }
    }
    if (first.kind != word_kind::character) {
      fault(pieces_[k], fault_kind::name_cut_short);
      return k;
    }
    result_.text += first.stands_for;
    return after_word(k + 1);
  }

  // Whether the case word at k is one of two, as in "upper case", whose
  // second word is at `next`.
  [[nodiscard]] bool case_of_two(std::size_t k, std::size_t next) const {
    const auto takes = [&](std::string_view first) {
      return reference::same_word(pieces_[k].bytes, first);
    };
    return is(next, piece_kind::word) &&
           reference::same_word(pieces_[next].bytes, reference::case_second) &&
           std::any_of(std::begin(reference::case_takers),
                       std::end(reference::case_takers), takes);
  }

  // A case word (of one word or two): the gap after it, then a letter's
  // word.
  std::size_t take_case(std::size_t k, const typed_word& case_word) {
    const std::size_t second = past_blanks(k + 1);
    const std::size_t last = case_of_two(k, second) ? second : k;
    bool word_after = false;
    const std::size_t next = gap_after(last + 1, word_after);
    if (is(next, piece_kind::word) && !word_after) {
      fault(pieces_[next], fault_kind::unknown_word);
      return next;
    }
    const std::optional<typed_word> w =
        word_after ? lookup(pieces_[next].bytes) : std::nullopt;
    if (!w || w->kind != word_kind::letter) {
      fault(pieces_[k], fault_kind::case_alone);
      return k;
    }
    result_.text += value_of(*w, pieces_[next].bytes[0], case_word.kind);
    return after_word(next + 1);
  }

  // "unicode" or "byte", blanks, and the hex: the run of ASCII letters and
  // digits there, which must be a code point (no surrogate) or a byte.
  std::size_t take_hex(std::size_t k, bool unicode) {
    const std::size_t next = past_blanks(k + 1);
    const std::size_t start =
        next < pieces_.size() ? pieces_[next].offset : typed_.size();
    std::size_t end = start;
    while (end < typed_.size() &&
           std::isalnum(static_cast<unsigned char>(typed_[end])) != 0 &&
           static_cast<unsigned char>(typed_[end]) < 0x80) {
      ++end;
    }
    if (next == k + 1 || end == start) {
      fault(pieces_[k], fault_kind::hex_missing);
      return k;
    }
    const std::string_view hex = typed_.substr(start, end - start);
    const std::size_t most =
        unicode ? reference::code_point_digits : reference::byte_digits;
    const fault_kind wrong =
        unicode ? fault_kind::not_a_code_point : fault_kind::not_a_byte;
    const std::optional<unsigned long> value =
        hex_value(hex.substr(0, most + 1));
    if (hex.size() > most || !value ||
        (unicode ? *value > 0x10FFFF || (*value >= 0xD800 && *value < 0xE000)
                 : *value > 0xFF)) {
      fault(start, hex.substr(0, most + 1), wrong);
      return k;
    }
    result_.text +=
        unicode ? utf8_of(*value) : std::string(1, static_cast<char>(*value));
    std::size_t after = next;
    while (after < pieces_.size() && pieces_[after].offset < end) {
      ++after;
    }
    return after_word(after);
  }

  // Blanks that follow no accepted word: dropped before one, unless there
  // are too many to wait for it.
  std::size_t take_blanks(std::size_t k) {
    const std::size_t next = past_blanks(k);
    const bool word_next =
        is(next, piece_kind::word) && lookup(pieces_[next].bytes).has_value();
    if (!word_next || bytes_between(k, next) > reference::held_blanks) {
      for (std::size_t i = k; i < next; ++i) {
        keep(pieces_[i]);
      }
    }
    return next;
  }

  std::string_view typed_;
  std::vector<piece> pieces_;
  unspelled result_;
  std::uint64_t line_ = 1;
  std::size_t line_start_ = 0;
};

}  // namespace

unspelled unspell_lenient_plain(std::string_view typed) {
  unspelled result = plain_decoder(typed).decode();
  if (!result.fault) {
    return result;
  }
  // The text before a fault is written whole: as the text up to the
  // fault's word decodes alone, or, where that ends in a fault of its
  // own, as the text up to that one does.
  std::string_view before = typed.substr(0, result.fault->offset);
  for (;;) {
    const unspelled alone = plain_decoder(before).decode();
    if (!alone.fault) {
      result.text = alone.text;
      return result;
    }
    before = before.substr(0, alone.fault->offset);
  }
}

}  // namespace radiospell
