// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_COMMAND_LINE_HPP
#define RADIOSPELL_COMMAND_LINE_HPP

namespace radiospell {

// What a command line of the programs that take options asks for: their
// one option, -l and its long name, or neither; help; the version; or
// nothing, for a line that was refused and has been reported.
enum class request { plain, with_l, help, version, refused };

// Reads the command line of `program`, whose -l is also `long_l` ("--line",
// "--lenient"): short options alone or together (-l, -h, -lh), --help,
// --version, and "--" before nothing. An unknown option or a file operand
// is reported, with the usage hint, as refused.
request read_command_line(int argc, char** argv, const char* program,
                          const char* long_l);

}  // namespace radiospell

#endif
