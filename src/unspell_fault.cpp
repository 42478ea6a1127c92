// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>

#include "radiospell/code_words.hpp"
#include "radiospell/unicode_case.hpp"
#include "radiospell/unspell.hpp"
#include "typed_words.hpp"

namespace radiospell {
namespace {

constexpr std::size_t max_found = sizeof unspell_fault::found;

// The most the found bytes take when quoted, every one escaped, with the
// quotes and the terminator.
constexpr std::size_t max_quoted = max_found * 4 + 3;

// The length of the UTF-8 of a letter of the words at `at`, beyond ASCII,
// or 0.
std::size_t letter_at(const char* at, std::size_t length,
                      const word_list& words) {
  const std::size_t n = utf8_length(static_cast<unsigned char>(at[0]));
  if (n < 2 || n > length) {
    return 0;
  }
  for (std::size_t i = 1; i < n; ++i) {
    if ((static_cast<unsigned char>(at[i]) & 0xC0U) != 0x80) {
      return 0;
    }
  }
  const char32_t lower = simple_lowercase(code_point_at(at, n));
  char bytes[4] = {};
  // Only its shortest form: an overlong one is written byte by byte.
  return put_code_point(code_point_at(at, n), bytes) == n && lower >= 0x80 &&
                 words.holds_letter(lower)
             ? n
             : 0;
}

// Text in double quotes, on one line of printable ASCII whatever it holds,
// but for the letters of the words beyond ASCII.
void quote(const char* text, std::size_t length, char (&out)[max_quoted],
           const word_list& words = icao_words) {
  char* at = out;
  *at++ = '"';
  length = std::min(length, max_found);
  for (std::size_t i = 0; i < length;) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t letter = letter_at(text + i, length - i, words);
    if (letter != 0) {
      std::memcpy(at, text + i, letter);
      at += letter;
      i += letter;
      continue;
    }
    if (byte < 0x20 || byte > 0x7E || byte == '"' || byte == '\\') {
      static_cast<void>(std::snprintf(at, 5, "\\x%02X", byte));
      at += 4;
    } else {
      *at++ = static_cast<char>(byte);
    }
    ++i;
  }
  *at++ = '"';
  *at = '\0';
}

// A word's letters in lower case, one code point each; their count, or
// max_typed_word + 1 where there are more.
std::size_t code_points_of(std::string_view word,
                           char32_t (&out)[max_typed_word]) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < word.size(); ++count) {
    if (count == max_typed_word) {
      return count + 1;
    }
    std::size_t n = utf8_length(static_cast<unsigned char>(word[i]));
    n = n == 0 || n > word.size() - i ? 1 : n;
    out[count] = simple_lowercase(code_point_at(word.data() + i, n));
    i += n;
  }
  return count;
}

// Whether a and b differ by at most one letter added, taken away or
// changed, or two neighbours swapped.
bool one_edit_apart(std::span<const char32_t> a, std::span<const char32_t> b) {
  if (a.size() < b.size()) {
    std::swap(a, b);
  }
  if (a.size() - b.size() > 1) {
    return false;
  }
  std::size_t i = 0;
  while (i < b.size() && a[i] == b[i]) {
    ++i;
  }
  const bool same_size = a.size() == b.size();
  const bool swapped =
      same_size && i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i];
  const auto rest_equal = [&a, &b](std::size_t from_a, std::size_t from_b) {
    from_a = std::min(from_a, a.size());
    from_b = std::min(from_b, b.size());
    return std::equal(a.begin() + static_cast<std::ptrdiff_t>(from_a), a.end(),
                      b.begin() + static_cast<std::ptrdiff_t>(from_b), b.end());
  };
  return rest_equal(i + 1, i + (same_size ? 1 : 0)) ||
         (swapped && rest_equal(i + 2, i + 2));
}

bool same_meaning(const typed_word& a, const typed_word& b) {
  return a.role == b.role && a.value_in(false) == b.value_in(false);
}

// Whether a word is one a hint may name: it means something alone, or
// begins a phrase.
bool named_in_hints(const typed_word& w) {
  return w.role != word_role::none || w.goes_on();
}

// The word one edit from `letters` among the alphabet's own spellings, or
// else ICAO's, where every such word means the same (the first of them);
// nullptr where none is, or, with `differ` set, where they differ.
const typed_word* near_word_among(std::span<const char32_t> letters,
                                  const word_list& words, bool own,
                                  bool& differ) {
  const typed_word* near = nullptr;
  differ = false;
  for (std::size_t i = 0; i < words.spelling_count; ++i) {
    const word_spelling& s = words.spellings[i];
    const typed_word& w = words.words[s.word];
    char32_t spelled[max_typed_word];
    const std::size_t count = code_points_of(words.text_of(s), spelled);
    if (s.own != own || !named_in_hints(w) ||
        !one_edit_apart(letters, {spelled, count})) {
      continue;
    }
    if (near == nullptr) {
      near = &w;
    } else if (!same_meaning(*near, w)) {
      differ = true;
      return nullptr;
    }
  }
  return near;
}

// The word that a letter, one code point in lower case, is listed with
// in the alphabet (Мягкий знак for ь, though its other word Знак was met
// before, as the end of Твёрдый знак), or "" where it is no letter's.
std::string_view word_of_letter(char32_t lower, const alphabet& alphabet) {
  for (const letter_entry& l : alphabet.letters) {
    char32_t letters[max_typed_word];
    if (code_points_of(l.letters, letters) == 1 && letters[0] == lower) {
      return l.word;
    }
  }
  return {};
}

// The word one edit from `found` that a hint names, the alphabet's own
// before ICAO's, or "". A run cut short, longer than any word, gets none:
// nobody knows its end. A lone letter was meant as its word (T as Tango,
// not at).
std::string_view near_word(std::string_view found, const word_list& words,
                           const alphabet& alphabet) {
  char32_t letters[max_typed_word];
  const std::size_t count = code_points_of(found, letters);
  if (found.size() > words.longest || count > max_typed_word) {
    return {};
  }
  if (count == 1) {
    const std::string_view word = word_of_letter(letters[0], alphabet);
    if (!word.empty()) {
      return word;
    }
  }
  const std::span<const char32_t> typed(letters, count);
  bool own_words = false;
  for (std::size_t i = 0; i < words.spelling_count && !own_words; ++i) {
    own_words = words.spellings[i].own;
  }
  // Where the alphabet's own near words mean different things, ICAO's
  // nearest would only mislead.
  bool differ = false;
  const typed_word* near = near_word_among(typed, words, true, differ);
  if (near == nullptr && own_words && !differ) {
    near = near_word_among(typed, words, false, differ);
  }
  return near == nullptr ? std::string_view() : near->spelling;
}

// "; text typed by hand decodes with --lenient" where the lenient mode
// would take the word found, else "".
const char* lenient_pointer(const unspell_fault& fault, std::size_t length) {
  std::string_view word(fault.found, length);
  if (!word.empty() && word.back() == ' ') {
    word.remove_suffix(1);
  }
  // The lookup's key folds every byte as a letter, which makes a CR the
  // hyphen of X-ray: only the word itself, compared letter by letter, is
  // taken.
  // A phrase's later word ("line" of "new line") decodes nothing alone.
  const int place = find_typed_word(word, icao_words);
  return place < 0 || !same_word(word, icao_words.words[place].spelling) ||
                 !named_in_hints(icao_words.words[place])
             ? ""
             : "; text typed by hand decodes with --lenient";
}

// The message's start: where the fault is.
int where(const unspell_fault& fault, char* text, std::size_t size) {
  return std::snprintf(text, size, "line %llu, column %llu: ",
                       static_cast<unsigned long long>(fault.line),
                       static_cast<unsigned long long>(fault.column));
}

// The first phrase that the word found begins, or the word itself.
std::string_view phrase_begun(std::string_view found, const word_list& words) {
  char32_t letters[max_typed_word];
  const std::size_t count = code_points_of(found, letters);
  for (std::size_t i = 0; i < words.spelling_count; ++i) {
    char32_t spelled[max_typed_word];
    const std::size_t n =
        code_points_of(words.text_of(words.spellings[i]), spelled);
    if (std::equal(letters, letters + std::min(count, max_typed_word), spelled,
                   spelled + n)) {
      const typed_word& w = words.words[words.spellings[i].word];
      return w.goes_on_as.empty() ? w.spelling : w.goes_on_as;
    }
  }
  return found;
}

// The message for a fault of the exact decoder, after where it is: what
// radiospell would have written there.
void tell_spelled_fault(const unspell_fault& fault, std::size_t length,
                        char* text, std::size_t room) {
  const char letter = fault.found[0];
  const char* const tail = code_word_tail(letter);
  char found[max_quoted];
  if (fault.kind == fault_kind::no_space) {
    // The word alone, without what stood where its space belongs. (strlen,
    // as string_view's constructor from a C string would bring in the
    // C++ runtime unoptimized, too.)
    quote(fault.found, std::min(length, std::strlen(tail) + 1), found);
    static_cast<void>(std::snprintf(text, room,
                                    "%s is not followed by its space; "
                                    "text typed by hand decodes with --lenient",
                                    found));
    return;
  }
  quote(fault.found, length, found);
  static_cast<void>(
      std::snprintf(text, room,
                    fault.kind == fault_kind::ends_inside_word
                        ? "the input ends inside %s; expected \"%c%s \"%s"
                        : "%s is not a code word; expected \"%c%s \"%s",
                    found, letter, tail,
                    fault.kind == fault_kind::ends_inside_word
                        ? ""
                        : lenient_pointer(fault, length)));
}

// The message for a fault of typed text, after where it is, with the
// hint and the letters it quotes in the words of the alphabet.
void tell_typed_fault(const unspell_fault& fault, std::size_t length,
                      const alphabet& alphabet, char* text, std::size_t room) {
  const word_list& words = word_tables_of(alphabet);
  char found[max_quoted];
  switch (fault.kind) {
    case fault_kind::unknown_word: {
      quote(fault.found, length, found, words);
      const std::string_view near =
          near_word({fault.found, length}, words, alphabet);
      if (near.empty()) {
        static_cast<void>(
            std::snprintf(text, room, "%s is not a code word", found));
      } else {
        static_cast<void>(std::snprintf(
            text, room, "%s is not a code word; did you mean \"%.*s\"?", found,
            static_cast<int>(near.size()), near.data()));
      }
      break;
    }
    case fault_kind::case_alone:
      quote(fault.found, length, found, words);
      static_cast<void>(std::snprintf(
          text, room, "%s is not followed by a letter's word", found));
      break;
    case fault_kind::name_cut_short: {
      quote(fault.found, length, found, words);
      const std::string_view phrase =
          phrase_begun({fault.found, length}, words);
      static_cast<void>(std::snprintf(
          text, room,
          "%s is not followed by the rest of its name, as in \"%.*s\"", found,
          static_cast<int>(phrase.size()), phrase.data()));
      break;
    }
    case fault_kind::hex_missing: {
      quote(fault.found, length, found);
      const bool code_point =
          same_word({fault.found, length}, alphabet.code_point_word);
      const std::string_view word =
          code_point ? alphabet.code_point_word : alphabet.byte_word;
      static_cast<void>(std::snprintf(
          text, room, "%s is not followed by a blank and %s, as in \"%.*s %s\"",
          found, code_point ? "a code point in hex" : "a byte in hex",
          static_cast<int>(word.size()), word.data(),
          code_point ? "E9" : "FF"));
      break;
    }
    case fault_kind::not_a_code_point:
      quote(fault.found, length, found);
      static_cast<void>(std::snprintf(
          text, room,
          "%s is not a code point in hex: 1 to 6 digits, at most 10FFFF, "
          "and not D800 to DFFF",
          found));
      break;
    case fault_kind::not_a_byte:
      quote(fault.found, length, found);
      static_cast<void>(std::snprintf(
          text, room, "%s is not a byte in hex: 1 or 2 digits", found));
      break;
    case fault_kind::not_a_code_word:
    case fault_kind::no_space:
    case fault_kind::ends_inside_word:
      break;  // the exact decoder's, told by tell_spelled_fault
  }
}

}  // namespace

fault_description describe(const unspell_fault& fault,
                           const alphabet& alphabet) {
  const std::size_t length = std::min(fault.found_length, max_found);
  fault_description d{};
  const int start = where(fault, d.text, sizeof d.text);
  char* const text = d.text + start;
  const std::size_t room = sizeof d.text - static_cast<std::size_t>(start);
  if (fault.kind == fault_kind::not_a_code_word ||
      fault.kind == fault_kind::no_space ||
      fault.kind == fault_kind::ends_inside_word) {
    tell_spelled_fault(fault, length, text, room);
  } else {
    tell_typed_fault(fault, length, alphabet, text, room);
  }
  return d;
}

}  // namespace radiospell
