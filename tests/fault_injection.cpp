// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// An LD_PRELOAD library that makes read() on standard input, write() on
// standard output and poll() fail or fall short on a schedule, so that the
// tests can show how the program meets the faults a real system produces.
//
// RADIOSPELL_FAULTS holds one schedule per call, for example
//   read=eintr short;write=short*20 eagain;poll=eintr
// Each call takes the next step of its schedule; once a schedule is used
// up, calls go through untouched. A step is one of
//   pass     the real call;
//   short    the real call, asked for half the bytes (at least one);
//   eintr, eagain, eio, enospc, epipe, enomem
//            no call, and -1 with that errno;
// and "*N" after a step repeats it N times.

#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

constexpr int pass = 0;
constexpr int short_count = -1;

struct schedule {
  int steps[4096];
  std::size_t length = 0;
  std::size_t next = 0;
};

struct named_errno {
  std::string_view name;
  int value;
};

constexpr named_errno errnos[] = {
    {"pass", pass},     {"short", short_count}, {"eintr", EINTR},
    {"eagain", EAGAIN}, {"eio", EIO},           {"enospc", ENOSPC},
    {"epipe", EPIPE},   {"enomem", ENOMEM},
};

void parse(std::string_view steps, schedule& into) {
  while (!steps.empty()) {
    const std::size_t space = steps.find(' ');
    std::string_view step = steps.substr(0, space);
    steps = space == std::string_view::npos ? "" : steps.substr(space + 1);
    long repeat = 1;
    if (const std::size_t star = step.find('*');
        star != std::string_view::npos) {
      repeat = std::strtol(step.data() + star + 1, nullptr, 10);
      step = step.substr(0, star);
    }
    int value = pass;
    bool known = false;
    for (const named_errno& e : errnos) {
      if (e.name == step) {
        value = e.value;
        known = true;
      }
    }
    if (!known) {
      // About to abort: whether the message got out changes nothing.
      [[maybe_unused]] const ssize_t written =
          ::write(2, "fault_injection: unknown step\n", 30);
      std::abort();
    }
    for (; repeat > 0 && into.length < std::size(into.steps); --repeat) {
      into.steps[into.length++] = value;
    }
  }
}

schedule reads, writes, polls;

// The schedules are read once, on the first call of any of the three.
void load() {
  static bool loaded = false;
  if (loaded) {
    return;
  }
  loaded = true;
  const char* faults = std::getenv("RADIOSPELL_FAULTS");
  std::string_view all = faults == nullptr ? "" : faults;
  while (!all.empty()) {
    const std::size_t semicolon = all.find(';');
    const std::string_view one = all.substr(0, semicolon);
    all = semicolon == std::string_view::npos ? "" : all.substr(semicolon + 1);
    const std::size_t equals = one.find('=');
    const std::string_view call = one.substr(0, equals);
    const std::string_view steps =
        equals == std::string_view::npos ? "" : one.substr(equals + 1);
    if (call == "read") {
      parse(steps, reads);
    } else if (call == "write") {
      parse(steps, writes);
    } else if (call == "poll") {
      parse(steps, polls);
    }
  }
}

int next_step(schedule& s) {
  return s.next < s.length ? s.steps[s.next++] : pass;
}

template <typename function>
function real(const char* name) {
  return reinterpret_cast<function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t read(int fd, void* buffer, size_t count) {
  static const auto real_read = real<ssize_t (*)(int, void*, size_t)>("read");
  load();
  const int step = fd == STDIN_FILENO ? next_step(reads) : pass;
  if (step > 0) {
    errno = step;
    return -1;
  }
  return real_read(fd, buffer, step == short_count ? (count + 1) / 2 : count);
}

ssize_t write(int fd, const void* buffer, size_t count) {
  static const auto real_write =
      real<ssize_t (*)(int, const void*, size_t)>("write");
  load();
  const int step = fd == STDOUT_FILENO ? next_step(writes) : pass;
  if (step > 0) {
    errno = step;
    return -1;
  }
  return real_write(fd, buffer, step == short_count ? (count + 1) / 2 : count);
}

int poll(struct pollfd* fds, nfds_t count, int timeout) {
  static const auto real_poll = real<int (*)(pollfd*, nfds_t, int)>("poll");
  load();
  const int step = next_step(polls);
  if (step > 0) {
    errno = step;
    return -1;
  }
  return real_poll(fds, count, timeout);
}
}
