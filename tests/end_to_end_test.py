#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT

"""Runs the built radiospell program on real streams and checks every byte.

Usage: end_to_end_test.py [--wine | --emulator COMMAND] [--faults LIBRARY]
                          RADIOSPELL UNRADIOSPELL

With --wine, PROGRAM is the Windows build, run under wine, and the checks
expect the C runtime's text mode on both streams. With --emulator, PROGRAM
is built for another Linux machine and runs under COMMAND, such as
"qemu-s390x -L /usr/s390x-linux-gnu". --faults names the fault-injection
library to preload for the tests of failing calls.
"""

import fcntl
import os
import pty
import random
import re
import select
import subprocess
import sys
import tempfile
import termios
import threading
import time
import tty
import unittest

from program_runs import (DECODER, FAULTS, SOURCES, VERSION, WINE,
                          check_comes_back, check_failing_streams,
                          check_faults, check_file_round_trip,
                          check_from_a_pipe_and_a_file,
                          check_read_error_after, check_reader_gone,
                          check_terminal_line, command, failed_call_cases,
                          on_the_way_out, random_text, read_until, run,
                          run_from_file, run_leaving_input, started)

WORDS = (
    "Alpha Bravo Charlie Delta Echo Foxtrot Golf Hotel India Juliet Kilo Lima "
    "Mike November Oscar Papa Quebec Romeo Sierra Tango Uniform Victor "
    "Whiskey X-ray Yankee Zulu"
).split()

# What every byte value becomes, built here from the word list alone.
SPELLED = [bytes([b]) for b in range(256)]
for i, word in enumerate(WORDS):
    for first in (ord("A") + i, ord("a") + i):
        SPELLED[first] = bytes([first]) + word[1:].lower().encode() + b" "


def reference(data):
    return b"".join(SPELLED[b] for b in data)


LETTERS = bytes(b"AbCdEfGhIjKlMnOpQrStUvWxYz"[i % 26] for i in range(2 * 65536 + 17))


# Input and the exact output, for bytes that no platform translates.
CASES = [
    ("empty input", b"", b""),
    ("no line end", b"ab", b"alpha bravo "),
    ("case kept", b"Hi\n", b"Hotel india \n"),
    (
        "greeting",
        b"Hello, World!\n",
        b"Hotel echo lima lima oscar , Whiskey oscar romeo lima delta !\n",
    ),
    ("space between letters", b"A b", b"Alpha  bravo "),
    ("hyphen of x-ray", b"Xx", b"X-ray x-ray "),
    (
        "range boundaries",
        b"\x40\x41\x5a\x5b\x60\x61\x7a\x7b",
        b"\x40Alpha Zulu \x5b\x60alpha zulu \x7b",
    ),
    ("between the cases", b"[\\]^_`", b"[\\]^_`"),
    ("digit then letter", b"7a", b"7alpha "),
    ("NUL", b"\x00n\x00", b"\x00november \x00"),
    ("0xFF is no end", b"\xffz\xff", b"\xffzulu \xff"),
    ("UTF-8", "Caf\u00e9 \u00c5".encode(), b"Charlie alpha foxtrot \xc3\xa9 \xc3\x85"),
    ("tab", b"\ta\t", b"\talpha \t"),
    # Blocks as full as a read gets them, spelled to the longest output.
    ("a block of N", b"N" * 65536, b"November " * 65536),
    ("letters over three blocks", LETTERS, reference(LETTERS)),
]


def trickle(fd, data, seed, largest, pause):
    """A thread, not yet started, that writes data to fd in pieces of random
    sizes up to largest with a pause after each, then closes fd."""

    def feed():
        rng = random.Random(seed)
        view = memoryview(data)
        while view:
            size = rng.randint(1, largest)
            os.write(fd, view[:size])
            view = view[size:]
            time.sleep(pause)
        os.close(fd)

    return threading.Thread(target=feed)


def read_slowly(fd, limit, chunk):
    """Reads fd chunk bytes at a time, with a pause before each read, until
    limit bytes have come or the end."""
    got = b""
    while len(got) < limit:
        time.sleep(0.001)
        if not select.select([fd], [], [], 20)[0]:
            break
        data = os.read(fd, chunk)
        if not data:
            break
        got += data
    return got


def unread_once_still(fd, still=0.3, timeout=20):
    """Waits until the bytes waiting on fd stop growing, and returns their
    number."""
    deadline = time.monotonic() + timeout
    held = -1
    while time.monotonic() < deadline:
        now = int.from_bytes(fcntl.ioctl(fd, termios.FIONREAD, b"\0" * 4), sys.byteorder)
        if now == held:
            break
        held = now
        time.sleep(still)
    return held


class Spelling(unittest.TestCase):
    def test_cases_from_a_pipe_and_from_a_file(self):
        for source, runner in SOURCES:
            for name, data, expected in CASES:
                with self.subTest(name, source=source):
                    result = runner(data)
                    self.assertEqual(result.stdout, on_the_way_out(expected))
                    self.assertEqual(result.stderr, b"")
                    self.assertEqual(result.returncode, 0)

    def test_arguments_are_ignored(self):
        plain = run(b"Abc 1\n")
        for args in (["-h"], ["--version"], ["file.txt", "-"], ["--", "x"]):
            with self.subTest(args=args):
                with_args = run(b"Abc 1\n", args)
                self.assertEqual(with_args.stdout, plain.stdout)
                self.assertEqual(with_args.returncode, 0)

    def test_inputs_longer_than_a_block(self):
        # The text mode of the Windows build changes CR and 0x1A on input.
        exclude = b"\r\x1a" if WINE else b""
        for size in (65536 * 3 + 7, (1 << 20) + 12345):
            with self.subTest(size=size):
                data = random_text(size, size, exclude)
                result = run_from_file(data)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stdout, on_the_way_out(reference(data)))

    def test_a_line_comes_back_before_the_input_ends(self):
        check_comes_back(self, [(b"Hi\n", b"Hotel india \n"), (b"x", b"x-ray ")])

    def test_full_output_is_a_write_error(self):
        with open("/dev/full", "wb") as full:
            result = run(b"a\n", stdout=full)
        self.assertEqual(
            result.stderr,
            on_the_way_out(b"radiospell: write error: No space left on device\n"),
        )
        self.assertEqual(result.returncode, 1)


@unittest.skipIf(WINE, "POSIX streams")
class PosixStreams(unittest.TestCase):
    def test_bytes_pass_untranslated(self):
        result = run(b"a\r\n\r\x1ab")
        self.assertEqual(result.stdout, b"alpha \r\n\r\x1abravo ")

    def test_terminal_line_is_spelled_at_once_and_ctrl_d_ends(self):
        check_terminal_line(self, b"Hi 2\n", b"Hotel india  2\r\n")

    def test_failures(self):
        check_failing_streams(self, b"radiospell")

    def test_read_error_comes_after_what_was_read(self):
        check_read_error_after(self, b"ab", b"alpha bravo ",
                               b"radiospell: read error: Input/output error\n")

    def test_reader_gone_ends_quietly(self):
        check_reader_gone(self, b"alpha ")

    def test_non_blocking_streams_with_slow_peers_lose_nothing(self):
        # Far more output than a pipe (enlarged to 1 MiB) or a terminal
        # holds, and a reader that lets it fill up before reading slowly:
        # the program's writes fall short and meet EAGAIN, and its reads of
        # the trickled input meet EAGAIN too.
        data = random_text(400000, 7, alphabet=b"abcdefghijklmnopqrstuvwxyzNX .\n\0")
        for kind in ("pipe", "terminal"):
            with self.subTest(kind):
                self.check_slow_peers(data, kind)

    def check_slow_peers(self, data, kind):
        expected = reference(data)
        in_reader, in_writer = os.pipe()
        if kind == "pipe":
            out_reader, out_writer = os.pipe()
        else:
            out_reader, out_writer = pty.openpty()
            tty.setraw(out_writer)
        os.set_blocking(in_reader, False)
        os.set_blocking(out_writer, False)

        feeder = trickle(in_writer, data, seed=1, largest=20000, pause=0.002)
        try:
            with started(stdin=in_reader, stdout=out_writer) as proc:
                os.close(in_reader)
                feeder.start()
                held = unread_once_still(out_reader)
                if kind == "pipe":
                    pipe_size = fcntl.fcntl(out_reader, fcntl.F_GETPIPE_SZ)
                    # Full, but for what partly filled pages leave over.
                    self.assertGreater(held, pipe_size * 3 // 4)
                    os.close(out_writer)
                self.assertGreater(held, 0)
                self.assertLess(held, len(expected))
                got = read_slowly(out_reader, len(expected), 16384)
                self.assertEqual(proc.wait(timeout=20), 0)
        finally:
            if feeder.ident is not None:
                feeder.join()
            os.close(out_reader)
            if kind == "terminal":
                os.close(out_writer)
        self.assertEqual(got, expected)

    def test_waiting_for_input_costs_no_cpu_time(self):
        # Non-blocking input that is idle for two seconds in all.
        in_reader, in_writer = os.pipe()
        os.set_blocking(in_reader, False)
        proc = subprocess.Popen(command(), stdin=in_reader, stdout=subprocess.PIPE)
        os.close(in_reader)
        try:
            for byte in b"abcd":
                time.sleep(0.5)
                os.write(in_writer, bytes([byte]))
                self.assertEqual(
                    read_until(proc.stdout.fileno(), SPELLED[byte]), SPELLED[byte]
                )
        finally:
            os.close(in_writer)
            self.assertEqual(proc.stdout.read(), b"")
            proc.stdout.close()
            _, status, usage = os.wait4(proc.pid, 0)
            proc.returncode = os.waitstatus_to_exitcode(status)
        self.assertEqual(proc.returncode, 0)
        self.assertLess(usage.ru_utime + usage.ru_stime, 0.5)


@unittest.skipUnless(FAULTS, "no fault-injection library")
class InjectedFaults(unittest.TestCase):
    DATA = random_text(200000, 3)
    FIRST = reference(DATA[:65536])

    # The schedules of failing and short calls for read, write and poll;
    # then what standard output must hold, standard error, and the status.
    CASES = [
        ("every call interrupted or short",
         "read=eintr short eagain eintr;write=short eintr short*20 eagain;"
         "poll=eintr", reference(DATA), b"", 0),
        ("poll interrupted while waiting to read",
         "read=eagain eagain;poll=eintr eintr eintr", reference(DATA), b"", 0),
    ] + failed_call_cases(b"radiospell", FIRST)

    def test_faults(self):
        check_faults(self, self.DATA, self.CASES)


class Decoding(unittest.TestCase):
    """unradiospell, which must turn radiospell's output back into its
    input."""

    def decode(self, data=b"", **kwargs):
        return run(data, program=DECODER, **kwargs)

    def test_cases_decode_back(self):
        for source, runner in SOURCES:
            for name, data, spelled in CASES:
                with self.subTest(name, source=source):
                    result = runner(spelled, program=DECODER)
                    self.assertEqual(result.stderr, b"")
                    self.assertEqual(result.returncode, 0)
                    self.assertTrue(result.stdout == on_the_way_out(data))

    def test_round_trip_through_a_pipe(self):
        # Text mode on Windows changes CR and 0x1A on the way in.
        exclude = b"\r\x1a" if WINE else b""
        data = random_text((1 << 20) + 4321, 5, exclude)
        with tempfile.TemporaryFile() as file:
            file.write(data)
            file.seek(0)
            with started(stdin=file, stdout=subprocess.PIPE) as speller:
                decoded = self.decode(stdin=speller.stdout)
                self.assertEqual(speller.wait(timeout=60), 0)
        self.assertEqual(decoded.returncode, 0)
        self.assertTrue(decoded.stdout == on_the_way_out(data))

    # Input that radiospell cannot have written; what is decoded before the
    # faulty word, and the message.
    REJECTED = [
        ("misspelled", b"Hotel india \n\n12 Alfa Bravo ",
         b"Hi\n\n12 ",
         b'line 3, column 4: "Alfa " is not a code word; expected "Alpha "; '
         b'text typed by hand decodes with --lenient'),
        ("capitals", b"ALPHA ", b"",
         b'line 1, column 1: "ALPHA " is not a code word; expected "Alpha "; '
         b'text typed by hand decodes with --lenient'),
        ("no hyphen", b"x-ray Xray ", b"x",
         b'line 1, column 7: "Xray " is not a code word; expected "X-ray "; '
         b'text typed by hand decodes with --lenient'),
        ("no space", b"alpha", b"",
         b'line 1, column 1: "alpha" is not followed by its space; '
         b'text typed by hand decodes with --lenient'),
        ("cut short", b"Bravo Kil", b"B",
         b'line 1, column 7: the input ends inside "Kil"; expected "Kilo "'),
        ("a CR for a hyphen", b"X\rray ", b"",
         b'line 1, column 1: "X\\x0Dray " is not a code word; '
         b'expected "X-ray "'),
        ("bytes quoted", b"Nov\xff\x00mber ", b"",
         b'line 1, column 1: "Nov\\xFF\\x00mber" is not a code word; '
         b'expected "November "'),
        # The faulty word comes after far more than a block.
        ("after a block", b"November " * 70000 + b"Oskar ", b"N" * 70000,
         b'line 1, column 630001: "Oskar " is not a code word; expected "Oscar "'),
    ]

    def test_rejected_input(self):
        for source, runner in SOURCES:
            for name, spelled, decoded, message in self.REJECTED:
                with self.subTest(name, source=source):
                    result = runner(spelled, program=DECODER)
                    self.assertEqual(
                        result.stderr,
                        on_the_way_out(b"unradiospell: " + message + b"\n"))
                    self.assertEqual(result.returncode, 1)
                    self.assertTrue(result.stdout == on_the_way_out(decoded))

    def test_command_line(self):
        # Each run's standard input is a pipe holding spelled text, which
        # must still be there afterwards when the command line is refused
        # or answered without decoding.
        usage = b"Try 'unradiospell --help'.\n"
        cases = [
            (["--help"], b"Usage: unradiospell [-l [--alphabet ID]]", b"", 0),
            (["-h"], b"Usage: unradiospell [-l [--alphabet ID]]", b"", 0),
            (["--version"], b"unradiospell " + VERSION + b"\nCopyright (c) "
             b"2026 the radiospell developers; MIT licence.\n", b"", 0),
            (["-x"], b"", b"unradiospell: unknown option '-x'\n" + usage, 2),
            (["-lq"], b"", b"unradiospell: unknown option '-q'\n" + usage, 2),
            (["--strict"], b"",
             b"unradiospell: unknown option '--strict'\n" + usage, 2),
            # Long options match whole: none is taken for a longer word.
            (["--lenientX"], b"",
             b"unradiospell: unknown option '--lenientX'\n" + usage, 2),
            (["--helpme"], b"",
             b"unradiospell: unknown option '--helpme'\n" + usage, 2),
            (["--verbose"], b"",
             b"unradiospell: unknown option '--verbose'\n" + usage, 2),
            (["-lh"], b"Usage: unradiospell [-l [--alphabet ID]]", b"", 0),
            (["-"], b"", b"unradiospell: no file operands; it reads "
             b"standard input\n" + usage, 2),
            (["file.txt"], b"", b"unradiospell: no file operands; it reads "
             b"standard input\n" + usage, 2),
            (["--", "-l"], b"", b"unradiospell: no file operands; it reads "
             b"standard input\n" + usage, 2),
        ]
        for args, stdout, stderr, status in cases:
            with self.subTest(args=args):
                result = run_leaving_input(self, b"Alpha ", program=DECODER,
                                           args=args)
                self.assertTrue(result.stdout.startswith(on_the_way_out(stdout)),
                                result.stdout)
                self.assertEqual(result.stderr, on_the_way_out(stderr))
                self.assertEqual(result.returncode, status)
        for args in (["-l"], ["--lenient"], ["--", ]):
            with self.subTest(args=args):
                result = self.decode(b"Alpha 1\n", args=args)
                self.assertEqual(result.stdout, on_the_way_out(b"A1\n"))
                self.assertEqual(result.returncode, 0)

    # Text a person typed, what --lenient makes of it, and the message of
    # a fault.
    TYPED = [
        ("digits and words", b"Delta Lima One Alpha Bravo Charlie\n", b"DL1ABC\n", b""),
        ("published spellings", b"Alfa Juliett X-Ray Whisky\n", b"AJXW\n", b""),
        ("a word a line", b"kilo\nalpha\n", b"k\na\n", b""),
        ("trailing space lost", b"Sierra November  4711-Kilo x-ray",
         b"SN4711-Kx", b""),
        ("misheard", b"Delta Alfx\n", b"D",
         b'line 1, column 7: "Alfx" is not a code word; did you mean "Alfa"?'),
        ("longer than any word", b"Sierra Supercalifragilistic", b"S",
         b'line 1, column 8: "Supercalifra" is not a code word'),
        ("spoken form", b"capital Tango, small romeo, Zero, ampersand, Tree, "
         b"space, small x-ray\n", b"Tr0&3 x\n", b""),
        ("separators", b"Alpha, Bravo - Charlie\xc2\xa0Delta\n", b"ABCD\n",
         b""),
        ("case word alone", b"Alpha capital 1", b"A",
         b'line 1, column 7: "capital" is not followed by a letter\'s word'),
        ("the gap before a name cut short", b"Tango-question marx", b"T-",
         b'line 1, column 7: "question" is not followed by the rest of its '
         b'name, as in "question mark"'),
        ("code points and bytes", b"upper case charlie, cap alpha, small fox"
         b"trot, unicode E9, byte ff, UNICODE 1f511\n",
         b"CAf\xc3\xa9\xff\xf0\x9f\x94\x91\n", b""),
        ("no code point", b"Tango unicode D800", b"T",
         b'line 1, column 15: "D800" is not a code point in hex: 1 to 6 '
         b'digits, at most 10FFFF, and not D800 to DFFF'),
        ("a lone letter", b"capital T", b"",
         b'line 1, column 9: "T" is not a code word; did you mean "Tango"?'),
    ]

    def test_typed_text(self):
        for source, runner in SOURCES:
            for name, typed, decoded, message in self.TYPED:
                with self.subTest(name, source=source):
                    result = runner(typed, program=DECODER, args=["-l"])
                    self.assertEqual(result.stdout, on_the_way_out(decoded))
                    self.assertEqual(
                        result.stderr,
                        on_the_way_out(b"unradiospell: " + message + b"\n"
                                       if message else b""))
                    self.assertEqual(result.returncode, 1 if message else 0)

    def test_usage_cites_accepted_words(self):
        # Each example in the usage's parentheses, and the hex forms it
        # names, decode with -l.
        usage = self.decode(b"", args=["--help"]).stdout.decode()
        said = " ".join(usage.split())
        examples = [e for group in re.findall(r"\(([^)]*)\)", said)
                    for e in group.split(", ") if e != "..."]
        examples += re.findall(r"unicode [0-9A-F]+|byte [0-9A-F]+", said)
        self.assertGreater(len(examples), 3)
        for example in examples:
            with self.subTest(example):
                result = run(example.encode(), program=DECODER, args=["-l"])
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_typed_text_longer_than_a_block(self):
        words = b"Alpha bravo Niner x-ray Tree\n"
        typed = words * 10000 + b"Oskar"
        result = run_from_file(typed, program=DECODER, args=["--lenient"])
        self.assertEqual(result.stdout, on_the_way_out(b"Ab9x3\n" * 10000))
        self.assertEqual(
            result.stderr,
            on_the_way_out(b'unradiospell: line 10001, column 1: "Oskar" is '
                           b'not a code word; did you mean "Oscar"?\n'))
        self.assertEqual(result.returncode, 1)

    def test_a_word_comes_back_before_the_input_ends(self):
        # Only the unfinished word waits for more input.
        check_comes_back(self, [(b"Hotel india  2\nNov", b"Hi 2\n"),
                                (b"ember ", b"N")], program=DECODER)

    def test_a_typed_word_comes_back_before_the_input_ends(self):
        # Blanks after a word need not wait; a word cut by a write does.
        check_comes_back(self, [(b"Hotel india\nOne  Nov", b"Hi\n1"),
                                (b"ember \n", b"N\n")], args=["-l"],
                         program=DECODER)

    def test_a_fault_ends_it_without_waiting_for_more_input(self):
        # The input stays open: the message must come from what was written.
        cases = [
            ([], b"Alpha Alfa Bravo ", b"A",
             b'line 1, column 7: "Alfa " is not a code word; expected "Alpha "; '
             b'text typed by hand decodes with --lenient'),
            ([], b"Alfa\n", b"",
             b'line 1, column 1: "Alfa\\x0A" is not a code word; '
             b'expected "Alpha "'),
            (["-l"], b"Alpha Alfx\n", b"A",
             b'line 1, column 7: "Alfx" is not a code word; did you mean "Alfa"?'),
        ]
        for args, data, decoded, message in cases:
            with self.subTest(data=data):
                with started(*args, program=DECODER, stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE) as proc:
                    proc.stdin.write(data)
                    proc.stdin.flush()
                    self.assertEqual(proc.wait(timeout=20), 1)
                    self.assertEqual(proc.stdout.read(), decoded)
                    self.assertEqual(proc.stderr.read(), on_the_way_out(
                        b"unradiospell: " + message + b"\n"))
                    proc.stdin.close()

    def test_full_output_is_a_write_error(self):
        with open("/dev/full", "wb") as full:
            result = self.decode(b"alpha \n", stdout=full)
        self.assertEqual(
            result.stderr,
            on_the_way_out(b"unradiospell: write error: No space left on device\n"),
        )
        self.assertEqual(result.returncode, 1)

    @unittest.skipIf(WINE, "POSIX streams")
    def test_read_error(self):
        for args in ([], ["-l"]):
            with self.subTest(args=args):
                directory = os.open("/", os.O_RDONLY)
                try:
                    result = self.decode(stdin=directory, args=args)
                finally:
                    os.close(directory)
                self.assertEqual(result.stderr,
                                 b"unradiospell: read error: Is a directory\n")
                self.assertEqual(result.returncode, 1)

    @unittest.skipIf(WINE, "POSIX streams")
    def test_non_blocking_streams_with_slow_peers_lose_nothing(self):
        data = random_text(300000, 9)
        spelled = reference(data)
        in_reader, in_writer = os.pipe()
        out_reader, out_writer = os.pipe()
        os.set_blocking(in_reader, False)
        os.set_blocking(out_writer, False)

        feeder = trickle(in_writer, spelled, seed=2, largest=30000, pause=0.001)
        try:
            with started(program=DECODER, stdin=in_reader, stdout=out_writer) as proc:
                os.close(in_reader)
                os.close(out_writer)
                feeder.start()
                got = read_slowly(out_reader, len(data), 4096)
                self.assertEqual(proc.wait(timeout=20), 0)
        finally:
            if feeder.ident is not None:
                feeder.join()
            os.close(out_reader)
        self.assertTrue(got == data)

    @unittest.skipUnless(FAULTS, "no fault-injection library")
    def test_injected_faults(self):
        spelled = reference(InjectedFaults.DATA)
        cases = [
            ("interrupted and short", "read=eintr short eagain;write=short eintr eagain",
             b"", 0),
            ("read fails", "read=pass eio", b"unradiospell: read error: Input/output error\n", 1),
        ]
        for name, faults, stderr, status in cases:
            with self.subTest(name):
                result = run_from_file(
                    spelled, program=DECODER, preload=FAULTS,
                    env=dict(os.environ, RADIOSPELL_FAULTS=faults))
                self.assertEqual(result.stderr, stderr)
                self.assertEqual(result.returncode, status)
                if status == 0:
                    self.assertTrue(result.stdout == InjectedFaults.DATA)


class DecodingInAlphabets(unittest.TestCase):
    """unradiospell -l --alphabet, which takes another alphabet's words and
    ICAO's."""

    # An alphabet, text typed in it, what it decodes to, and the message of
    # a fault.
    TYPED = [
        ("de", "Umlaut Aachen, Berlin, Zwo\n", "\u00c4B2\n", ""),
        ("de", "umlaut-aachen Koeln muenchen Dusseldorf eszett\n",
         "\u00e4KmD\u00df\n", ""),
        ("de", "gro\u00df umlaut unna, klein K\u00f6ln, Alpha, bravo, Niner\n",
         "\u00dckAb9\n", ""),
        ("sv", "\u00c5ke, \u00e5ke, Adam, Tv\u00e5a\n", "\u00c5\u00e5A2\n", ""),
        ("ru", "\u041c\u0438\u0445\u0430\u0438\u043b \u0418\u0432\u0430\u043d "
         "\u0420\u043e\u043c\u0430\u043d\n", "\u041c\u0418\u0420\n", ""),
        ("de-classic", "Charlotte charlotte Schule\n", "ChchSch\n", ""),
    ]

    def test_typed_text(self):
        for alphabet, typed, decoded, message in self.TYPED:
            with self.subTest(alphabet, typed=typed):
                result = run(typed.encode(), program=DECODER,
                             args=["-l", "--alphabet", alphabet])
                self.assertEqual(result.stdout, on_the_way_out(decoded.encode()))
                self.assertEqual(
                    result.stderr,
                    on_the_way_out(("unradiospell: " + message + "\n").encode()
                                   if message else b""))
                self.assertEqual(result.returncode, 1 if message else 0)

    def test_command_line(self):
        # Refused before anything is read: the text is still in the pipe.
        exact = ("unradiospell: --alphabet '%s' needs -l: the exact mode reads "
                 "radiospell's words only\n")
        unknown = ("unradiospell: unknown alphabet '%s' for --alphabet; "
                   "--alphabet list shows the ids\n")
        cases = [
            (["--alphabet", "de"], exact % "de"),
            (["--alphabet=ru", "--"], exact % "ru"),
            (["--alphabet", "xx", "-l"], unknown % "xx"),
            (["-l", "--alphabet", "Icao"], unknown % "Icao"),
            (["-l", "--alphabet"],
             "unradiospell: --alphabet needs an id; --alphabet list shows the "
             "ids\n"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                result = run_leaving_input(self, b"Alpha ", program=DECODER,
                                           args=args)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(result.stderr, on_the_way_out(
                    message.encode() + b"Try 'unradiospell --help'.\n"))
                self.assertEqual(result.returncode, 2)
        # ICAO's is the exact mode's own alphabet.
        result = run(b"Alpha ", program=DECODER, args=["--alphabet", "icao"])
        self.assertEqual(result.stdout, b"A")
        self.assertEqual(result.returncode, 0)


@unittest.skipUnless(WINE, "Windows text mode")
class WindowsTextMode(unittest.TestCase):
    # Input, and output as it leaves the text-mode stream.
    CASES = [
        ("CR LF read as LF", b"a\r\nb", b"alpha \r\nbravo "),
        ("LF written as CR LF", b"a\nb\n", b"alpha \r\nbravo \r\n"),
        ("lone CR", b"a\rb\r", b"alpha \rbravo \r"),
        ("CR CR LF", b"\r\r\n", b"\r\r\n"),
        ("0x1A ends the input", b"ab\x1acd\n", b"alpha bravo "),
        ("0x1A first", b"\x1aabc", b""),
    ]

    def test_from_a_pipe_and_from_a_file(self):
        check_from_a_pipe_and_a_file(self, self.CASES)

    def test_round_trip_of_a_text_file_with_cr_lf_line_ends(self):
        check_file_round_trip(
            self, b"Hello, World!\r\nSN 4711-Kx\r\n\r\nlast line\r\n")

    def test_cr_lf_split_across_two_writes(self):
        with started(
            stdin=subprocess.PIPE, stdout=subprocess.PIPE
        ) as proc:
            proc.stdin.write(b"a\r")
            proc.stdin.flush()
            time.sleep(0.5)
            proc.stdin.write(b"\nb")
            proc.stdin.close()
            self.assertEqual(proc.stdout.read(), b"alpha \r\nbravo ")
            self.assertEqual(proc.wait(timeout=20), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
