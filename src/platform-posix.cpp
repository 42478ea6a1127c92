// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "platform.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace radiospell::platform {
namespace {

// Whether a failed call should be made again: interrupted by a signal, or a
// non-blocking descriptor, handed to us by whoever started us, that is not
// ready yet. poll waits for it; if poll itself fails, its errno stands.
bool retry(int fd, short events) {
  if (errno == EINTR) {
    return true;
  }
  if (errno != EAGAIN && errno != EWOULDBLOCK) {
    return false;
  }
  pollfd p{fd, events, 0};
  while (poll(&p, 1, -1) < 0) {
    if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace

void prepare_output() {
#ifdef F_SETPIPE_SZ
  // Where this fails (not a pipe, or the user's pipe memory used up) only
  // speed is lost, so the result is not looked at.
  fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 1 << 20);
#endif
}

std::ptrdiff_t read_input(std::span<char> buffer) {
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (n >= 0 || !retry(STDIN_FILENO, POLLIN)) {
      return n;
    }
  }
}

bool write_output(std::span<const char> data) {
  while (!data.empty()) {
    const ssize_t n = write(STDOUT_FILENO, data.data(), data.size());
    if (n >= 0) {
      data = data.subspan(static_cast<std::size_t>(n));
    } else if (!retry(STDOUT_FILENO, POLLOUT)) {
      return false;
    }
  }
  return true;
}

}  // namespace radiospell::platform
