#include <cstdio>

#include "radiospell/code_words.hpp"
#include "radiospell/unspell.hpp"

namespace radiospell {
namespace {

// The most a byte takes when quoted, and the quotes.
constexpr std::size_t max_quoted = max_spelled_length * 4 + 3;

// Text in double quotes, on one line of printable ASCII whatever it holds.
void quote(const char* text, std::size_t length, char (&out)[max_quoted]) {
  char* at = out;
  *at++ = '"';
  for (std::size_t i = 0; i < length; ++i) {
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

}  // namespace

fault_description describe(const unspell_fault& fault) {
  char found[max_quoted];
  quote(fault.found, fault.found_length, found);
  const char letter = fault.found[0];
  const char* const tail = code_word_tail(letter);
  const char* const format =
      fault.cut_short ? "line %llu, column %llu: the input ends inside %s; "
                        "expected \"%c%s \""
                      : "line %llu, column %llu: %s is not a code word; "
                        "expected \"%c%s \"";
  fault_description d{};
  static_cast<void>(std::snprintf(d.text, sizeof d.text, format,
                                  static_cast<unsigned long long>(fault.line),
                                  static_cast<unsigned long long>(fault.column),
                                  found, letter, tail));
  return d;
}

}  // namespace radiospell
