#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
"""Runs the built radiosay on real streams and checks every byte, and that
unradiospell -l takes its line back.

Usage: radiosay_test.py [--wine | --emulator COMMAND] [--faults LIBRARY]
                        RADIOSAY UNRADIOSPELL

The options are those of every end-to-end test (program_runs.py): with
--wine the programs are the Windows build, whose streams are in text mode;
--emulator runs a build for another Linux machine; --faults names the
fault-injection library.
"""

import os
import random
import re
import subprocess
import sys
import tempfile
import unittest

from program_runs import (DECODER, EMULATOR, FAULTS, PROGRAM, SOURCES,
                          VERSION, WINE, check_comes_back,
                          check_failing_streams, check_faults,
                          check_file_round_trip,
                          check_from_a_pipe_and_a_file,
                          check_read_error_after, check_reader_gone,
                          check_terminal_line, failed_call_cases,
                          on_the_way_out, random_text, run, run_from_file,
                          run_leaving_input, started)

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
        check_comes_back(self, [(b"Hi\n", b"1  H  capital Hotel\n"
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
        check_comes_back(self, [(b"Hi\n", b"capital Hotel, small india, new line"),
                                (b"0", b", Zero")], args=["-l"])

    def test_the_line_decodes_back_to_the_text(self):
        # Texts of any bytes and of typed characters, of every size around
        # the block, each from its own seed.
        rng = random.Random(2026)
        sizes = [1, 2, 3, 17, 200, BLOCK - 1, BLOCK, BLOCK + 1, 3 * BLOCK + 5]
        texts = [(size, random_bytes(size, rng.random())) for size in sizes]
        texts += [(size, random_text(size, rng.random(), alphabet=TYPED))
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


def say_and_decode(data, options=()):
    """The line radiosay says of data from a file, and what unradiospell -l
    makes of that line from a pipe, both with the options given."""
    said = run_from_file(data, args=["-l", *options])
    if said.returncode != 0:
        raise AssertionError("radiosay failed: %r" % said.stderr)
    return said.stdout, run(said.stdout, program=DECODER,
                            args=["-l", *options])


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
                result = run_leaving_input(self, b"Hi", args=args)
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


# What --alphabet list writes, written out here: each alphabet's id,
# language tag and name, in the order of the library's list.
ALPHABET_LIST = (
    "icao\ten\tICAO radiotelephony alphabet\n"
    "de\tde\tGerman (DIN 5009:2022)\n"
    "de-classic\tde\tGerman (DIN 5009 before 2022)\n"
    "de-AT\tde-AT\tAustrian German (\u00d6NORM A 1081)\n"
    "de-CH\tde-CH\tSwiss German\n"
    "fr\tfr\tFrench (France)\n"
    "fr-CA\tfr-CA\tFrench (Qu\u00e9bec, OQLF)\n"
    "it\tit\tItalian\n"
    "nl\tnl\tDutch\n"
    "sv\tsv\tSwedish\n"
    "ru\tru\tRussian\n"
    "apco\ten-US\tUS police (APCO)\n"
).encode()


def words_of_rows(rows_said):
    """The line of the words in rows, as radiosay -l says them."""
    return ", ".join(row.split("  ", 2)[2]
                     for row in rows_said.decode().splitlines()).encode()


class Alphabets(unittest.TestCase):
    # An alphabet, a text, and its rows in that alphabet's words.
    CASES = [
        ("icao", b"Tr0 &x\n",
         "1  T  capital Tango\n2  r  small romeo\n3  0  Zero\n4  SP  space\n"
         "5  &  ampersand\n6  x  small x-ray\n7  LF  new line\n"),
        ("de", "\u00c4\u00df 2\u00e9\n".encode(),
         "1  U+00C4  gro\u00df Umlaut Aachen\n2  U+00DF  klein eszett\n"
         "3  SP  Leerzeichen\n4  2  Zwo\n5  U+00E9  unicode E9\n"
         "6  LF  neue Zeile\n"),
        ("de", "\u1e9e\u00e4\u00dc".encode(),
         "1  U+1E9E  gro\u00df Eszett\n2  U+00E4  klein umlaut aachen\n"
         "3  U+00DC  gro\u00df Umlaut Unna\n"),
        ("sv", "\u00c5\u00e5a!".encode(),
         "1  U+00C5  versal \u00c5ke\n2  U+00E5  gemen \u00e5ke\n"
         "3  a  gemen adam\n4  !  utropstecken\n"),
        # Cyrillic in its own words, Latin in ICAO's.
        ("ru", "\u041c\u0438\u0440 Q".encode(),
         "1  U+041C  \u0437\u0430\u0433\u043b\u0430\u0432\u043d\u0430\u044f "
         "\u041c\u0438\u0445\u0430\u0438\u043b\n"
         "2  U+0438  \u0441\u0442\u0440\u043e\u0447\u043d\u0430\u044f "
         "\u0438\u0432\u0430\u043d\n"
         "3  U+0440  \u0441\u0442\u0440\u043e\u0447\u043d\u0430\u044f "
         "\u0440\u043e\u043c\u0430\u043d\n"
         "4  SP  \u043f\u0440\u043e\u0431\u0435\u043b\n"
         "5  Q  \u0437\u0430\u0433\u043b\u0430\u0432\u043d\u0430\u044f "
         "Quebec\n"),
        # A letter group as written or all in lower case, and CH as two.
        ("de-classic", b"ChCHchSch",
         "1  Ch  gro\u00df Charlotte\n2  C  gro\u00df C\u00e4sar\n"
         "3  H  gro\u00df Heinrich\n4  ch  klein charlotte\n"
         "5  Sch  gro\u00df Schule\n"),
    ]

    def test_rows_line_and_back_in_each_alphabet(self):
        for alphabet, data, expected in self.CASES:
            expected = expected.encode()
            for option in (["--alphabet", alphabet], ["--alphabet=" + alphabet]):
                with self.subTest(alphabet, data=data, option=option):
                    result = run(data, args=option)
                    self.assertEqual(result.stdout, on_the_way_out(expected))
                    self.assertEqual(result.stderr, b"")
                    self.assertEqual(result.returncode, 0)
                    said = run(data, args=["-l"] + option)
                    self.assertEqual(said.stdout,
                                     on_the_way_out(words_of_rows(expected)))
                    decoded = run(said.stdout, program=DECODER,
                                  args=["-l"] + option)
                    self.assertEqual(decoded.stderr, b"")
                    self.assertEqual(decoded.stdout, on_the_way_out(data))

    def test_the_last_alphabet_named_is_said(self):
        result = run("\u00c5".encode(),
                     args=["--alphabet", "de", "-l", "--alphabet", "sv"])
        self.assertEqual(result.stdout, "versal \u00c5ke".encode())

    def test_a_letter_group_cut_by_a_read_is_said_whole(self):
        # From a file, every read but the last is a whole block, which ends
        # here between the S and the c of a group.
        data = b"12" + b"Sch" * 6000
        self.assertEqual((BLOCK - 2) % 3, 2)
        expected = ("1  1  Eins\n2  2  Zwo\n" + "".join(
            "%d  Sch  gro\u00df Schule\n" % i for i in range(3, 6003))).encode()
        result = run_from_file(data, args=["--alphabet", "de-classic"])
        self.assertEqual(result.returncode, 0)
        self.assertTrue(result.stdout == on_the_way_out(expected), "rows differ")
        said, decoded = say_and_decode(data, ["--alphabet", "de-classic"])
        self.assertTrue(said == on_the_way_out(words_of_rows(expected)),
                        "the line differs")
        self.assertTrue(decoded.stdout == on_the_way_out(data),
                        "not decoded back")

    def test_only_the_start_of_a_longer_letter_waits(self):
        check_comes_back(self, [
            (b"aSc", b"1  a  klein anton\n"),
            (b"h\n", "2  Sch  gro\u00df Schule\n3  LF  neue Zeile\n".encode())],
            args=["--alphabet", "de-classic"])
        check_comes_back(self, [
            (b"Hi\n", "1  H  gro\u00df Hamburg\n2  i  klein ingelheim\n"
             "3  LF  neue Zeile\n".encode())], args=["--alphabet", "de"])

    def test_list_of_both_programs(self):
        for program, args in ((PROGRAM, ["--alphabet", "list"]),
                              (PROGRAM, ["--alphabet=list"]),
                              (PROGRAM, ["-l", "--alphabet", "list", "--rows"]),
                              (DECODER, ["--alphabet", "list"]),
                              (DECODER, ["--alphabet=list", "-l"])):
            with self.subTest(program=program, args=args):
                result = run(b"Hi", args=args, program=program)
                self.assertEqual(result.stdout, on_the_way_out(ALPHABET_LIST))
                self.assertEqual(result.stderr, b"")
                self.assertEqual(result.returncode, 0)

    def test_help_of_both_programs_names_every_alphabet(self):
        listed = [line.split(b"\t")[0].decode()
                  for line in ALPHABET_LIST.splitlines()]
        for program in (PROGRAM, DECODER):
            with self.subTest(program=program):
                usage = run(args=["--help"], program=program).stdout.decode()
                ids = re.search(r"The alphabets:\s+(.*)", usage)[1].strip()
                self.assertEqual(ids.split(", "), listed)

    def test_usage_errors(self):
        # Refused before anything is read: the text is still in the pipe.
        unknown = ("radiosay: unknown alphabet '%s' for --alphabet; "
                   "--alphabet list shows the ids\n")
        no_id = "radiosay: --alphabet needs an id; --alphabet list shows the ids\n"
        cases = [
            (["--alphabet", "xx"], unknown % "xx"),
            (["--alphabet=DE"], unknown % "DE"),
            (["--alphabet="], unknown % ""),
            (["-l", "--alphabet", "de", "--alphabet", "de-at"], unknown % "de-at"),
            (["--alphabet"], no_id),
            (["-l", "--alphabet"], no_id),
            (["--alphabets=de"], "radiosay: unknown option '--alphabets=de'\n"),
            (["--alphabet", "de", "-x"], "radiosay: unknown option '-x'\n"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                result = run_leaving_input(self, b"Hi", args=args)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(result.stderr, on_the_way_out(
                    message.encode() + b"Try 'radiosay --help'.\n"))
                self.assertEqual(result.returncode, 2)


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
        check_failing_streams(self, b"radiosay", ([], ["-l"]))

    @unittest.skipIf(WINE, "POSIX streams")
    def test_read_error_comes_after_what_was_read(self):
        check_read_error_after(self, b"ab", rows(b"ab"),
                               b"radiosay: read error: Input/output error\n")

    @unittest.skipIf(WINE, "POSIX streams")
    def test_reader_gone_ends_quietly(self):
        check_reader_gone(self, b"1  a  ")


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
        check_terminal_line(self, b"T0\n", b"1  T  capital Tango\r\n2  0  Zero\r\n"
                                           b"3  LF  new line\r\n")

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
        block = random_text(BLOCK, 600, alphabet=TYPED)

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
    ] + failed_call_cases(b"radiosay", FIRST)

    def test_faults(self):
        check_faults(self, self.DATA, self.CASES)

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
        check_from_a_pipe_and_a_file(self, self.CASES)

    def test_a_text_file_comes_back_with_its_line_ends(self):
        said = check_file_round_trip(
            self, b"Tr0ub4dor&3\r\n\r\nlast line\r\n", ["-l"])
        self.assertTrue(said.endswith(b", new line"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
