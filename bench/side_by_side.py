#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT

"""Times filters side by side on one input, pinned to one core, and prints
the fastest of each one's runs and its time against the first.

Usage: side_by_side.py [--core N] [--runs N] INPUT COMMAND...

Each COMMAND is a program and its arguments as one string, such as an older
build's radiospell, this build's and cat; they run in turn, input to
/dev/null, for as many rounds as asked.
"""

import argparse
import os
import shlex
import subprocess
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--core", default=str(os.cpu_count() - 1))
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("input")
    parser.add_argument("commands", nargs="+")
    args = parser.parse_args()

    best = {command: float("inf") for command in args.commands}
    for _ in range(args.runs):
        for command in args.commands:
            with open(args.input, "rb") as i, open(os.devnull, "wb") as o:
                start = time.perf_counter()
                subprocess.run(["taskset", "-c", args.core] + shlex.split(command),
                               stdin=i, stdout=o, check=True)
                best[command] = min(best[command], time.perf_counter() - start)
    first = best[args.commands[0]]
    for command in args.commands:
        print(f"{best[command] * 1e3:8.1f} ms {best[command] / first:6.2f}x  {command}")


if __name__ == "__main__":
    main()
