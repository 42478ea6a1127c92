// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_UNICODE_CASE_HPP
#define RADIOSPELL_UNICODE_CASE_HPP

// Said first, as every header of the library does.
#if __cplusplus < 202002L
#error "radiospell needs C++20: compile with -std=c++20 or later"
#endif

// Unicode's simple case mapping (one code point to one, as UnicodeData.txt
// gives it) for the scripts the alphabets' letters come from: ASCII, the
// Latin-1 Supplement, Latin Extended-A, Cyrillic and the capital sharp s.
// Every other code point maps to itself.
namespace radiospell {

// In Latin Extended-A and Cyrillic, most pairs sit side by side: the
// capital at an even or odd place, the small letter after it.
constexpr bool is_paired_capital(char32_t c, char32_t first, char32_t last,
                                 char32_t parity) {
  return c >= first && c <= last && (c & 1U) == parity;
}

constexpr char32_t simple_lowercase(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
    return c + 0x20;
  }
  if (c >= 0x0400 && c <= 0x040F) {
    return c + 0x50;  // Ѐ … Џ
  }
  if (c >= 0x0410 && c <= 0x042F) {
    return c + 0x20;  // А … Я
  }
  if (is_paired_capital(c, 0x0100, 0x012F, 0) ||
      is_paired_capital(c, 0x0132, 0x0137, 0) ||
      is_paired_capital(c, 0x0139, 0x0148, 1) ||
      is_paired_capital(c, 0x014A, 0x0177, 0) ||
      is_paired_capital(c, 0x0179, 0x017E, 1) ||
      is_paired_capital(c, 0x0460, 0x0481, 0) ||
      is_paired_capital(c, 0x048A, 0x04BF, 0) ||
      is_paired_capital(c, 0x04C1, 0x04CE, 1) ||
      is_paired_capital(c, 0x04D0, 0x052F, 0)) {
    return c + 1;
  }
  switch (c) {
    case 0x0130:  // İ
      return U'i';
    case 0x0178:  // Ÿ
      return 0xFF;
    case 0x04C0:  // Ӏ
      return 0x04CF;
    case 0x1E9E:  // ẞ
      return 0xDF;
    default:
      return c;
  }
}

constexpr char32_t simple_uppercase(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
    return c - 0x20;
  }
  if (c >= 0x0450 && c <= 0x045F) {
    return c - 0x50;
  }
  if (c >= 0x0430 && c <= 0x044F) {
    return c - 0x20;
  }
  if (is_paired_capital(c, 0x0101, 0x012F, 1) ||
      is_paired_capital(c, 0x0133, 0x0137, 1) ||
      is_paired_capital(c, 0x013A, 0x0148, 0) ||
      is_paired_capital(c, 0x014B, 0x0177, 1) ||
      is_paired_capital(c, 0x017A, 0x017E, 0) ||
      is_paired_capital(c, 0x0461, 0x0481, 1) ||
      is_paired_capital(c, 0x048B, 0x04BF, 1) ||
      is_paired_capital(c, 0x04C2, 0x04CE, 0) ||
      is_paired_capital(c, 0x04D1, 0x052F, 1)) {
    return c - 1;
  }
  switch (c) {
    case 0xB5:  // µ, whose capital is Greek
      return 0x039C;
    case 0x0131:  // ı
      return U'I';
    case 0xFF:  // ÿ
      return 0x0178;
    case 0x017F:  // ſ
      return U'S';
    case 0x04CF:  // ӏ
      return 0x04C0;
    default:
      return c;  // ß among them: it has no capital of one code point
  }
}

}  // namespace radiospell

#endif
