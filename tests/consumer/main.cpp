// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include <cstdio>
#include <cstring>
#include <radiospell/spell.hpp>
#include <radiospell/unspell.hpp>
#include <string>
#include <vector>

#ifdef EXPECT_GNU_CXX23
static_assert(__cplusplus > 202002L, "built as C++20, not as asked");
#ifdef __STRICT_ANSI__
#error "built without the GNU extensions asked for"
#endif
#endif

int main(int argc, char** argv) {
  // Too small an output, as a span and as an array: this must end the
  // program, not write past the buffer.
  if (argc > 1 && std::strcmp(argv[1], "too-small-span") == 0) {
    std::vector<char> four(4);
    return static_cast<int>(radiospell::spell_block({"Hello", 5}, four));
  }
  if (argc > 1 && std::strcmp(argv[1], "too-small-array") == 0) {
    char four[4];
    return static_cast<int>(radiospell::spell_block({"Hello", 5}, four));
  }
  // The whole text at once, then a block the way a stream is spelled, then
  // a text decoded, exactly and as typed.
  std::string out = radiospell::spell("Hi 7");
  char block[radiospell::spelled_capacity(3)];
  out.append(block, radiospell::spell_block({"\nxY", 3}, std::span{block}));
  out += '\n' + radiospell::unspell("Hotel india ").text;
  out += radiospell::unspell_lenient(" one-TWO").text;
  std::fputs(out.c_str(), stdout);
  return 0;
}
