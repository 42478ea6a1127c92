// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// unradiospell: turns text that radiospell spelled, or that a person typed
// after hearing it spelled, back into the original.

#include <algorithm>
#include <cstring>
#include <string_view>

#include "command_line.hpp"
#include "platform.hpp"
#include "radiospell/unspell.hpp"

namespace {

// Each block read is decoded and written out in full before the next read;
// only a word cut by the end of a read waits for the next one. The buffers
// are fixed, so memory stays the same whatever the length of the input.
constexpr std::size_t block_size = std::size_t{64} * 1024;
char input[block_size];
// Both modes decode into this one buffer, sized for the most that lenient decoding can make of a
// full input block.
char output[radiospell::lenient_capacity(block_size)];

constexpr const char* program = "unradiospell";

// The usage, the ids of the alphabets between its two parts.
constexpr std::string_view usage =
    "Usage: unradiospell [-l [--alphabet ID]] < spelled > original\n"
    "Turns text spelled in the radiotelephony spelling alphabet back into\n"
    "the original, from standard input to standard output.\n"
    "\n"
    "  -l, --lenient  decode text a person typed: words in any case, the\n"
    "                 published spellings, the digit words, the names of\n"
    "                 characters (capital tango, dash, question mark, ...),\n"
    "                 unicode E9 and byte FF for any other character or\n"
    "                 byte, separated by blanks, commas, hyphens or line ends\n"
    "      --alphabet ID\n"
    "                 with -l, decode the words of the alphabet ID as well\n"
    "                 as ICAO's, which every alphabet takes, and name its\n"
    "                 words first in a hint; --alphabet list lists the\n"
    "                 alphabets, a line each: id, language tag and name\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "The alphabets:\n"
    "  ";
constexpr std::string_view usage_end =
    "\n"
    "In German:\n"
    "  printf 'Koeln Aachen Zwo' | unradiospell -l --alphabet de\n"
    "  KA2\n"
    "\n"
    "Without -l, only text exactly as radiospell writes it is accepted.\n"
    "Exit status: 0 when all of the input was decoded, 1 when it was not\n"
    "or a read or write failed, 2 for a wrong command line.\n";

// RADIOSPELL_VERSION has to be a string literal, since it is joined to its neighbours at compile
// time.
constexpr std::string_view version =
    "unradiospell " RADIOSPELL_VERSION
    "\nCopyright (c) 2026 the radiospell developers; MIT licence.\n";

// Returns the exit status 1, so that a caller can report and leave in one statement.
int fail(const char* operation) {
  radiospell::platform::report_failure(program, operation);
  return 1;
}

// The exact mode leaves `words` at ICAO's; the lenient mode passes the alphabet it decoded with,
// so that the message is worded from that one.
int reject(const radiospell::unspell_fault& fault,
           const radiospell::alphabet& words = radiospell::alphabets::icao) {
  radiospell::platform::report(program,
                               radiospell::describe(fault, words).text);
  return 1;
}

// Reads, decodes and writes block by block until the input ends or something fails, and returns
// the exit status.
int decode_exact() {
  namespace platform = radiospell::platform;
  // Lives outside the loop because it carries the start of a cut word, the offset and the line
  // count from one block to the next.
  radiospell::unspell_state state;
  for (;;) {
    const std::ptrdiff_t got = platform::read_input(input);
    if (got < 0) {
      return fail("read");
    }
    // A word still held here was cut by the end of the input. unspell_finish records that as a
    // fault and returns false just when a fault is set, so the dereference has a value.
    if (got == 0) {
      return radiospell::unspell_finish(state) ? 0 : reject(*state.fault);
    }
    const std::size_t length = radiospell::unspell_block(
        {input, static_cast<std::size_t>(got)}, std::span{output}, state);
    // Written before the fault is looked at: `length` covers what was decoded ahead of a bad word,
    // and that text still reaches the output.
    if (!platform::write_output({output, length})) {
      return fail("write");
    }
    if (state.fault) {
      return reject(*state.fault);
    }
  }
}

int decode_lenient(const radiospell::alphabet& words) {
  namespace platform = radiospell::platform;
  radiospell::lenient_state state{words};
  for (;;) {
    const std::ptrdiff_t got = platform::read_input(input);
    if (got < 0) {
      return fail("read");
    }
    // Unlike the exact mode's finish, this one can yield output, so the end of the input takes the
    // same path through the write and the fault check as a block does.
    const std::size_t length =
        got == 0 ? radiospell::unspell_lenient_finish(state, std::span{output})
                 : radiospell::unspell_lenient_block(
                       {input, static_cast<std::size_t>(got)},
                       std::span{output}, state);
    if (!platform::write_output({output, length})) {
      return fail("write");
    }
    if (state.fault) {
      return reject(*state.fault, words);
    }
    // Tested last, once what the finish produced is written and its fault, if any, reported.
    if (got == 0) {
      return 0;
    }
  }
}

// Refuses an alphabet other than ICAO's without -l.
int refuse_exact(const radiospell::alphabet& words) {
  const std::string_view id = words.id;
  char quoted[32] = {};
  // Copies at most 31 bytes into the zeroed array, so a terminating zero remains: an id of 40
  // bytes would be shown by its first 31.
  std::memcpy(quoted, id.data(), std::min(id.size(), sizeof quoted - 1));
  return radiospell::platform::report_usage(
      program, "--alphabet", quoted,
      " needs -l: the exact mode reads radiospell's words only");
}

}  // namespace

int main(int argc, char** argv) {
  using radiospell::request;
  const radiospell::command line =
      radiospell::read_command_line(argc, argv, program, "--lenient");
  // Requests that need no decoding end here, before any input is read.
  if (const int status = radiospell::answer_without_input(
          line.asked, program, usage, usage_end, version);
      status != radiospell::not_answered) {
    return status;
  }
  if (line.asked == request::with_l) {
    radiospell::platform::prepare_output();
    return decode_lenient(*line.words);
  }
  // Compares addresses, not ids: only the library's own ICAO object passes.
  if (line.words != &radiospell::alphabets::icao) {
    return refuse_exact(*line.words);
  }
  radiospell::platform::prepare_output();
  return decode_exact();
}
