#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT

"""Times filters side by side on one input, pinned to one core, and prints
the fastest of each one's runs, its speed and its time against the first.

Usage: side_by_side.py [--core N] [--runs N] INPUT COMMAND...

Each COMMAND is a program and its arguments as one string, such as an older
build's radiospell, this build's and cat; they run in turn, input to
/dev/null, for as many rounds as asked. A command that ends in "< FILE"
reads FILE in place of INPUT, so that, say, the lenient mode on typed text
is timed beside the exact mode on spelled text; one that reads an empty
file, such as /dev/null, shows what starting and ending costs.

The time against the first is a time per byte of input, so that across
inputs 2.00x means half the first one's speed. Besides the ratio of the
fastest runs it prints the median of each round's ratio: the machine's
speed changes from one second to the next, and runs of one round share
the same moment.
"""

import argparse
import os
import shlex
import statistics
import subprocess
import time


def parse_command(text, default_input):
    """Splits a command into its arguments and the file it reads."""
    words = shlex.split(text)
    if len(words) >= 3 and words[-2] == "<":
        return words[:-2], words[-1]
    return words, default_input


def time_run(core, arguments, input_path):
    """Runs a command once, pinned, and returns the seconds it took."""
    with open(input_path, "rb") as i, open(os.devnull, "wb") as o:
        start = time.perf_counter()
        subprocess.run(["taskset", "-c", core] + arguments,
                       stdin=i, stdout=o, check=True)
        return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--core", default=str(os.cpu_count() - 1))
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("input")
    parser.add_argument("commands", nargs="+")
    args = parser.parse_args()

    parsed = [parse_command(c, args.input) for c in args.commands]
    sizes = [os.path.getsize(path) for _, path in parsed]
    if sizes[0] == 0:
        parser.error("the first command's input is empty")
    rounds = [[time_run(args.core, arguments, path) for arguments, path in parsed]
              for _ in range(args.runs)]
    best = [min(r[k] for r in rounds) for k in range(len(parsed))]
    print("      best      speed  best/first  median/first")
    for k, command in enumerate(args.commands):
        if sizes[k] == 0:
            # Nothing to decode: what it costs to start and end.
            print(f"{best[k] * 1e3:8.1f} ms {'':35}  {command}")
            continue
        # Time per byte, so that inputs of other sizes compare.
        scale = sizes[0] / sizes[k]
        median = statistics.median(r[k] / r[0] for r in rounds) * scale
        print(f"{best[k] * 1e3:8.1f} ms {sizes[k] * 1e-6 / best[k]:7.0f} MB/s"
              f" {best[k] / best[0] * scale:8.2f}x {median:10.2f}x  {command}")


if __name__ == "__main__":
    main()
