// unradiospell: turns text that radiospell spelled back into the original.

#include "platform.hpp"
#include "radiospell/unspell.hpp"

namespace {

// Each block read is decoded and written out in full before the next read;
// only a word cut by the end of a read waits for the next one. The buffers
// are fixed, so memory stays the same whatever the length of the input.
constexpr std::size_t block_size = std::size_t{64} * 1024;
char input[block_size];
char output[radiospell::unspelled_capacity(block_size)];

constexpr const char* program = "unradiospell";

int fail(const char* operation) {
  radiospell::platform::report_failure(program, operation);
  return 1;
}

int reject(const radiospell::unspell_fault& fault) {
  radiospell::platform::report(program, radiospell::describe(fault).text);
  return 1;
}

}  // namespace

int main() {
  namespace platform = radiospell::platform;
  platform::prepare_output();
  radiospell::unspell_state state;
  for (;;) {
    const std::ptrdiff_t got = platform::read_input(input);
    if (got < 0) {
      return fail("read");
    }
    if (got == 0) {
      return radiospell::unspell_finish(state) ? 0 : reject(*state.fault);
    }
    const std::size_t length = radiospell::unspell_block(
        {input, static_cast<std::size_t>(got)}, std::span{output}, state);
    if (!platform::write_output({output, length})) {
      return fail("write");
    }
    if (state.fault) {
      return reject(*state.fault);
    }
  }
}
