#ifndef RADIOSPELL_CODE_WORDS_HPP
#define RADIOSPELL_CODE_WORDS_HPP

// Said first, before an older standard trips over std::span.
#if __cplusplus < 202002L
#error "radiospell needs C++20: compile with -std=c++20 or later"
#endif

#include <cstddef>

namespace radiospell {

// The code words of the radiotelephony spelling alphabet, A to Z, without
// their first letter: that letter is always the input byte itself, so it
// keeps the case it was typed in while the tail is always lowercase.
inline constexpr const char* code_word_tails[26] = {
    "lpha",  "ravo",   "harlie", "elta",  "cho",   "oxtrot", "olf",
    "otel",  "ndia",   "uliet",  "ilo",   "ima",   "ike",    "ovember",
    "scar",  "apa",    "uebec",  "omeo",  "ierra", "ango",   "niform",
    "ictor", "hiskey", "-ray",   "ankee", "ulu",
};

// The most bytes one input byte becomes: N, "ovember" and a space.
inline constexpr std::size_t max_spelled_length = 9;

// ASCII letters only, by their two ranges: no locale or code page takes part.
constexpr bool is_ascii_letter(int c) {
  return (c >= 0x41 && c <= 0x5A) || (c >= 0x61 && c <= 0x7A);
}

// The tail of the code word for an ASCII letter of either case, or "" for any
// other value, so that no argument can reach outside the table.
constexpr const char* code_word_tail(int letter) {
  if (!is_ascii_letter(letter)) {
    return "";
  }
  return code_word_tails[(letter & 0x5F) - 0x41];
}

}  // namespace radiospell

#endif
