#include "unspell_lenient_plain.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "radiospell/spoken.hpp"
#include "typed_words.hpp"

namespace radiospell {
namespace {

enum class piece_kind { word, blank, separator, other };

struct piece {
  piece_kind kind;
  std::string_view bytes;
  std::size_t offset;
};

bool is_letter(char c) {
  return is_ascii_letter(static_cast<unsigned char>(c));
}

// The blanks and dashes of more than one byte, and what they count as.
struct sequence {
  std::string_view bytes;
  piece_kind kind;
};
const sequence long_sequences[] = {
    {"\xC2\xA0", piece_kind::blank},
    {"\xE2\x80\xAF", piece_kind::blank},
    {"\xE2\x80\x8B", piece_kind::blank},
    {"\xE2\x80\x93", piece_kind::separator},
    {"\xE2\x80\x94", piece_kind::separator},
};

// The piece that starts at text[i].
piece piece_at(std::string_view text, std::size_t i) {
  const char c = text[i];
  if (is_letter(c)) {
    std::size_t j = i + 1;
    while (j < text.size() && is_letter(text[j])) {
      ++j;
    }
    // X-ray: a hyphen after a lone x, and the letters after it.
    if (j == i + 1 && (c | 0x20) == 'x' && j < text.size() && text[j] == '-') {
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
  if (i == 0 && text.substr(0, 3) == "\xEF\xBB\xBF") {
    return {piece_kind::blank, text.substr(0, 3), 0};
  }
  for (const sequence& s : long_sequences) {
    if (text.substr(i, s.bytes.size()) == s.bytes) {
      return {s.kind, text.substr(i, s.bytes.size()), i};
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

// Case aside, letter by letter: not the decoder's packed keys.
bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if ((a[i] | 0x20) != (b[i] | 0x20)) {
      return false;
    }
  }
  return true;
}

// The word of the table that `found` is, found by going through them all.
const typed_word* lookup(std::string_view found) {
  for (const typed_word& w : typed_words) {
    if (same_letters(found, w.spelling)) {
      return &w;
    }
  }
  return nullptr;
}

char name_of_two(std::string_view first, std::string_view second) {
  for (const character_name& n : character_names) {
    if (!n.second.empty() && same_letters(first, n.first) &&
        same_letters(second, n.second)) {
      return n.character;
    }
  }
  return 0;
}

// The decoding of a whole text, piece by piece, each decided by looking
// ahead at what follows it.
class plain_decoder {
 public:
  explicit plain_decoder(std::string_view typed) : pieces_(pieces_of(typed)) {}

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

  void fault(const piece& p, fault_kind kind) {
    unspell_fault f{};
    f.offset = p.offset;
    f.line = line_;
    f.column = p.offset - line_start_ + 1;
    f.found_length = std::min(p.bytes.size(), max_typed_word + 1);
    std::memcpy(f.found, p.bytes.data(), f.found_length);
    f.kind = kind;
    result_.fault = f;
  }

  // After an accepted word at k - 1: blanks, then at most one separator
  // with at most max_held_blanks bytes of blanks after it. Returns the
  // piece after the gap, and in `word_after` whether an accepted word is
  // there, which makes the gap a separator.
  std::size_t gap_after(std::size_t k, bool& word_after) const {
    std::size_t next = past_blanks(k);
    if (is(next, piece_kind::separator)) {
      const std::size_t after = past_blanks(next + 1);
      if (bytes_between(next + 1, after) > max_held_blanks) {
        word_after = false;
        return next;
      }
      next = after;
    }
    word_after = is(next, piece_kind::word) &&
                 pieces_[next].bytes.size() <= max_typed_word &&
                 lookup(pieces_[next].bytes) != nullptr;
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
    const typed_word* w =
        p.bytes.size() <= max_typed_word ? lookup(p.bytes) : nullptr;
    if (w == nullptr) {
      fault(p, fault_kind::unknown_word);
      return k;
    }
    if (w->begins_name) {
      return take_name(k, *w);
    }
    if (w->role == word_role::capital || w->role == word_role::small) {
      return take_case(k, *w);
    }
    result_.text += typed_word_value(*w, p.bytes[0]);
    return after_word(k + 1);
  }

  // A name's first word: with the word after it (blanks between, any
  // number) a name of two, or else a name alone, or a fault.
  std::size_t take_name(std::size_t k, const typed_word& first) {
    const std::size_t next = past_blanks(k + 1);
    if (is(next, piece_kind::word)) {
      const char named = name_of_two(pieces_[k].bytes, pieces_[next].bytes);
      if (named != 0) {
        result_.text += named;
        return after_word(next + 1);
      }
    }
    if (first.role != word_role::character) {
      fault(pieces_[k], fault_kind::name_cut_short);
      return k;
    }
    result_.text += first.stands_for;
    return after_word(k + 1);
  }

  // A case word: the gap after it, then a letter's word.
  std::size_t take_case(std::size_t k, const typed_word& case_word) {
    bool word_after = false;
    const std::size_t next = gap_after(k + 1, word_after);
    if (is(next, piece_kind::word) && !word_after) {
      fault(pieces_[next], fault_kind::unknown_word);
      return next;
    }
    const typed_word* w = word_after ? lookup(pieces_[next].bytes) : nullptr;
    if (w == nullptr || w->role != word_role::letter) {
      fault(pieces_[k], fault_kind::case_alone);
      return k;
    }
    result_.text +=
        typed_word_value(*w, pieces_[next].bytes[0], case_word.role);
    return after_word(next + 1);
  }

  // Blanks that follow no accepted word: dropped before one, unless there
  // are too many to wait for it.
  std::size_t take_blanks(std::size_t k) {
    const std::size_t next = past_blanks(k);
    const bool word_next = is(next, piece_kind::word) &&
                           pieces_[next].bytes.size() <= max_typed_word &&
                           lookup(pieces_[next].bytes) != nullptr;
    if (!word_next || bytes_between(k, next) > max_held_blanks) {
      for (std::size_t i = k; i < next; ++i) {
        keep(pieces_[i]);
      }
    }
    return next;
  }

  std::vector<piece> pieces_;
  unspelled result_;
  std::uint64_t line_ = 1;
  std::size_t line_start_ = 0;
};

}  // namespace

unspelled unspell_lenient_plain(std::string_view typed) {
  return plain_decoder(typed).decode();
}

}  // namespace radiospell
