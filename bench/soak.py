#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT

"""Pushes a long stream through radiospell and then through unradiospell in
a pipe, and checks every byte.

Usage: soak.py BUILD_DIR [--gigabytes N]

The speller's input is one 64 MiB block, half of it from the english corpus
and half from the binary one, so that text and data both pass, repeated
until N gigabytes (10**9 bytes, default 10) have been written; its output's
length and SHA-256 are checked against the reference filter's output for
the block, repeated as often. The decoder then gets that spelled block,
repeated until as many gigabytes have been written, and must give back the
block as often. Each program's peak RSS is reported.
"""

import argparse
import hashlib
import math
import os
import subprocess
import sys
import threading
import time

BLOCK = 64 << 20


def soak(program, unit, expected_unit, gigabytes):
    """Writes unit into program until gigabytes have gone in, and checks
    that the output is expected_unit as often. True if it is."""
    repeats = math.ceil(gigabytes * 1e9 / len(unit))
    expected = {}

    def expect():
        digest = hashlib.sha256()
        for _ in range(repeats):
            digest.update(expected_unit)
        expected["digest"] = digest.hexdigest()

    # GNU time reports the peak RSS of the program alone, without this
    # interpreter's memory that a directly spawned child would count.
    proc = subprocess.Popen(["/usr/bin/time", "-f", "%M", program],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE)

    def feed():
        for _ in range(repeats):
            proc.stdin.write(unit)
        proc.stdin.close()

    threads = [threading.Thread(target=expect), threading.Thread(target=feed)]
    start = time.monotonic()
    for thread in threads:
        thread.start()
    digest, length = hashlib.sha256(), 0
    while chunk := proc.stdout.read(1 << 20):
        digest.update(chunk)
        length += len(chunk)
    seconds = time.monotonic() - start
    for thread in threads:
        thread.join()
    status = proc.wait()
    peak = int(proc.stderr.read().split()[-1])

    name = os.path.basename(program)
    print(f"{name} in:  {repeats * len(unit)} bytes in {seconds:.1f} s "
          f"({repeats * len(unit) / seconds / 1e6:.0f} MB/s through the pipe)")
    print(f"{name} out: {length} bytes, expected {repeats * len(expected_unit)}")
    print(f"{name} sha256 {digest.hexdigest()}, expected {expected['digest']}")
    print(f"{name} exit status {status}, peak RSS {peak / 1024:.1f} MiB")
    return (status == 0 and length == repeats * len(expected_unit)
            and digest.hexdigest() == expected["digest"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--gigabytes", type=float, default=10)
    args = parser.parse_args()
    radiospell = os.path.join(args.build, "src", "radiospell")
    unradiospell = os.path.join(args.build, "src", "unradiospell")
    reference = os.path.join(args.build, "bench", "reference_filter")
    make_corpus = os.path.join(args.build, "bench", "make_corpus")

    block = b"".join(
        subprocess.run([make_corpus, name, str(BLOCK // 2)],
                       stdout=subprocess.PIPE, check=True).stdout
        for name in ("english", "binary"))
    spelled = subprocess.run([reference], input=block, stdout=subprocess.PIPE,
                             check=True).stdout

    ok = (soak(radiospell, block, spelled, args.gigabytes)
          and soak(unradiospell, spelled, block, args.gigabytes))
    print("soak passed" if ok else "SOAK FAILED")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
