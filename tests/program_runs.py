# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT

"""What the end-to-end tests of the programs share: the command line they
take, how they run a program on real streams, and the checks of streams
that every program passes alike.

The command line is [--wine | --emulator COMMAND] [--faults LIBRARY]
PROGRAM DECODER: with --wine the programs are the Windows build, run under
wine, whose streams are in text mode; --emulator runs a build for another
Linux machine under COMMAND, such as "qemu-s390x -L /usr/s390x-linux-gnu";
--faults names the fault-injection library to preload for the tests of
failing calls.
"""

import argparse
import contextlib
import os
import pty
import random
import re
import select
import shlex
import signal
import subprocess
import tempfile
import termios
import time
import tty

_parser = argparse.ArgumentParser(
    usage="%(prog)s [--wine | --emulator COMMAND] [--faults LIBRARY] "
    "PROGRAM DECODER")
_parser.add_argument("--wine", action="store_true")
_parser.add_argument("--emulator", type=shlex.split, default=[])
_parser.add_argument("--faults")
_parser.add_argument("program")
_parser.add_argument("decoder")
_options = _parser.parse_args()
WINE = _options.wine
EMULATOR = ["wine"] if WINE else _options.emulator
FAULTS = _options.faults and os.path.abspath(_options.faults)
PROGRAM = os.path.abspath(_options.program)
DECODER = os.path.abspath(_options.decoder)

# The version is set once, in the project's CMakeLists.txt beside this
# folder.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                       "CMakeLists.txt"), encoding="utf-8") as _file:
    VERSION = re.search(r"^set\(RADIOSPELL_VERSION (\S+)\)$", _file.read(),
                        re.M)[1].encode()


def command(*args, program=None, preload=None):
    program = program or PROGRAM
    if preload is None:
        return EMULATOR + [program] + list(args)
    if EMULATOR:
        # For the emulated program only: the emulator itself is a program
        # of this machine.
        return EMULATOR + ["-E", "LD_PRELOAD=" + preload, program] + list(args)
    return ["env", "LD_PRELOAD=" + preload, program] + list(args)


def run(data=b"", args=(), program=None, preload=None, **kwargs):
    if "stdin" not in kwargs:
        kwargs.setdefault("input", data)
    kwargs.setdefault("stdout", subprocess.PIPE)
    return subprocess.run(
        command(*args, program=program, preload=preload),
        stderr=subprocess.PIPE, timeout=120, **kwargs
    )


@contextlib.contextmanager
def started(*args, program=None, **kwargs):
    """Popen that ends the program if the test fails before it has ended,
    so that a failing check cannot leave the test waiting on it."""
    with subprocess.Popen(command(*args, program=program), **kwargs) as proc:
        try:
            yield proc
        except BaseException:
            proc.kill()
            raise


def run_from_file(data, **kwargs):
    """Runs the program with data in a regular file as its standard input."""
    with tempfile.TemporaryFile() as file:
        file.write(data)
        file.seek(0)
        return run(stdin=file, **kwargs)


# The two kinds of standard input that a table of cases runs from.
SOURCES = (("pipe", run), ("file", run_from_file))


def on_the_way_out(data):
    """What the program's output stream makes of what the program writes."""
    return data.replace(b"\n", b"\r\n") if WINE else data


def read_until(fd, expected, timeout=20):
    """Reads from fd until expected has arrived whole, or times out."""
    got = b""
    deadline = time.monotonic() + timeout
    while expected not in got:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            break
        chunk = os.read(fd, 65536)
        if not chunk:
            break
        got += chunk
    return got


def random_text(size, seed, exclude=b"", alphabet=bytes(range(256))):
    rng = random.Random(seed)
    allowed = [b for b in alphabet if b not in exclude]
    return bytes(rng.choice(allowed) for _ in range(size))


def run_leaving_input(test, data, **kwargs):
    """Runs the program on a pipe that holds data, for a command line that
    it refuses or answers without reading, and checks that data is still
    there afterwards."""
    reader, writer = os.pipe()
    os.write(writer, data)
    os.close(writer)
    try:
        result = run(stdin=reader, **kwargs)
        test.assertEqual(os.read(reader, 100), data)
    finally:
        os.close(reader)
    return result


def check_comes_back(test, steps, args=(), program=None):
    """Writes each step's input into a pipe, and checks that its output
    comes back before anything more is written, and that nothing more comes
    at the end of the input."""
    with started(*args, program=program, stdin=subprocess.PIPE,
                 stdout=subprocess.PIPE) as proc:
        for data, expected in steps:
            proc.stdin.write(data)
            proc.stdin.flush()
            expected = on_the_way_out(expected)
            test.assertEqual(read_until(proc.stdout.fileno(), expected), expected)
        proc.stdin.close()
        test.assertEqual(proc.stdout.read(), b"")
        test.assertEqual(proc.wait(timeout=20), 0)


def check_terminal_line(test, typed, expected):
    """Types a line on a terminal without echo, which the program reads and
    writes to, checks that its output comes at once (the terminal writes
    each line end as CR LF), and that Ctrl-D ends it quietly."""
    master, slave = pty.openpty()
    attributes = termios.tcgetattr(slave)
    attributes[3] &= ~termios.ECHO
    termios.tcsetattr(slave, termios.TCSANOW, attributes)
    try:
        with started(stdin=slave, stdout=slave, stderr=subprocess.PIPE) as proc:
            os.write(master, typed)
            test.assertEqual(read_until(master, expected), expected)
            os.write(master, b"\x04")
            test.assertEqual(proc.wait(timeout=20), 0)
            test.assertEqual(proc.stderr.read(), b"")
    finally:
        os.close(master)
        os.close(slave)


def check_failing_streams(test, name, arg_lists=((),)):
    """Checks the message of the program called name, and its status, 1, on
    each stream that fails: a directory as input, no standard input or
    output, and a reader gone with SIGPIPE ignored; with each of arg_lists.
    """
    def closing(fd):
        return lambda: os.close(fd)

    def ignoring_sigpipe():
        signal.signal(signal.SIGPIPE, signal.SIG_IGN)

    # A library preloaded into every program (faketime's) may open a file
    # as it loads, which takes the lowest free descriptor: the one closed
    # here.
    unpreloaded = {k: v for k, v in os.environ.items() if k != "LD_PRELOAD"}
    reader, writer = os.pipe()
    os.close(reader)
    directory = os.open("/", os.O_RDONLY)
    cases = [
        ("directory as input", {"stdin": directory},
         b"read error: Is a directory\n"),
        ("no standard input",
         {"input": None, "preexec_fn": closing(0), "env": unpreloaded},
         b"read error: Bad file descriptor\n"),
        ("no standard output",
         {"input": b"a", "preexec_fn": closing(1), "env": unpreloaded},
         b"write error: Bad file descriptor\n"),
        ("reader gone, SIGPIPE ignored",
         {"input": b"a", "stdout": writer, "preexec_fn": ignoring_sigpipe},
         b"write error: Broken pipe\n"),
    ]
    try:
        for case, kwargs, message in cases:
            for args in arg_lists:
                with test.subTest(case, args=args):
                    result = run(args=args, **kwargs)
                    test.assertEqual(result.stderr, name + b": " + message)
                    test.assertEqual(result.returncode, 1)
    finally:
        os.close(directory)
        os.close(writer)


def check_read_error_after(test, typed, expected, message):
    """Checks that a read that fails (a terminal's master side fails with
    EIO once the other side closes) ends the program with the message, after
    the output of what it read before."""
    master, slave = pty.openpty()
    tty.setraw(slave)
    with started(stdin=master, stdout=subprocess.PIPE,
                 stderr=subprocess.PIPE) as proc:
        os.close(master)
        os.write(slave, typed)
        test.assertEqual(read_until(proc.stdout.fileno(), expected), expected)
        os.close(slave)
        test.assertEqual(proc.wait(timeout=20), 1)
        test.assertEqual(proc.stdout.read(), b"")
        test.assertEqual(proc.stderr.read(), message)


def check_reader_gone(test, first):
    """Checks that the program ends quietly, by SIGPIPE, when its reader
    goes after the first bytes of far more output."""
    with tempfile.TemporaryFile() as file:
        file.write(b"abc\n" * 500000)
        file.seek(0)
        with started(stdin=file, stdout=subprocess.PIPE,
                     stderr=subprocess.PIPE) as proc:
            test.assertEqual(proc.stdout.read(len(first)), first)
            proc.stdout.close()
            test.assertEqual(proc.wait(timeout=20), -signal.SIGPIPE)
            test.assertEqual(proc.stderr.read(), b"")


def failed_call_cases(name, first):
    """The cases of check_faults where a call fails, for the program called
    name, whose output for its first block of input is first: what it has
    written is all it writes, then it says why and ends with status 1."""
    return [
        ("read fails after a block", "read=pass eio", first,
         name + b": read error: Input/output error\n", 1),
        ("write fails after a short write", "write=short enospc",
         first[:(len(first) + 1) // 2],
         name + b": write error: No space left on device\n", 1),
        ("reader gone", "write=epipe", b"",
         name + b": write error: Broken pipe\n", 1),
        ("poll fails while waiting to write", "write=eagain;poll=enomem", b"",
         name + b": write error: Cannot allocate memory\n", 1),
        ("poll fails while waiting to read", "read=eagain;poll=enomem", b"",
         name + b": read error: Cannot allocate memory\n", 1),
    ]


def check_from_a_pipe_and_a_file(test, cases):
    """Runs the program on each case's input, from a pipe and from a file,
    and checks its output, as it leaves the stream, and its status, 0."""
    for source, runner in SOURCES:
        for name, data, expected in cases:
            with test.subTest(name, source=source):
                result = runner(data)
                test.assertEqual(result.stdout, expected)
                test.assertEqual(result.returncode, 0)


def check_file_round_trip(test, text, args=()):
    """Runs the program with args from a file holding text into another
    file, and the decoder with the same args from that one, and checks that
    the text comes back whole; gives what the program wrote."""
    with tempfile.TemporaryFile() as original, \
            tempfile.TemporaryFile() as written:
        original.write(text)
        original.seek(0)
        test.assertEqual(run(stdin=original, stdout=written,
                             args=args).returncode, 0)
        written.seek(0)
        result = run(stdin=written, program=DECODER, args=args)
        written.seek(0)
        between = written.read()
    test.assertEqual(result.stderr, b"")
    test.assertEqual(result.returncode, 0)
    test.assertEqual(result.stdout, text)
    return between


def check_faults(test, data, cases):
    """Runs the program on data from a file with the fault-injection library
    for each case: a name, the schedule of failing and short calls, and what
    standard output must hold, standard error and the status."""
    for name, faults, stdout, stderr, status in cases:
        with test.subTest(name):
            result = run_from_file(
                data, preload=FAULTS,
                env=dict(os.environ, RADIOSPELL_FAULTS=faults))
            test.assertEqual(result.stderr, stderr)
            test.assertEqual(result.returncode, status)
            test.assertTrue(result.stdout == stdout, "output differs")
