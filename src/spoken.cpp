#include "radiospell/spoken.hpp"

#include <cstdio>

#include "spelled_rows.hpp"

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

// What to say for the character at the start of `text`.
spoken_character speak_first(std::string_view text) {
  const char c = text[0];
  const auto byte = static_cast<unsigned char>(c);
  if (is_ascii_letter(byte)) {
    const row& r = row_of(c);
    return {text.substr(0, 1), byte < 'a' ? capital_word : small_word,
            std::string(r.bytes, r.length - 1U)};
  }
  if (c >= '0' && c <= '9') {
    return {text.substr(0, 1), {}, std::string(digit_words[c - '0'])};
  }
  for (const character_name& name : character_names) {
    if (name.character == c) {
      return {text.substr(0, 1), {}, two_words(name.first, name.second)};
    }
  }
  char32_t code_point = byte;
  std::size_t length = byte < 0x80 ? 1 : utf8_length(text, code_point);
  char word[16];
  if (length == 0) {
    length = 1;
    static_cast<void>(std::snprintf(word, sizeof word, "%.*s %02X",
                                    static_cast<int>(byte_word.size()),
                                    byte_word.data(), byte));
  } else {
    static_cast<void>(std::snprintf(
        word, sizeof word, "%.*s %X", static_cast<int>(unicode_word.size()),
        unicode_word.data(), static_cast<unsigned>(code_point)));
  }
  return {text.substr(0, length), {}, word};
}

}  // namespace

std::vector<spoken_character> spoken_characters(std::string_view text) {
  std::vector<spoken_character> spoken;
  while (!text.empty()) {
    spoken.push_back(speak_first(text));
    text.remove_prefix(spoken.back().text.size());
  }
  return spoken;
}

std::string spoken_line(std::string_view text) {
  std::string line;
  for (const spoken_character& s : spoken_characters(text)) {
    if (!line.empty()) {
      line += ", ";
    }
    line += s.case_word.empty() ? s.word : two_words(s.case_word, s.word);
  }
  return line;
}

}  // namespace radiospell
