// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_PLATFORM_HPP
#define RADIOSPELL_PLATFORM_HPP

#include <cstddef>
#include <span>

// Standard input, standard output and standard error, and the reasons their
// operations fail. Nothing else in the program touches descriptors or errno.
namespace radiospell::platform {

// Readies standard output for large writes: where it is a pipe, its buffer
// is enlarged so that each block's output crosses in fewer rounds.
void prepare_output();

// Reads what standard input has ready, up to buffer.size() bytes, waiting
// only while nothing is ready. Returns the number of bytes read, 0 at end of
// input, or -1 on failure.
std::ptrdiff_t read_input(std::span<char> buffer);

// Writes all of data to standard output; false on failure.
bool write_output(std::span<const char> data);

// Writes "<program>: <operation> error: <reason>" for the failure just
// reported by read_input or write_output to standard error.
void report_failure(const char* program, const char* operation);

// Writes "<program>: <message>" as one line to standard error.
void report(const char* program, const char* message);

// Writes "<program>: <message>", or "<program>: <message> '<quoted>'",
// then `after`, and "Try '<program> --help'." to standard error, for a
// command line that cannot be followed. Returns the exit status for it, 2.
int report_usage(const char* program, const char* message,
                 const char* quoted = nullptr, const char* after = "");

}  // namespace radiospell::platform

#endif
