#include <cstdio>
#include <radiospell/spell.hpp>
#include <radiospell/unspell.hpp>
#include <string>

int main() {
  // The whole text at once, then a block the way a stream is spelled, then
  // a text decoded.
  std::string out = radiospell::spell("Hi 7");
  char block[radiospell::spelled_capacity(3)];
  out.append(block, radiospell::spell_block({"\nxY", 3}, std::span{block}));
  out += '\n' + radiospell::unspell("Hotel india ").text;
  std::fputs(out.c_str(), stdout);
  return 0;
}
