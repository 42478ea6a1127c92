// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

// radiosay: writes what to say to read a text out character by character,
// so that the listener can write it back exactly.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "command_line.hpp"
#include "platform.hpp"
#include "say_rows.hpp"
#include "utf8_cut.hpp"

namespace {

// Each block read is said and written out in full before the next read;
// only a character cut by the end of a read, or what may begin a letter
// group, waits for the rest of it. The
// input buffer is fixed and the output's grows no larger than one block's
// words, so memory stays the same whatever the length of the input.
constexpr std::size_t block_size = std::size_t{16} * 1024;
char input[block_size];

constexpr const char* program = "radiosay";

// The usage, the ids of the alphabets between its two parts.
constexpr std::string_view usage =
    "Usage: radiosay [-l] [--alphabet ID] < text\n"
    "Writes what to say to read a text out character by character, so that\n"
    "the listener can write it back exactly: a row for each character, with\n"
    "its position, the character (SP, LF, U+00E9, ... where it is a blank,\n"
    "a control or outside ASCII) and its words (capital Tango, Zero, dash).\n"
    "\n"
    "  -l, --line     write the words on one line, separated by \", \", as\n"
    "                 unradiospell -l takes them back\n"
    "      --alphabet ID\n"
    "                 say the words of the alphabet ID, not ICAO's;\n"
    "                 --alphabet list lists the alphabets, a line each:\n"
    "                 id, language tag and name\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "The alphabets:\n"
    "  ";
constexpr std::string_view usage_end =
    "\n"
    "unradiospell -l --alphabet ID takes the line back, and ICAO's words\n"
    "too, whatever the alphabet. In German:\n"
    "  printf 'ja 2' | radiosay -l --alphabet de\n"
    "  klein jena, klein aachen, Leerzeichen, Zwo\n"
    "\n"
    "Exit status: 0 when all of the input was said, 1 when a read or write\n"
    "failed, 2 for a wrong command line.\n";

constexpr std::string_view version =
    "radiosay " RADIOSPELL_VERSION
    "\nCopyright (c) 2026 the radiospell developers; MIT licence.\n";

int fail(const char* operation) {
  radiospell::platform::report_failure(program, operation);
  return 1;
}

// Says standard input in rows, or on one line, in the words of `words`.
int say(bool on_one_line, const radiospell::alphabet& words) {
  namespace platform = radiospell::platform;
  std::string out;
  std::uint64_t said = 0;
  bool started = false;  // whether the line has begun
  std::size_t held = 0;  // the start of a character cut by the last read
  for (;;) {
    const std::ptrdiff_t got =
        platform::read_input({input + held, block_size - held});
    if (got < 0) {
      return fail("read");
    }
    const std::size_t filled = held + static_cast<std::size_t>(got);
    // At the end, a character cut short is said as the bytes it is, and
    // the start of a letter group as the letters it is.
    const std::size_t whole =
        got == 0 ? filled
                 : radiospell::settled_length(
                       {input, radiospell::whole_characters({input, filled})},
                       words);
    out.clear();
    if (!on_one_line) {
      radiospell::append_rows({input, whole}, words, said, out);
    } else {
      radiospell::append_line({input, whole}, words, started, out);
    }
    if (!platform::write_output(out)) {
      return fail("write");
    }
    if (got == 0) {
      return 0;
    }
    held = filled - whole;
    std::memmove(input, input + whole, held);
  }
}

}  // namespace

int main(int argc, char** argv) {
  using radiospell::request;
  const radiospell::command line =
      radiospell::read_command_line(argc, argv, program, "--line");
  if (const int status = radiospell::answer_without_input(
          line.asked, program, usage, usage_end, version);
      status != radiospell::not_answered) {
    return status;
  }
  radiospell::platform::prepare_output();
  return say(line.asked == request::with_l, *line.words);
}
