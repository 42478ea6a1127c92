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

// What --alphabet list writes: a line for each of alphabets::all, in its
// order, "<id>\t<language tag>\t<name>\n".
std::string_view alphabet_list();

// The ids of alphabets::all, separated by ", ", for the usage.
std::string_view alphabet_ids();

}  // namespace radiospell

#endif
