// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "command_line.hpp"

#include <cstring>

#include "platform.hpp"

namespace radiospell {

request read_command_line(int argc, char** argv, const char* program,
                          const char* long_l) {
  constexpr const char* no_operands =
      "no file operands; it reads standard input";
  request asked = request::plain;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, long_l) == 0) {
      asked = request::with_l;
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
      for (const char* option = arg + 1; *option != '\0'; ++option) {
        if (*option == 'h') {
          return request::help;
        }
        if (*option != 'l') {
          const char unknown[] = {'-', *option, '\0'};
          platform::report_usage(program, "unknown option", unknown);
          return request::refused;
        }
        asked = request::with_l;
      }
    } else if (arg[0] == '-' && arg[1] == '-') {
      platform::report_usage(program, "unknown option", arg);
      return request::refused;
    } else {
      platform::report_usage(program, no_operands);
      return request::refused;
    }
  }
  return asked;
}

}  // namespace radiospell
