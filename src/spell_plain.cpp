#include "spell_plain.hpp"

#include "radiospell/code_words.hpp"

namespace radiospell {

std::string spell_plain(std::string_view text) {
  std::string out;
  for (const char c : text) {
    out += c;
    const int byte = static_cast<unsigned char>(c);
    if (is_ascii_letter(byte)) {
      out += code_word_tail(byte);
      out += ' ';
    }
  }
  return out;
}

}  // namespace radiospell
