#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
"""Runs the built radiosay on real streams and checks every byte, and that
unradiospell -l takes its line back.

Usage: radiosay_test.py [--wine | --emulator COMMAND] [--faults LIBRARY]
                        RADIOSAY UNRADIOSPELL

The options are those of end_to_end_test.py: with --wine the programs are
the Windows build, whose streams are in text mode; --emulator runs a build
for another Linux machine; --faults names the fault-injection library.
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
import sys
import tempfile
import termios
import time
import tty
import unittest

_parser = argparse.ArgumentParser(usage=__doc__)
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

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                       "CMakeLists.txt"), encoding="utf-8") as _file:
    VERSION = re.search(r"^set\(RADIOSPELL_VERSION (\S+)\)$", _file.read(),
                        re.M)[1].encode()

# The spoken form, written out here rather than taken from the library, so
# that a fault in the library's tables shows.
LETTER_WORDS = (
    "Alpha Bravo Charlie Delta Echo Foxtrot Golf Hotel India Juliet Kilo Lima "
    "Mike November Oscar Papa Quebec Romeo Sierra Tango Uniform Victor "
    "Whiskey X-ray Yankee Zulu"
).split()
DIGIT_WORDS = "Zero One Two Tree Fower Fife Six Seven Ait Niner".split()
NAMES = {
    " ": "space", "\t": "tab", "\n": "new line", "\r": "carriage return",
    "!": "exclamation mark", '"': "double quote", "#": "hash",
    "$": "dollar", "%": "percent", "&": "ampersand", "'": "apostrophe",
    "(": "open parenthesis", ")": "close parenthesis", "*": "asterisk",
    "+": "plus", ",": "comma", "-": "dash", ".": "dot", "/": "slash",
    ":": "colon", ";": "semicolon", "<": "less than", "=": "equals",
    ">": "greater than", "?": "question mark", "@": "at",
    "[": "open bracket", "\\": "backslash", "]": "close bracket",
    "^": "caret", "_": "underscore", "`": "backtick", "{": "open brace",
    "|": "vertical bar", "}": "close brace", "~": "tilde",
}
CONTROLS = (
    "NUL SOH STX ETX EOT ENQ ACK BEL BS HT LF VT FF CR SO SI "
    "DLE DC1 DC2 DC3 DC4 NAK SYN ETB CAN EM SUB ESC FS GS RS US"
).split()


def one_character(data):
    try:
        return len(data.decode("utf-8")) == 1
    except UnicodeDecodeError:
        return False


def characters(data):
    """The characters of data: each one UTF-8 sequence of 2 to 4 bytes that
    Python's own strict decoder takes, or else one byte."""
    i = 0
    while i < len(data):
        length = next((n for n in (2, 3, 4) if one_character(data[i:i + n])), 1)
        yield data[i:i + length]
        i += length


def words_of(character):
    if len(character) > 1:
        return "unicode %X" % ord(character.decode("utf-8"))
    c = chr(character[0])
    if "A" <= c <= "Z" or "a" <= c <= "z":
        word = LETTER_WORDS[ord(c.upper()) - ord("A")]
        case = "capital" if c.isupper() else "small"
        return "%s %s%s" % (case, c, word[1:].lower())
    if "0" <= c <= "9":
        return DIGIT_WORDS[int(c)]
    if c in NAMES:
        return NAMES[c]
    if character[0] < 0x80:
        return "unicode %X" % character[0]
    return "byte %02X" % character[0]


def shown(character):
    if len(character) > 1:
        return "U+%04X" % ord(character.decode("utf-8"))
    byte = character[0]
    if byte < 0x20:
        return CONTROLS[byte]
    if byte == 0x20:
        return "SP"
    if byte == 0x7F:
        return "DEL"
    return chr(byte) if byte < 0x80 else "\\x%02X" % byte


def rows(data):
    return "".join("%d  %s  %s\n" % (i, shown(c), words_of(c))
                   for i, c in enumerate(characters(data), 1)).encode()


def line(data):
    return ", ".join(words_of(c) for c in characters(data)).encode()


def command(*args, program=None, preload=None):
    program = program or PROGRAM
    if preload is None:
        return EMULATOR + [program] + list(args)
    if EMULATOR:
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


def run_from_file(data, **kwargs):
    with tempfile.TemporaryFile() as file:
        file.write(data)
        file.seek(0)
        return run(stdin=file, **kwargs)


SOURCES = (("pipe", run), ("file", run_from_file))


@contextlib.contextmanager
def started(*args, program=None, **kwargs):
    """Popen that ends the program if the test fails before it has ended."""
    with subprocess.Popen(command(*args, program=program), **kwargs) as proc:
        try:
            yield proc
        except BaseException:
            proc.kill()
            raise


def on_the_way_out(data):
    """What the program's output stream makes of what the program writes."""
    return data.replace(b"\n", b"\r\n") if WINE else data


def read_until(fd, expected, timeout=20):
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


def random_text(size, seed, alphabet):
    rng = random.Random(seed)
    return bytes(rng.choice(alphabet) for _ in range(size))


# What the Windows build's text mode changes on the way in.
TRANSLATED = b"\r\x1a" if WINE else b""


def random_bytes(size, seed):
    """Any bytes, but as many whole UTF-8 sequences of each length as bytes
    outside them, so that blocks are often cut inside one."""
    rng = random.Random(seed)
    text = bytearray()
    while len(text) < size:
        kind = rng.randrange(5)
        if kind == 0:
            text.append(rng.choice([b for b in range(256) if b not in TRANSLATED]))
        else:
            low, high = [(0x20, 0x7E), (0x80, 0x7FF), (0x800, 0xFFFF),
                         (0x10000, 0x10FFFF)][kind - 1]
            code_point = rng.randint(low, high)
            if not 0xD800 <= code_point <= 0xDFFF:
                text += chr(code_point).encode()
    return bytes(text[:size])


# Printable ASCII, the blanks and the line ends.
TYPED = bytes(range(0x20, 0x7F)) + b"\t\n"
# radiosay reads at most 16 KiB at a time: texts of sizes around it end a
# read inside a character.
BLOCK = 16384


class Rows(unittest.TestCase):
    # Input, and the rows written out in full: the reference above must
    # agree with them too.
    CASES = [
        ("empty input", b"", b""),
        ("the manual's example", b"Tr0 &x\n",
         b"1  T  capital Tango\n2  r  small romeo\n3  0  Zero\n"
         b"4  SP  space\n5  &  ampersand\n6  x  small x-ray\n7  LF  new line\n"),
        ("no line end at the end", b"X9?",
         b"1  X  capital X-ray\n2  9  Niner\n3  ?  question mark\n"),
        ("tab", b"\t", b"1  HT  tab\n"),
        ("outside ASCII", "\u00e9\u20ac\U0001f511\u00a0".encode(),
         b"1  U+00E9  unicode E9\n2  U+20AC  unicode 20AC\n"
         b"3  U+1F511  unicode 1F511\n4  U+00A0  unicode A0\n"),
        ("controls", b"\x00\x07\x1b\x7f",
         b"1  NUL  unicode 0\n2  BEL  unicode 7\n3  ESC  unicode 1B\n"
         b"4  DEL  unicode 7F\n"),
        # Each byte of what is no UTF-8 on its own: a lead with no
        # continuation, an overlong form, a surrogate, past U+10FFFF.
        ("no UTF-8", b"\xff\xc3a\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80",
         b"1  \\xFF  byte FF\n2  \\xC3  byte C3\n3  a  small alpha\n"
         b"4  \\xC0  byte C0\n5  \\xAF  byte AF\n6  \\xED  byte ED\n"
         b"7  \\xA0  byte A0\n8  \\x80  byte 80\n9  \\xF4  byte F4\n"
         b"10  \\x90  byte 90\n11  \\x80  byte 80\n12  \\x80  byte 80\n"),
        ("a sequence cut short by the end", b"a\xf0\x9f\x94",
         b"1  a  small alpha\n2  \\xF0  byte F0\n3  \\x9F  byte 9F\n"
         b"4  \\x94  byte 94\n"),
    ]

    def test_cases_from_a_pipe_and_from_a_file(self):
        for source, runner in SOURCES:
            for name, data, expected in self.CASES:
                with self.subTest(name, source=source):
                    self.assertEqual(rows(data), expected)
                    result = runner(data)
                    self.assertEqual(result.stdout, on_the_way_out(expected))
                    self.assertEqual(result.stderr, b"")
                    self.assertEqual(result.returncode, 0)

    def test_every_byte_value(self):
        data = bytes(b for b in range(256) if b not in TRANSLATED)
        result = run(data)
        self.assertEqual(result.stdout, on_the_way_out(rows(data)))
        self.assertEqual(result.returncode, 0)

    def test_positions_count_on_over_blocks(self):
        for size in (BLOCK - 1, BLOCK, BLOCK + 1, 5 * BLOCK + 123):
            with self.subTest(size=size):
                data = random_bytes(size, size)
                result = run_from_file(data)
                self.assertEqual(result.returncode, 0)
                self.assertTrue(result.stdout == on_the_way_out(rows(data)),
                                "rows differ")

    def test_rows_come_back_before_the_input_ends(self):
        # Only a character cut by a write waits for the rest of it.
        check_comes_back(self, [], [(b"Hi\n", b"1  H  capital Hotel\n"
                                     b"2  i  small india\n3  LF  new line\n"),
                                    (b"0\xe2\x82", b"4  0  Zero\n"),
                                    (b"\xac", b"5  U+20AC  unicode 20AC\n")])


class Line(unittest.TestCase):
    CASES = [
        ("empty input", b"", b""),
        ("the manual's example", b"Tr0 &x\n",
         b"capital Tango, small romeo, Zero, space, ampersand, small x-ray, "
         b"new line"),
        ("one character", b"-", b"dash"),
        ("a blank line", b"\n", b"new line"),
    ]

    def test_cases_from_a_pipe_and_from_a_file(self):
        for source, runner in SOURCES:
            for name, data, expected in self.CASES:
                for args in (["-l"], ["--line"]):
                    with self.subTest(name, source=source, args=args):
                        self.assertEqual(line(data), expected)
                        result = runner(data, args=args)
                        self.assertEqual(result.stdout, on_the_way_out(expected))
                        self.assertEqual(result.stderr, b"")
                        self.assertEqual(result.returncode, 0)

    def test_words_come_back_before_the_input_ends(self):
        check_comes_back(self, ["-l"], [(b"Hi\n", b"capital Hotel, small india, new line"),
                                        (b"0", b", Zero")])

    def test_the_line_decodes_back_to_the_text(self):
        # Texts of any bytes and of typed characters, of every size around
        # the block, each from its own seed.
        rng = random.Random(2026)
        sizes = [1, 2, 3, 17, 200, BLOCK - 1, BLOCK, BLOCK + 1, 3 * BLOCK + 5]
        texts = [(size, random_bytes(size, rng.random())) for size in sizes]
        texts += [(size, random_text(size, rng.random(), TYPED))
                  for size in (rng.randint(1, 4 * BLOCK) for _ in range(4))]
        texts += [(size, random_bytes(size, rng.random()))
                  for size in (rng.randint(1, 4 * BLOCK) for _ in range(4))]
        for size, data in texts:
            with self.subTest(size=size, start=data[:8]):
                said, decoded = say_and_decode(data)
                self.assertTrue(said == on_the_way_out(line(data)),
                                "the line differs")
                self.assertEqual(decoded.stderr, b"")
                self.assertEqual(decoded.returncode, 0)
                self.assertTrue(decoded.stdout == on_the_way_out(data),
                                "not decoded back")


def say_and_decode(data):
    """The line radiosay says of data from a file, and what unradiospell -l
    makes of that line from a pipe."""
    said = run_from_file(data, args=["-l"])
    if said.returncode != 0:
        raise AssertionError("radiosay failed: %r" % said.stderr)
    return said.stdout, run(said.stdout, program=DECODER, args=["-l"])


def check_comes_back(test, args, steps):
    """Writes each step's input into a pipe, and checks that its output
    comes back before anything more is written, and that nothing more comes
    at the end of the input."""
    with started(*args, stdin=subprocess.PIPE, stdout=subprocess.PIPE) as proc:
        for data, expected in steps:
            proc.stdin.write(data)
            proc.stdin.flush()
            expected = on_the_way_out(expected)
            test.assertEqual(read_until(proc.stdout.fileno(), expected), expected)
        proc.stdin.close()
        test.assertEqual(proc.stdout.read(), b"")
        test.assertEqual(proc.wait(timeout=20), 0)


class CommandLine(unittest.TestCase):
    def test_options(self):
        # Each run's standard input is a pipe holding a text, which must
        # still be there afterwards when the command line is refused or
        # answered without saying anything.
        usage = b"Try 'radiosay --help'.\n"
        no_operands = (b"radiosay: no file operands; it reads standard input\n"
                       + usage)
        cases = [
            (["--help"], b"Usage: radiosay [-l] [--alphabet ID] < text\n", b"", 0),
            (["-h"], b"Usage: radiosay [-l] [--alphabet ID] < text\n", b"", 0),
            (["-lh"], b"Usage: radiosay [-l] [--alphabet ID] < text\n", b"", 0),
            (["--line", "--help"], b"Usage: radiosay [-l] [--alphabet ID] < text\n", b"", 0),
            (["--version"], b"radiosay " + VERSION + b"\nCopyright (c) "
             b"2026 the radiospell developers; MIT licence.\n", b"", 0),
            (["-x"], b"", b"radiosay: unknown option '-x'\n" + usage, 2),
            (["-lq"], b"", b"radiosay: unknown option '-q'\n" + usage, 2),
            (["-L"], b"", b"radiosay: unknown option '-L'\n" + usage, 2),
            # Long options match whole: none is taken for a longer or a
            # shorter word.
            (["--lines"], b"", b"radiosay: unknown option '--lines'\n" + usage, 2),
            (["--lin"], b"", b"radiosay: unknown option '--lin'\n" + usage, 2),
            (["--lenient"], b"",
             b"radiosay: unknown option '--lenient'\n" + usage, 2),
            (["--helpme"], b"", b"radiosay: unknown option '--helpme'\n" + usage, 2),
            (["-l", "--rows"], b"", b"radiosay: unknown option '--rows'\n" + usage, 2),
            (["-"], b"", no_operands, 2),
            (["key.txt"], b"", no_operands, 2),
            (["--", "-l"], b"", no_operands, 2),
        ]
        for args, stdout, stderr, status in cases:
            with self.subTest(args=args):
                reader, writer = os.pipe()
                os.write(writer, b"Hi")
                os.close(writer)
                try:
                    result = run(stdin=reader, args=args)
                    self.assertEqual(os.read(reader, 100), b"Hi")
                finally:
                    os.close(reader)
                self.assertTrue(result.stdout.startswith(on_the_way_out(stdout)),
                                result.stdout)
                self.assertEqual(result.stderr, on_the_way_out(stderr))
                self.assertEqual(result.returncode, status)

    def test_the_forms_asked_for(self):
        cases = [
            ([], rows(b"Hi")),
            (["--"], rows(b"Hi")),
            (["-l"], line(b"Hi")),
            (["-ll"], line(b"Hi")),
            (["--line", "--"], line(b"Hi")),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                result = run(b"Hi", args=args)
                self.assertEqual(result.stdout, on_the_way_out(expected))
                self.assertEqual(result.returncode, 0)

    def test_help_names_the_options_it_takes(self):
        result = run(args=["--help"])
        for option in (b"-l, --line", b"-h, --help", b"--version"):
            self.assertIn(option, result.stdout)


class Failures(unittest.TestCase):
    def test_full_output_is_a_write_error(self):
        for args in ([], ["-l"]):
            with self.subTest(args=args):
                with open("/dev/full", "wb") as full:
                    result = run(b"a\n", args=args, stdout=full)
                self.assertEqual(result.stderr, on_the_way_out(
                    b"radiosay: write error: No space left on device\n"))
                self.assertEqual(result.returncode, 1)

    @unittest.skipIf(WINE, "POSIX streams")
    def test_failing_streams(self):
        def closing(fd):
            return lambda: os.close(fd)

        def ignoring_sigpipe():
            signal.signal(signal.SIGPIPE, signal.SIG_IGN)

        reader, writer = os.pipe()
        os.close(reader)
        directory = os.open("/", os.O_RDONLY)
        cases = [
            ("directory as input", {"stdin": directory},
             b"radiosay: read error: Is a directory\n"),
            ("no standard input", {"input": None, "preexec_fn": closing(0)},
             b"radiosay: read error: Bad file descriptor\n"),
            ("no standard output", {"input": b"a", "preexec_fn": closing(1)},
             b"radiosay: write error: Bad file descriptor\n"),
            ("reader gone, SIGPIPE ignored",
             {"input": b"a", "stdout": writer, "preexec_fn": ignoring_sigpipe},
             b"radiosay: write error: Broken pipe\n"),
        ]
        try:
            for name, kwargs, message in cases:
                for args in ([], ["-l"]):
                    with self.subTest(name, args=args):
                        result = run(args=args, **kwargs)
                        self.assertEqual(result.stderr, message)
                        self.assertEqual(result.returncode, 1)
        finally:
            os.close(directory)
            os.close(writer)

    @unittest.skipIf(WINE, "POSIX streams")
    def test_read_error_comes_after_what_was_read(self):
        # A terminal's master side fails with EIO once the other side closes.
        master, slave = pty.openpty()
        tty.setraw(slave)
        with started(stdin=master, stdout=subprocess.PIPE,
                     stderr=subprocess.PIPE) as proc:
            os.close(master)
            os.write(slave, b"ab")
            expected = rows(b"ab")
            self.assertEqual(read_until(proc.stdout.fileno(), expected), expected)
            os.close(slave)
            self.assertEqual(proc.wait(timeout=20), 1)
            self.assertEqual(proc.stdout.read(), b"")
            self.assertEqual(proc.stderr.read(),
                             b"radiosay: read error: Input/output error\n")

    @unittest.skipIf(WINE, "POSIX streams")
    def test_reader_gone_ends_quietly(self):
        with tempfile.TemporaryFile() as file:
            file.write(b"abc\n" * 500000)
            file.seek(0)
            with started(stdin=file, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE) as proc:
                self.assertEqual(proc.stdout.read(6), b"1  a  ")
                proc.stdout.close()
                self.assertEqual(proc.wait(timeout=20), -signal.SIGPIPE)
                self.assertEqual(proc.stderr.read(), b"")


@unittest.skipIf(WINE, "POSIX streams")
class PosixStreams(unittest.TestCase):
    def test_bytes_pass_untranslated(self):
        # CR LF is two characters, as the bytes are, and 0x1A is one.
        data = b"a\r\n\x1ab"
        expected = (b"1  a  small alpha\n2  CR  carriage return\n"
                    b"3  LF  new line\n4  SUB  unicode 1A\n5  b  small bravo\n")
        self.assertEqual(rows(data), expected)
        self.assertEqual(run(data).stdout, expected)
        self.assertEqual(run(data, args=["-l"]).stdout,
                         b"small alpha, carriage return, new line, unicode 1A, "
                         b"small bravo")

    def test_terminal_line_is_said_at_once_and_ctrl_d_ends(self):
        master, slave = pty.openpty()
        attributes = termios.tcgetattr(slave)
        attributes[3] &= ~termios.ECHO
        termios.tcsetattr(slave, termios.TCSANOW, attributes)
        try:
            with started(stdin=slave, stdout=slave,
                         stderr=subprocess.PIPE) as proc:
                os.write(master, b"T0\n")
                # The terminal writes each line end as CR LF.
                expected = (b"1  T  capital Tango\r\n2  0  Zero\r\n"
                            b"3  LF  new line\r\n")
                self.assertEqual(read_until(master, expected), expected)
                os.write(master, b"\x04")
                self.assertEqual(proc.wait(timeout=20), 0)
                self.assertEqual(proc.stderr.read(), b"")
        finally:
            os.close(master)
            os.close(slave)

    @unittest.skipIf(EMULATOR, "the emulator's own memory")
    def test_memory_stays_the_same_whatever_the_length(self):
        # The most memory used for a text of two blocks and for one of 600,
        # read from files, so that every read is a whole block in both: a
        # program that kept what it read, or what it said, would use
        # megabytes more for the longer.
        # AddressSanitizer, where it is built in, holds freed memory back
        # from reuse for a while unless told not to.
        asked = [os.environ.get("ASAN_OPTIONS", ""), "quarantine_size_mb=0"]
        env = dict(os.environ, ASAN_OPTIONS=":".join(filter(None, asked)))
        block = random_text(BLOCK, 600, TYPED)

        def peak(blocks, args):
            with tempfile.TemporaryFile() as file:
                for _ in range(blocks):
                    file.write(block)
                file.seek(0)
                with started(*args, stdin=file, stdout=subprocess.DEVNULL,
                             env=env) as proc:
                    _, status, usage = os.wait4(proc.pid, 0)
                    proc.returncode = os.waitstatus_to_exitcode(status)
            self.assertEqual(proc.returncode, 0)
            return usage.ru_maxrss  # KiB on Linux

        for args in ([], ["-l"]):
            with self.subTest(args=args):
                short, long = peak(2, args), peak(600, args)
                self.assertLess(long - short, 1024, (short, long))


@unittest.skipUnless(FAULTS, "no fault-injection library")
class InjectedFaults(unittest.TestCase):
    # Any bytes, but for an ASCII byte that ends the first block, which is
    # so said whole.
    DATA = bytearray(random_bytes(5 * BLOCK + 99, 3))
    DATA[BLOCK - 1] = ord("a")
    DATA = bytes(DATA)
    ROWS = rows(DATA)
    FIRST = rows(DATA[:BLOCK])

    # The schedules of failing and short calls; what standard output must
    # hold, standard error, and the status.
    CASES = [
        ("every call interrupted or short",
         "read=eintr short short*5 eagain eintr short*30;"
         "write=short eintr short*20 eagain;poll=eintr",
         ROWS, b"", 0),
        ("read fails after a block", "read=pass eio", FIRST,
         b"radiosay: read error: Input/output error\n", 1),
        ("write fails after a short write", "write=short enospc",
         FIRST[:(len(FIRST) + 1) // 2],
         b"radiosay: write error: No space left on device\n", 1),
        ("reader gone", "write=epipe", b"",
         b"radiosay: write error: Broken pipe\n", 1),
        ("poll fails while waiting to write", "write=eagain;poll=enomem", b"",
         b"radiosay: write error: Cannot allocate memory\n", 1),
        ("poll fails while waiting to read", "read=eagain;poll=enomem", b"",
         b"radiosay: read error: Cannot allocate memory\n", 1),
    ]

    def test_faults(self):
        for name, faults, stdout, stderr, status in self.CASES:
            with self.subTest(name):
                result = run_from_file(
                    self.DATA, preload=FAULTS,
                    env=dict(os.environ, RADIOSPELL_FAULTS=faults))
                self.assertEqual(result.stderr, stderr)
                self.assertEqual(result.returncode, status)
                self.assertTrue(result.stdout == stdout, "output differs")

    def test_short_reads_say_the_line_whole(self):
        result = run_from_file(
            self.DATA, args=["-l"], preload=FAULTS,
            env=dict(os.environ, RADIOSPELL_FAULTS="read=short*40 eintr short*40"))
        self.assertEqual(result.returncode, 0)
        self.assertTrue(result.stdout == line(self.DATA), "the line differs")


@unittest.skipUnless(WINE, "Windows text mode")
class WindowsTextMode(unittest.TestCase):
    # Input, and the rows as they leave the text-mode stream.
    CASES = [
        ("CR LF read as LF", b"a\r\nb",
         b"1  a  small alpha\r\n2  LF  new line\r\n3  b  small bravo\r\n"),
        ("lone CR", b"\ra", b"1  CR  carriage return\r\n2  a  small alpha\r\n"),
        ("0x1A ends the input", b"ab\x1acd\n",
         b"1  a  small alpha\r\n2  b  small bravo\r\n"),
    ]

    def test_from_a_pipe_and_from_a_file(self):
        for source, runner in SOURCES:
            for name, data, expected in self.CASES:
                with self.subTest(name, source=source):
                    result = runner(data)
                    self.assertEqual(result.stdout, expected)
                    self.assertEqual(result.returncode, 0)

    def test_a_text_file_comes_back_with_its_line_ends(self):
        text = b"Tr0ub4dor&3\r\n\r\nlast line\r\n"
        with tempfile.TemporaryFile() as original, \
                tempfile.TemporaryFile() as said:
            original.write(text)
            original.seek(0)
            self.assertEqual(run(stdin=original, stdout=said, args=["-l"]).returncode, 0)
            said.seek(0)
            self.assertTrue(said.read().endswith(b", new line"))
            said.seek(0)
            result = run(stdin=said, program=DECODER, args=["-l"])
        self.assertEqual(result.stderr, b"")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout, text)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
