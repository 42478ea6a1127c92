// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

// radiosay: writes what to say to read a text out character by character,
// so that the listener can write it back exactly.

#include <cstdint>
#include <cstring>
#include <string>

#include "platform.hpp"
#include "say_rows.hpp"
#include "utf8_cut.hpp"

namespace {

// Each block read is said and written out in full before the next read;
// only a character cut by the end of a read waits for the rest of it. The
// input buffer is fixed and the output's grows no larger than one block's
// words, so memory stays the same whatever the length of the input.
constexpr std::size_t block_size = std::size_t{16} * 1024;
char input[block_size];

constexpr const char* program = "radiosay";

constexpr const char usage[] =
    "Usage: radiosay [-l] < text\n"
    "Writes what to say to read a text out character by character, so that\n"
    "the listener can write it back exactly: a row for each character, with\n"
    "its position, the character (SP, LF, U+00E9, ... where it is a blank,\n"
    "a control or outside ASCII) and its words (capital Tango, Zero, dash).\n"
    "\n"
    "  -l, --line     write the words on one line, separated by \", \", as\n"
    "                 unradiospell -l takes them back\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when all of the input was said, 1 when a read or write\n"
    "failed, 2 for a wrong command line.\n";

constexpr const char version[] =
    "radiosay " RADIOSPELL_VERSION
    "\nCopyright (c) 2026 the radiospell developers; MIT licence.\n";

int fail(const char* operation) {
  radiospell::platform::report_failure(program, operation);
  return 1;
}

int show(const char* text) {
  return radiospell::platform::write_output({text, std::strlen(text)})
             ? 0
             : fail("write");
}

// What the command line asks for.
enum class request { rows, line, help, version, refused };

// Says standard input in the form asked for, rows or line.
int say(request form) {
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
    // At the end, a character cut short is said as the bytes it is.
    const std::size_t whole =
        got == 0 ? filled : radiospell::whole_characters({input, filled});
    out.clear();
    if (form == request::rows) {
      radiospell::append_rows({input, whole}, said, out);
    } else {
      radiospell::append_line({input, whole}, started, out);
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

// Reads the command line; a line it refuses has been reported.
request read_command_line(int argc, char** argv) {
  namespace platform = radiospell::platform;
  constexpr const char* no_operands =
      "no file operands; it reads standard input";
  request form = request::rows;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--line") == 0) {
      form = request::line;
    } else if (std::strcmp(arg, "--help") == 0) {
      return request::help;
    } else if (std::strcmp(arg, "--version") == 0) {
      return request::version;
    } else if (std::strcmp(arg, "--") == 0) {
      if (i + 1 < argc) {
        platform::report_usage(program, no_operands);
        return request::refused;
      }
    } else if (arg[0] == '-' && arg[1] != '-' && arg[1] != '\0') {
      // Short options, alone or together: -l, -h, -lh.
      for (const char* option = arg + 1; *option != '\0'; ++option) {
        if (*option == 'h') {
          return request::help;
        }
        if (*option != 'l') {
          const char unknown[] = {'-', *option, '\0'};
          platform::report_usage(program, "unknown option", unknown);
          return request::refused;
        }
        form = request::line;
      }
    } else if (arg[0] == '-' && arg[1] == '-') {
      platform::report_usage(program, "unknown option", arg);
      return request::refused;
    } else {
      platform::report_usage(program, no_operands);
      return request::refused;
    }
  }
  return form;
}

}  // namespace

int main(int argc, char** argv) {
  const request asked = read_command_line(argc, argv);
  switch (asked) {
    case request::help:
      return show(usage);
    case request::version:
      return show(version);
    case request::refused:
      return 2;  // the status report_usage gives, as it has said why
    case request::rows:
    case request::line:
      break;
  }
  radiospell::platform::prepare_output();
  return say(asked);
}
