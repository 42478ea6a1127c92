// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_COMMAND_LINE_HPP
#define RADIOSPELL_COMMAND_LINE_HPP

#include <string_view>

#include "radiospell/alphabet.hpp"

namespace radiospell {

// What a command line of the programs that take options asks for: their
// one option, -l and its long name, or neither; help; the version; the
// list of alphabets; or nothing, for a line that was refused and has been
// reported.
enum class request { plain, with_l, help, version, list, refused };

struct command {
  request asked = request::plain;
  // The alphabet that --alphabet names, ICAO's where none is named.
  const alphabet* words = &alphabets::icao;
};

// Reads the command line of `program`, whose -l is also `long_l` ("--line",
// "--lenient"): short options alone or together (-l, -h, -lh), --help,
// --version, --alphabet ID or --alphabet=ID with the id of one of
// alphabets::all or "list", and "--" before nothing. An unknown option or
// alphabet, an --alphabet without an id, or a file operand is reported,
// with the usage hint, as refused.
command read_command_line(int argc, char** argv, const char* program,
                          const char* long_l);

// Does what `asked` asks where that reads no input: writes the usage of
// `program`, in two parts with the ids of alphabets::all between them, its
// version or the list of alphabets (a line for each of alphabets::all,
// "<id>\t<language tag>\t<name>\n"), and gives the exit status, 0, or 1
// once a failed write is reported; 2 for a line that was refused. Gives
// not_answered for plain and with_l, the program's own work. (No
// std::optional: unoptimized, it would bring in the C++ runtime's
// exception handling.)
constexpr int not_answered = -1;
int answer_without_input(request asked, const char* program,
                         std::string_view usage, std::string_view usage_end,
                         std::string_view version);

}  // namespace radiospell

#endif
