// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "say_rows.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "radiospell/spoken.hpp"

namespace radiospell {
namespace {

// The names of the ASCII control characters, 0x00 to 0x1F, as ASCII
// itself gives them.
constexpr std::string_view control_names[32] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",
};

void append_hex(std::uint32_t value, int digits, std::string& out) {
  constexpr std::string_view hex = "0123456789ABCDEF";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    out += hex[(value >> static_cast<unsigned>(shift)) & 0xFU];
  }
}

void append_ascii(unsigned char byte, std::string& row) {
  if (byte < 0x20) {
    row += control_names[byte];
  } else if (byte == ' ') {
    row += "SP";
  } else if (byte == 0x7F) {
    row += "DEL";
  } else {
    row += static_cast<char>(byte);
  }
}

// The code point of the well-formed UTF-8 sequence that is all of
// `sequence`.
std::uint32_t code_point_of(std::string_view sequence) {
  constexpr unsigned char lead_bits[] = {0, 0, 0x1F, 0x0F, 0x07};
  std::uint32_t code_point =
      static_cast<unsigned char>(sequence[0]) & lead_bits[sequence.size()];
  for (const char c : sequence.substr(1)) {
    code_point = (code_point << 6U) | (static_cast<unsigned char>(c) & 0x3FU);
  }
  return code_point;
}

// The stand-in of one character: one byte or one UTF-8 sequence.
void append_one(std::string_view character, std::string& row) {
  const auto first = static_cast<unsigned char>(character[0]);
  if (first < 0x80) {
    append_ascii(first, row);
  } else if (character.size() == 1) {
    row += "\\x";
    append_hex(first, 2, row);
  } else {
    // At least four digits, as code points are written, and up to the
    // six of U+10FFFF.
    const std::uint32_t code_point = code_point_of(character);
    int digits = 4;
    while (digits < 6 &&
           code_point >> (4U * static_cast<unsigned>(digits)) != 0) {
      ++digits;
    }
    row += "U+";
    append_hex(code_point, digits, row);
  }
}

// The bytes of the UTF-8 sequence that a letter group's byte `lead` starts.
std::size_t sequence_length(unsigned char lead) {
  return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The most bytes a letter of the alphabet takes in either case.
std::size_t longest_letter(const alphabet& words) {
  std::size_t longest = 1;
  for (const letter_entry& l : words.letters) {
    longest = std::max({longest, l.letters.size(), lowercase_size(l.letters)});
  }
  return longest;
}

// Whether `rest` is the start of a longer letter of the alphabet, in
// either of its forms, which more text could complete.
bool begins_a_letter(std::string_view rest, const alphabet& words) {
  for (const letter_entry& l : words.letters) {
    for (const std::string& form :
         {std::string(l.letters), lowercase(l.letters)}) {
      if (form.size() > rest.size() && form.starts_with(rest)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

std::size_t settled_length(std::string_view block, const alphabet& words) {
  // Only a character that starts this close to the end might be the start
  // of a longer letter than the block holds.
  const std::size_t open = longest_letter(words) - 1;
  if (open == 0) {
    return block.size();
  }
  std::size_t at = 0;
  for (const spoken_character& s : spoken_characters(block, words)) {
    if (block.size() - at <= open && begins_a_letter(block.substr(at), words)) {
      break;
    }
    at += s.text.size();
  }
  return at;
}

void append_stand_in(std::string_view character, std::string& row) {
  if (character.size() == 1) {
    append_one(character, row);
    return;
  }
  while (!character.empty()) {
    const std::size_t length =
        std::min(sequence_length(static_cast<unsigned char>(character[0])),
                 character.size());
    append_one(character.substr(0, length), row);
    character.remove_prefix(length);
  }
}

void append_rows(std::string_view text, const alphabet& words,
                 std::uint64_t& said, std::string& rows) {
  for (const spoken_character& s : spoken_characters(text, words)) {
    char position[20];
    const auto printed =
        std::to_chars(position, position + sizeof position, ++said);
    rows.append(position, printed.ptr);
    rows += "  ";
    append_stand_in(s.text, rows);
    rows += "  ";
    if (!s.case_word.empty()) {
      rows += s.case_word;
      rows += ' ';
    }
    rows += s.word;
    rows += '\n';
  }
}

void append_line(std::string_view text, const alphabet& words, bool& started,
                 std::string& line) {
  const std::string said = spoken_line(text, words);
  if (said.empty()) {
    return;
  }
  if (started) {
    line += ", ";
  }
  line += said;
  started = true;
}

}  // namespace radiospell
