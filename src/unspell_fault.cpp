#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "radiospell/code_words.hpp"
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
// changed, case aside.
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
  const std::size_t skip = a.size() == b.size() ? 1 : 0;
  // remove_prefix rather than substr, whose range check would bring in
  // the C++ runtime's exceptions in an unoptimized build.
  a.remove_prefix(std::min(a.size(), i + 1));
  b.remove_prefix(std::min(b.size(), i + skip));
  return same_word(a, b);
}

// The one word within one edit of `found`, or nullptr where there is none,
// or more than one.
const typed_word* near_word(std::string_view found) {
  const typed_word* near = nullptr;
  for (const typed_word& w : typed_words) {
    if (one_edit_apart(found, w.spelling)) {
      if (near != nullptr) {
        return nullptr;
      }
      near = &w;
    }
  }
  return near;
}

}  // namespace

fault_description describe(const unspell_fault& fault) {
  const std::size_t length = std::min(fault.found_length, max_found);
  const char letter = fault.found[0];
  const char* const tail = code_word_tail(letter);
  char found[max_quoted];
  const auto line = static_cast<unsigned long long>(fault.line);
  const auto column = static_cast<unsigned long long>(fault.column);
  fault_description d{};
  switch (fault.kind) {
    case fault_kind::no_space:
      // The word alone, without what stood where its space belongs. (strlen,
      // as string_view's constructor from a C string would bring in the
      // C++ runtime unoptimized, too.)
      quote(fault.found, std::min(length, std::strlen(tail) + 1), found);
      static_cast<void>(std::snprintf(
          d.text, sizeof d.text,
          "line %llu, column %llu: %s is not followed by its space; "
          "text typed by hand decodes with --lenient",
          line, column, found));
      break;
    case fault_kind::unknown_word: {
      quote(fault.found, length, found);
      const typed_word* near = near_word({fault.found, length});
      if (near == nullptr) {
        static_cast<void>(
            std::snprintf(d.text, sizeof d.text,
                          "line %llu, column %llu: %s is not a code word", line,
                          column, found));
      } else {
        static_cast<void>(std::snprintf(
            d.text, sizeof d.text,
            "line %llu, column %llu: %s is not a code word; "
            "did you mean \"%.*s\"?",
            line, column, found, static_cast<int>(near->spelling.size()),
            near->spelling.data()));
      }
      break;
    }
    case fault_kind::not_a_code_word:
    case fault_kind::ends_inside_word:
      quote(fault.found, length, found);
      static_cast<void>(std::snprintf(
          d.text, sizeof d.text,
          fault.kind == fault_kind::ends_inside_word
              ? "line %llu, column %llu: the input ends inside %s; "
                "expected \"%c%s \""
              : "line %llu, column %llu: %s is not a code word; "
                "expected \"%c%s \"",
          line, column, found, letter, tail));
      break;
  }
  return d;
}

}  // namespace radiospell
