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

#include "radiospell/unicode_case.hpp"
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

using reference::reference_alphabet;
using reference::typed_phrase;
using reference::word_kind;

// The length of the word letter at text[i], or 0.
std::size_t word_letter_at(const reference_alphabet& a, std::string_view text,
                           std::size_t i) {
  char32_t c = 0;
  const std::size_t length = reference::code_point_at(text.substr(i), c);
  return length != 0 && reference::is_word_letter(a, c) ? length : 0;
}

// The piece that starts at text[i].
piece piece_at(const reference_alphabet& a, std::string_view text,
               std::size_t i) {
  const char c = text[i];
  if (const std::size_t first = word_letter_at(a, text, i); first != 0) {
    std::size_t j = i + first;
    while (j < text.size() && word_letter_at(a, text, j) != 0) {
      j += word_letter_at(a, text, j);
    }
    // X-ray: a hyphen after a lone x, and the letters after it.
    if (j == i + 1 && (c == 'x' || c == 'X') && j < text.size() &&
        text[j] == '-') {
      ++j;
      while (j < text.size() && word_letter_at(a, text, j) != 0) {
        j += word_letter_at(a, text, j);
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

std::vector<piece> pieces_of(const reference_alphabet& a,
                             std::string_view text) {
  std::vector<piece> pieces;
  for (std::size_t i = 0; i < text.size(); i += pieces.back().bytes.size()) {
    pieces.push_back(piece_at(a, text, i));
  }
  return pieces;
}

// What a letter's word or another word becomes: a letter in the case a
// case word says, or else in the case of the word's first letter.
std::string value_of(const typed_phrase& p, std::string_view typed,
                     word_kind case_kind) {
  if (p.kind != word_kind::letter) {
    return p.stands_for;
  }
  char32_t first = 0;
  reference::code_point_at(typed, first);
  const bool small = case_kind == word_kind::letter
                         ? simple_lowercase(first) == first
                         : case_kind == word_kind::small;
  return small ? reference::folded(p.stands_for) : p.stands_for;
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

// The decoding of a whole text, piece by piece, each decided by looking
// ahead at what follows it.
class plain_decoder {
 public:
  plain_decoder(std::string_view typed, const reference_alphabet& alphabet)
      : typed_(typed),
        alphabet_(alphabet),
        pieces_(pieces_of(alphabet, typed)) {}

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

  // Whether the word at k is a phrase or begins one: never one longer
  // than the longest word.
  [[nodiscard]] bool accepted(std::size_t k) const {
    const std::string_view word = pieces_[k].bytes;
    return word.size() <= alphabet_.longest_word &&
           reference::is_first_word(alphabet_, word);
  }

  // Whether `word` is the first of a letter's phrase of more words.
  [[nodiscard]] bool begins_a_letter(std::string_view word) const {
    const std::string first = reference::folded(word);
    return std::any_of(alphabet_.phrases.begin(), alphabet_.phrases.end(),
                       [&first](const typed_phrase& p) {
                         return p.kind == word_kind::letter &&
                                p.words.size() > 1 && p.words.front() == first;
                       });
  }

  // The phrase of the most words that begins with the word at k, its
  // words apart by blanks or, where the alphabet lets them, by one hyphen
  // or dash; and in `last` the piece of its last word.
  const typed_phrase* phrase_at(std::size_t k, std::size_t& last) const {
    std::vector<std::string_view> words{pieces_[k].bytes};
    std::vector<std::size_t> ends{k};
    std::vector<bool> hyphens{false};  // before each word
    while (words.size() < 3) {
      std::size_t next = past_blanks(ends.back() + 1);
      const bool hyphen = next == ends.back() + 1 &&
                          is(next, piece_kind::separator) &&
                          pieces_[next].bytes != ",";
      next += hyphen ? 1 : 0;
      if (next == ends.back() + 1 || !is(next, piece_kind::word)) {
        break;
      }
      words.push_back(pieces_[next].bytes);
      ends.push_back(next);
      hyphens.push_back(hyphen);
    }
    for (; !words.empty();
         words.pop_back(), ends.pop_back(), hyphens.pop_back()) {
      const typed_phrase* p = reference::phrase_of(alphabet_, words);
      const bool hyphened =
          std::find(hyphens.begin(), hyphens.end(), true) != hyphens.end();
      if (p != nullptr && (alphabet_.hyphen_joins || !hyphened)) {
        last = ends.back();
        return p;
      }
    }
    return nullptr;
  }

  void fault(std::size_t offset, std::string_view found, fault_kind kind) {
    unspell_fault f{};
    f.offset = offset;
    f.line = line_;
    f.column = offset - line_start_ + 1;
    f.found_length = std::min(found.size(), sizeof f.found);
    std::memcpy(f.found, found.data(), f.found_length);
    f.kind = kind;
    result_.fault = f;
  }

  void fault(const piece& p, fault_kind kind) {
    fault(p.offset, p.bytes.substr(0, alphabet_.longest_word + 1), kind);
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
    word_after = is(next, piece_kind::word) && accepted(next);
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
    if (!accepted(k)) {
      fault(p, fault_kind::unknown_word);
      return k;
    }
    std::size_t last = k;
    const typed_phrase* w = phrase_at(k, last);
    if (w == nullptr) {
      fault(p, fault_kind::name_cut_short);
      return k;
    }
    if (w->kind == word_kind::capital || w->kind == word_kind::small) {
      return take_case(k, last, *w);
    }
    if (w->kind == word_kind::unicode || w->kind == word_kind::byte) {
      return take_hex(k, w->kind == word_kind::unicode);
    }
    result_.text += value_of(*w, p.bytes, word_kind::letter);
    return after_word(last + 1);
  }

  // A case word (of one word or more, the last at `last`): the gap after
  // it, then a letter's word.
  std::size_t take_case(std::size_t k, std::size_t last,
                        const typed_phrase& case_word) {
    bool word_after = false;
    const std::size_t next = gap_after(last + 1, word_after);
    if (is(next, piece_kind::word) && !word_after) {
      fault(pieces_[next], fault_kind::unknown_word);
      return next;
    }
    std::size_t letter_last = next;
    const typed_phrase* w = word_after ? phrase_at(next, letter_last) : nullptr;
    if (w == nullptr && word_after && begins_a_letter(pieces_[next].bytes)) {
      // A letter's phrase begun and cut short is the fault, not its case.
      fault(pieces_[next], fault_kind::name_cut_short);
      return next;
    }
    if (w == nullptr || w->kind != word_kind::letter) {
      fault(pieces_[k], fault_kind::case_alone);
      return k;
    }
    result_.text += value_of(*w, pieces_[next].bytes, case_word.kind);
    return after_word(letter_last + 1);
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
    if (unicode) {
      reference::append_utf8(result_.text, static_cast<char32_t>(*value));
    } else {
      result_.text += static_cast<char>(*value);
    }
    std::size_t after = next;
    while (after < pieces_.size() && pieces_[after].offset < end) {
      ++after;
    }
    // Hex that ends inside a run of letters ("E9" of "E9ä"): the rest of
    // the run is a word of its own.
    const piece& last = pieces_[after - 1];
    if (last.offset + last.bytes.size() > end) {
      pieces_[--after] = piece_at(alphabet_, typed_, end);
    }
    return after_word(after);
  }

  // Blanks that follow no accepted word: dropped before one, unless there
  // are too many to wait for it.
  std::size_t take_blanks(std::size_t k) {
    const std::size_t next = past_blanks(k);
    const bool word_next = is(next, piece_kind::word) && accepted(next);
    if (!word_next || bytes_between(k, next) > reference::held_blanks) {
      for (std::size_t i = k; i < next; ++i) {
        keep(pieces_[i]);
      }
    }
    return next;
  }

  std::string_view typed_;
  const reference_alphabet& alphabet_;
  std::vector<piece> pieces_;
  unspelled result_;
  std::uint64_t line_ = 1;
  std::size_t line_start_ = 0;
};

}  // namespace

unspelled unspell_lenient_plain(std::string_view typed,
                                const reference::reference_alphabet& alphabet) {
  unspelled result = plain_decoder(typed, alphabet).decode();
  if (!result.fault) {
    return result;
  }
  // The text before a fault is written whole: as the text up to the
  // fault's word decodes alone, or, where that ends in a fault of its
  // own, as the text up to that one does.
  std::string_view before = typed.substr(0, result.fault->offset);
  for (;;) {
    const unspelled alone = plain_decoder(before, alphabet).decode();
    if (!alone.fault) {
      result.text = alone.text;
      return result;
    }
    before = before.substr(0, alone.fault->offset);
  }
}

}  // namespace radiospell
