// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "radiospell/spoken.hpp"

#include <cstdio>
#include <utility>

#include "radiospell/code_words.hpp"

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

char lower(char c) {
  return is_ascii_letter(static_cast<unsigned char>(c))
             ? static_cast<char>(c | 0x20)
             : c;
}

// Whether `text` begins with `letters`, ASCII case aside.
bool begins_with(std::string_view text, std::string_view letters) {
  if (text.size() < letters.size()) {
    return false;
  }
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (lower(text[i]) != lower(letters[i])) {
      return false;
    }
  }
  return true;
}

// The letter of the alphabet that `text` begins with, the longest where
// several do, or nullptr.
const letter_entry* letter_at(std::string_view text, const alphabet& a) {
  const letter_entry* found = nullptr;
  for (const letter_entry& l : a.letters) {
    if (begins_with(text, l.letters) &&
        (found == nullptr || l.letters.size() > found->letters.size())) {
      found = &l;
    }
  }
  return found;
}

// A letter's word as radiospell writes it: the letters as the text holds
// them, and the rest of the word in lower case ("romeo" for r).
spoken_character speak_letter(std::string_view text, const letter_entry& l,
                              const alphabet& a) {
  const std::string_view letters = text.substr(0, l.letters.size());
  std::string word(l.word);
  if (begins_with(l.word, l.letters)) {
    word = letters;
    for (const char c : l.word.substr(l.letters.size())) {
      word += lower(c);
    }
  }
  return {letters, letters == l.letters ? a.capital.word : a.small.word,
          std::move(word)};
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
  if (const letter_entry* l = letter_at(text, a)) {
    return speak_letter(text, *l, a);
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
