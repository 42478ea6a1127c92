// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// unradiospell: turns text that radiospell spelled, or that a person typed
// after hearing it spelled, back into the original.

#include <cstring>

#include "command_line.hpp"
#include "platform.hpp"
#include "radiospell/unspell.hpp"

namespace {

// Each block read is decoded and written out in full before the next read;
// only a word cut by the end of a read waits for the next one. The buffers
// are fixed, so memory stays the same whatever the length of the input.
constexpr std::size_t block_size = std::size_t{64} * 1024;
char input[block_size];
char output[radiospell::lenient_capacity(block_size)];

constexpr const char* program = "unradiospell";

constexpr const char usage[] =
    "Usage: unradiospell [-l] < spelled > original\n"
    "Turns text spelled in the radiotelephony spelling alphabet back into\n"
    "the original, from standard input to standard output.\n"
    "\n"
    "  -l, --lenient  decode text a person typed: words in any case, the\n"
    "                 published spellings, the digit words, the names of\n"
    "                 characters (capital tango, dash, question mark, ...),\n"
    "                 unicode E9 and byte FF for any other character or\n"
    "                 byte, separated by blanks, commas, hyphens or line ends\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Without -l, only text exactly as radiospell writes it is accepted.\n"
    "Exit status: 0 when all of the input was decoded, 1 when it was not\n"
    "or a read or write failed, 2 for a wrong command line.\n";

constexpr const char version[] =
    "unradiospell " RADIOSPELL_VERSION
    "\nCopyright (c) 2026 the radiospell developers; MIT licence.\n";

int fail(const char* operation) {
  radiospell::platform::report_failure(program, operation);
  return 1;
}

int reject(const radiospell::unspell_fault& fault) {
  radiospell::platform::report(program, radiospell::describe(fault).text);
  return 1;
}

int show(const char* text) {
  return radiospell::platform::write_output({text, std::strlen(text)})
             ? 0
             : fail("write");
}

int decode_exact() {
  namespace platform = radiospell::platform;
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

int decode_lenient() {
  namespace platform = radiospell::platform;
  radiospell::lenient_state state;
  for (;;) {
    const std::ptrdiff_t got = platform::read_input(input);
    if (got < 0) {
      return fail("read");
    }
    const std::size_t length =
        got == 0 ? radiospell::unspell_lenient_finish(state, std::span{output})
                 : radiospell::unspell_lenient_block(
                       {input, static_cast<std::size_t>(got)},
                       std::span{output}, state);
    if (!platform::write_output({output, length})) {
      return fail("write");
    }
    if (state.fault) {
      return reject(*state.fault);
    }
    if (got == 0) {
      return 0;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  using radiospell::request;
  switch (radiospell::read_command_line(argc, argv, program, "--lenient")) {
    case request::help:
      return show(usage);
    case request::version:
      return show(version);
    case request::refused:
      return 2;  // the status report_usage gives, as it has said why
    case request::with_l:
      radiospell::platform::prepare_output();
      return decode_lenient();
    case request::plain:
      break;
  }
  radiospell::platform::prepare_output();
  return decode_exact();
}
