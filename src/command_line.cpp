// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "command_line.hpp"

#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "platform.hpp"

namespace radiospell {
namespace {

// The list and the ids are made when the program is compiled, as the
// programs use nothing of the C++ runtime that would make them on the heap.
constexpr std::size_t list_size() {
  std::size_t size = 0;
  for (const alphabet* a : alphabets::all) {
    size += a->id.size() + a->language.size() + a->name.size() + 3;
  }
  return size;
}

constexpr std::array<char, list_size()> make_list() {
  std::array<char, list_size()> list{};
  std::size_t at = 0;
  const auto put = [&list, &at](std::string_view text, char end) {
    for (const char c : text) {
      list[at++] = c;
    }
    list[at++] = end;
  };
  for (const alphabet* a : alphabets::all) {
    put(a->id, '\t');
    put(a->language, '\t');
    put(a->name, '\n');
  }
  return list;
}

constexpr std::size_t ids_size() {
  std::size_t size = 0;
  for (const alphabet* a : alphabets::all) {
    size += (size == 0 ? 0 : 2) + a->id.size();
  }
  return size;
}

constexpr std::array<char, ids_size()> make_ids() {
  std::array<char, ids_size()> ids{};
  std::size_t at = 0;
  for (const alphabet* a : alphabets::all) {
    if (at != 0) {
      ids[at++] = ',';
      ids[at++] = ' ';
    }
    for (const char c : a->id) {
      ids[at++] = c;
    }
  }
  return ids;
}

constexpr std::array<char, list_size()> alphabet_lines = make_list();
constexpr std::array<char, ids_size()> alphabet_id_line = make_ids();

template <std::size_t size>
constexpr std::string_view as_text(const std::array<char, size>& text) {
  return {text.data(), text.size()};
}

// Writes the parts one after the other: 0, or 1 once a failed write is
// reported.
int write_all(const char* program,
              std::initializer_list<std::string_view> parts) {
  for (const std::string_view part : parts) {
    if (!platform::write_output(part)) {
      platform::report_failure(program, "write");
      return 1;
    }
  }
  return 0;
}

// Compared by the C library, as string_view's own comparisons may throw
// and the programs take nothing of the C++ runtime.
constexpr std::string_view alphabet_option = "--alphabet";

bool is_alphabet_option(const char* arg) {
  const std::size_t length = alphabet_option.size();
  return std::strncmp(arg, alphabet_option.data(), length) == 0 &&
         (arg[length] == '\0' || arg[length] == '=');
}

// The id that the --alphabet at argv[i] gives, after its '=' or as the
// next argument, which is then passed over; nullptr where it gives none.
const char* alphabet_id(int argc, char** argv, int& i) {
  const char* after = argv[i] + alphabet_option.size();
  if (*after == '=') {
    return after + 1;
  }
  return i + 1 < argc ? argv[++i] : nullptr;
}

// The alphabet of that id, or nullptr once the id's fault is reported.
const alphabet* named_alphabet(const char* program, const char* id) {
  if (id == nullptr) {
    platform::report_usage(
        program, "--alphabet needs an id; --alphabet list shows the ids");
    return nullptr;
  }
  const alphabet* found = find_alphabet({id, std::strlen(id)});
  if (found == nullptr) {
    platform::report_usage(program, "unknown alphabet", id,
                           " for --alphabet; --alphabet list shows the ids");
  }
  return found;
}

// What short options together ask for ("l", "lh"): -l, help at the first
// h, or refused, reported, at the first unknown one.
request read_short_options(const char* program, const char* options) {
  for (const char* option = options; *option != '\0'; ++option) {
    if (*option == 'h') {
      return request::help;
    }
    if (*option != 'l') {
      const char unknown[] = {'-', *option, '\0'};
      platform::report_usage(program, "unknown option", unknown);
      return request::refused;
    }
  }
  return request::with_l;
}

}  // namespace

command read_command_line(int argc, char** argv, const char* program,
                          const char* long_l) {
  constexpr const char* no_operands =
      "no file operands; it reads standard input";
  command line;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, long_l) == 0) {
      line.asked = request::with_l;
    } else if (std::strcmp(arg, "--help") == 0) {
      return {request::help};
    } else if (std::strcmp(arg, "--version") == 0) {
      return {request::version};
    } else if (is_alphabet_option(arg)) {
      const char* id = alphabet_id(argc, argv, i);
      if (id != nullptr && std::strcmp(id, "list") == 0) {
        return {request::list};
      }
      line.words = named_alphabet(program, id);
      if (line.words == nullptr) {
        return {request::refused};
      }
    } else if (std::strcmp(arg, "--") == 0) {
      if (i + 1 < argc) {
        platform::report_usage(program, no_operands);
        return {request::refused};
      }
    } else if (arg[0] == '-' && arg[1] != '-' && arg[1] != '\0') {
      line.asked = read_short_options(program, arg + 1);
      if (line.asked != request::with_l) {
        return {line.asked};
      }
    } else if (arg[0] == '-' && arg[1] == '-') {
      platform::report_usage(program, "unknown option", arg);
      return {request::refused};
    } else {
      platform::report_usage(program, no_operands);
      return {request::refused};
    }
  }
  return line;
}

int answer_without_input(request asked, const char* program,
                         std::string_view usage, std::string_view usage_end,
                         std::string_view version) {
  switch (asked) {
    case request::help:
      return write_all(program, {usage, as_text(alphabet_id_line), usage_end});
    case request::version:
      return write_all(program, {version});
    case request::list:
      return write_all(program, {as_text(alphabet_lines)});
    case request::refused:
      return 2;  // the status report_usage gives, as it has said why
    case request::plain:
    case request::with_l:
      break;
  }
  return not_answered;
}

}  // namespace radiospell
