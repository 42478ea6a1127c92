// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "radiospell/spoken.hpp"

#include <algorithm>
#include <cstdio>

#include "radiospell/unicode_case.hpp"

namespace radiospell {
namespace {

// The length of the UTF-8 sequence that starts text[0], or 0 where it
// starts none: lead and continuation bytes checked, overlong forms,
// surrogates and code points past U+10FFFF refused.
std::size_t utf8_length(std::string_view text, char32_t& code_point) {
  const auto byte = [&](std::size_t i) {
    return static_cast<unsigned char>(text[i]);
  };
  const unsigned lead = byte(0);
  std::size_t length = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, least = 0x80, code_point = lead & 0x1FU;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, least = 0x800, code_point = lead & 0x0FU;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, least = 0x10000, code_point = lead & 0x07U;
  } else {
    return 0;
  }
  if (text.size() < length) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0U) != 0x80) {
      return 0;
    }
    code_point = (code_point << 6) | (byte(i) & 0x3FU);
  }
  const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
  return code_point < least || code_point > 0x10FFFF || surrogate ? 0 : length;
}

// Two words said one after the other, or the first alone.
std::string two_words(std::string_view first, std::string_view second) {
  std::string words(first);
  if (!second.empty()) {
    words += ' ';
    words += second;
  }
  return words;
}

// The code point at the start of `text` and its length, 1 for ASCII, or 0
// where it starts no UTF-8 sequence.
std::size_t code_point_at(std::string_view text, char32_t& code_point) {
  const auto lead = static_cast<unsigned char>(text[0]);
  code_point = lead;
  return lead < 0x80 ? 1 : utf8_length(text, code_point);
}

void append_utf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
    return;
  }
  const std::size_t length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  constexpr unsigned char leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
  out += static_cast<char>(leads[length] | (c >> (6 * (length - 1))));
  for (std::size_t i = length - 1; i > 0; --i) {
    out += static_cast<char>(0x80U | ((c >> (6 * (i - 1))) & 0x3FU));
  }
}

// The code point that the alphabet's data holds at the start of `data`,
// which is then moved past it (past one byte, where the data is no UTF-8).
char32_t take_code_point(std::string_view& data) {
  char32_t c = 0;
  data.remove_prefix(std::max<std::size_t>(code_point_at(data, c), 1));
  return c;
}

// How many bytes of `text` hold `letters`, in capitals as written or,
// where `small`, with each code point in lower case; 0 where it does not
// begin with them.
std::size_t letters_at(std::string_view text, std::string_view letters,
                       bool small) {
  std::size_t matched = 0;
  while (!letters.empty()) {
    const char32_t wanted = take_code_point(letters);
    char32_t found = 0;
    const std::size_t length =
        matched < text.size() ? code_point_at(text.substr(matched), found) : 0;
    if (length == 0 || found != (small ? simple_lowercase(wanted) : wanted)) {
      return 0;
    }
    matched += length;
  }
  return matched;
}

// A letter of the alphabet where a text begins: which, in how many bytes,
// and whether in lower case.
struct letter_found {
  const letter_entry* letter = nullptr;
  std::size_t length = 0;
  bool small = false;
};

// The letter of the alphabet that `text` begins with, the longest where
// several do; none where none does.
letter_found letter_at(std::string_view text, const alphabet& a) {
  letter_found found;
  for (const letter_entry& l : a.letters) {
    for (const bool small : {false, true}) {
      const std::size_t length = letters_at(text, l.letters, small);
      if (length > found.length) {
        found = {&l, length, small};
      }
    }
  }
  return found;
}

// A letter's case word and word: the word as written after a capital
// letter, all in lower case after a small one ("romeo" for r).
spoken_character speak_letter(std::string_view text, const letter_found& l,
                              const alphabet& a) {
  if (l.small) {
    return {text.substr(0, l.length), a.small.word, lowercase(l.letter->word)};
  }
  return {text.substr(0, l.length), a.capital.word,
          std::string(l.letter->word)};
}

// A character that has no word, by its code point, or a byte that is no
// UTF-8, by its value.
spoken_character speak_value(std::string_view text, const alphabet& a) {
  const auto byte = static_cast<unsigned char>(text[0]);
  char32_t code_point = byte;
  std::size_t length = byte < 0x80 ? 1 : utf8_length(text, code_point);
  char hex[16];
  std::string_view word = a.code_point_word;
  if (length == 0) {
    length = 1;
    word = a.byte_word;
    static_cast<void>(std::snprintf(hex, sizeof hex, " %02X", byte));
  } else {
    static_cast<void>(std::snprintf(hex, sizeof hex, " %X",
                                    static_cast<unsigned>(code_point)));
  }
  return {text.substr(0, length), {}, std::string(word) + hex};
}

// What to say for the character at the start of `text`.
spoken_character speak_first(std::string_view text, const alphabet& a) {
  const char c = text[0];
  if (const letter_found l = letter_at(text, a); l.letter != nullptr) {
    return speak_letter(text, l, a);
  }
  if (c >= '0' && c <= '9') {
    return {text.substr(0, 1), {}, std::string(a.digits[c - '0'].word)};
  }
  for (const name_entry& n : a.names) {
    if (n.character == c) {
      return {text.substr(0, 1), {}, std::string(n.name)};
    }
  }
  return speak_value(text, a);
}

}  // namespace

std::string lowercase(std::string_view text) {
  std::string lower;
  while (!text.empty()) {
    append_utf8(simple_lowercase(take_code_point(text)), lower);
  }
  return lower;
}

std::vector<spoken_character> spoken_characters(std::string_view text,
                                                const alphabet& alphabet) {
  std::vector<spoken_character> spoken;
  while (!text.empty()) {
    spoken.push_back(speak_first(text, alphabet));
    text.remove_prefix(spoken.back().text.size());
  }
  return spoken;
}

std::string spoken_line(std::string_view text, const alphabet& alphabet) {
  std::string line;
  for (const spoken_character& s : spoken_characters(text, alphabet)) {
    if (!line.empty()) {
      line += ", ";
    }
    line += s.case_word.empty() ? s.word : two_words(s.case_word, s.word);
  }
  return line;
}

}  // namespace radiospell
