// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "radiospell/code_words.hpp"
#include "radiospell/spoken.hpp"
#include "radiospell/unspell.hpp"
#include "typed_words.hpp"

namespace radiospell {
namespace {

constexpr std::size_t max_found = sizeof unspell_fault::found;

// The most the found bytes take when quoted, every one escaped, with the
// quotes and the terminator.
constexpr std::size_t max_quoted = max_found * 4 + 3;

// Text in double quotes, on one line of printable ASCII whatever it holds.
void quote(const char* text, std::size_t length, char (&out)[max_quoted]) {
  char* at = out;
  *at++ = '"';
  for (std::size_t i = 0; i < std::min(length, max_found); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte > 0x7E || byte == '"' || byte == '\\') {
      static_cast<void>(std::snprintf(at, 5, "\\x%02X", byte));
      at += 4;
    } else {
      *at++ = static_cast<char>(byte);
    }
  }
  *at++ = '"';
  *at = '\0';
}

// Whether a and b differ by at most one letter added, taken away or
// changed, or two neighbours swapped, case aside.
bool one_edit_apart(std::string_view a, std::string_view b) {
  if (a.size() < b.size()) {
    std::swap(a, b);
  }
  if (a.size() - b.size() > 1) {
    return false;
  }
  std::size_t i = 0;
  while (i < b.size() && fold(a[i]) == fold(b[i])) {
    ++i;
  }
  const bool same_size = a.size() == b.size();
  const bool swapped = same_size && i + 1 < a.size() &&
                       fold(a[i]) == fold(b[i + 1]) &&
                       fold(a[i + 1]) == fold(b[i]);
  // remove_prefix rather than substr, whose range check would bring in
  // the C++ runtime's exceptions in an unoptimized build.
  std::string_view a_rest = a;
  std::string_view b_rest = b;
  a_rest.remove_prefix(std::min(a.size(), i + 1));
  b_rest.remove_prefix(std::min(b.size(), i + (same_size ? 1 : 0)));
  if (same_word(a_rest, b_rest)) {
    return true;
  }
  a.remove_prefix(std::min(a.size(), i + 2));
  b.remove_prefix(std::min(b.size(), i + 2));
  return swapped && same_word(a, b);
}

bool same_meaning(const typed_word& a, const typed_word& b) {
  return a.role == b.role && a.stands_for == b.stands_for;
}

// A word one edit from `found`, where every such word means the same (the
// first of them in the table); nullptr where none is, or they differ. A
// run cut short, longer than any word, gets none: nobody knows its end.
// A lone letter was meant as its code word (T as Tango, not at).
const typed_word* near_word(std::string_view found, const word_tables& words) {
  if (found.size() > max_typed_word) {
    return nullptr;
  }
  if (found.size() == 1) {
    return &code_word_of(found[0], words.words);
  }
  const typed_word* near = nullptr;
  for (const typed_word& w : words.words) {
    if (!one_edit_apart(found, w.spelling)) {
      continue;
    }
    if (near == nullptr) {
      near = &w;
    } else if (!same_meaning(*near, w)) {
      return nullptr;
    }
  }
  return near;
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
  const typed_word* w = find_typed_word(word);
  return w == nullptr || !same_word(word, w->spelling)
             ? ""
             : "; text typed by hand decodes with --lenient";
}

// The message's start: where the fault is.
int where(const unspell_fault& fault, char* text, std::size_t size) {
  return std::snprintf(text, size, "line %llu, column %llu: ",
                       static_cast<unsigned long long>(fault.line),
                       static_cast<unsigned long long>(fault.column));
}

// The first name that the word found begins.
const character_name& name_begun(std::string_view found,
                                 const word_tables& words) {
  for (std::size_t i = 0; i < words.name_count; ++i) {
    const character_name& n = words.names[i];
    if (!n.second.empty() && same_word(found, n.first)) {
      return n;
    }
  }
  return words.names[0];
}

}  // namespace

fault_description describe(const unspell_fault& fault,
                           const alphabet& alphabet) {
  const word_tables& words = word_tables_of(alphabet);
  const std::size_t length = std::min(fault.found_length, max_found);
  const char letter = fault.found[0];
  const char* const tail = code_word_tail(letter);
  char found[max_quoted];
  fault_description d{};
  const int start = where(fault, d.text, sizeof d.text);
  char* const text = d.text + start;
  const std::size_t room = sizeof d.text - static_cast<std::size_t>(start);
  switch (fault.kind) {
    case fault_kind::no_space:
      // The word alone, without what stood where its space belongs. (strlen,
      // as string_view's constructor from a C string would bring in the
      // C++ runtime unoptimized, too.)
      quote(fault.found, std::min(length, std::strlen(tail) + 1), found);
      static_cast<void>(
          std::snprintf(text, room,
                        "%s is not followed by its space; "
                        "text typed by hand decodes with --lenient",
                        found));
      break;
    case fault_kind::unknown_word: {
      quote(fault.found, length, found);
      const typed_word* near = near_word({fault.found, length}, words);
      if (near == nullptr) {
        static_cast<void>(
            std::snprintf(text, room, "%s is not a code word", found));
      } else {
        static_cast<void>(std::snprintf(
            text, room, "%s is not a code word; did you mean \"%.*s\"?", found,
            static_cast<int>(near->spelling.size()), near->spelling.data()));
      }
      break;
    }
    case fault_kind::case_alone:
      quote(fault.found, length, found);
      static_cast<void>(std::snprintf(
          text, room, "%s is not followed by a letter's word", found));
      break;
    case fault_kind::name_cut_short: {
      quote(fault.found, length, found);
      const character_name& n = name_begun({fault.found, length}, words);
      static_cast<void>(std::snprintf(
          text, room,
          "%s is not followed by the rest of its name, as in \"%.*s %.*s\"",
          found, static_cast<int>(n.first.size()), n.first.data(),
          static_cast<int>(n.second.size()), n.second.data()));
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
    case fault_kind::ends_inside_word:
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
      break;
  }
  return d;
}

}  // namespace radiospell
