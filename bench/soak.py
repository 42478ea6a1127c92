#!/usr/bin/env python3
"""Pushes a long stream through radiospell in a pipe and checks every byte.

Usage: soak.py BUILD_DIR [--gigabytes N]

The input is one 64 MiB block, half of it from the english corpus and half
from the binary one, so that text and data both pass, repeated until N
gigabytes (10**9 bytes, default 10) have been written. The output's length
and SHA-256 are checked against the reference filter's output for the block,
repeated as often, and radiospell's peak RSS is reported.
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--gigabytes", type=float, default=10)
    args = parser.parse_args()
    radiospell = os.path.join(args.build, "src", "radiospell")
    reference = os.path.join(args.build, "bench", "reference_filter")
    make_corpus = os.path.join(args.build, "bench", "make_corpus")

    block = b"".join(
        subprocess.run([make_corpus, name, str(BLOCK // 2)],
                       stdout=subprocess.PIPE, check=True).stdout
        for name in ("english", "binary"))
    spelled = subprocess.run([reference], input=block, stdout=subprocess.PIPE,
                             check=True).stdout
    repeats = math.ceil(args.gigabytes * 1e9 / BLOCK)

    expected = {}

    def expect():
        digest = hashlib.sha256()
        for _ in range(repeats):
            digest.update(spelled)
        expected["digest"] = digest.hexdigest()

    # GNU time reports the peak RSS of radiospell alone, without this
    # interpreter's memory that a directly spawned child would count.
    proc = subprocess.Popen(["/usr/bin/time", "-f", "%M", radiospell],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE)

    def feed():
        for _ in range(repeats):
            proc.stdin.write(block)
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

    print(f"in:  {repeats * BLOCK} bytes in {seconds:.1f} s "
          f"({repeats * BLOCK / seconds / 1e6:.0f} MB/s through the pipe)")
    print(f"out: {length} bytes, expected {repeats * len(spelled)}")
    print(f"sha256 {digest.hexdigest()}, expected {expected['digest']}")
    print(f"exit status {status}, peak RSS {peak / 1024:.1f} MiB")
    ok = (status == 0 and length == repeats * len(spelled)
          and digest.hexdigest() == expected["digest"])
    print("soak passed" if ok else "SOAK FAILED")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
