#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT

"""Times radiospell beside the plain reference filter and cat, and
unradiospell beside cat, on one machine in one run, and prints the ratios.

Usage: compare.py BUILD_DIR [--size MIB] [--runs N] [--work DIR]

BUILD_DIR is a build with the benchmarks on (RADIOSPELL_BENCH): it holds
src/radiospell, src/unradiospell, bench/reference_filter and
bench/make_corpus. The runs of every command are interleaved, and each
figure is the fastest of its runs: on a shared machine the other tenants
only ever add time. Pin the whole run to one core (taskset -c N) for
figures that can be compared from one run to the next.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

CORPORA = ("english", "binary", "worst")


def spawn(argv, stdin, stdout):
    """Starts argv with the given descriptors as its standard input and output."""
    actions = [(os.POSIX_SPAWN_DUP2, stdin, 0), (os.POSIX_SPAWN_DUP2, stdout, 1)]
    return os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)


def timed(*stages, source, sink="/dev/null"):
    """Runs a pipeline of argv lists from the file source into sink and
    returns its wall time."""
    fds = [os.open(source, os.O_RDONLY)]
    for _ in stages[1:]:
        reader, writer = os.pipe()
        fds += [writer, reader]
    fds.append(os.open(sink, os.O_WRONLY))
    start = time.perf_counter()
    pids = [spawn(argv, fds[2 * i], fds[2 * i + 1]) for i, argv in enumerate(stages)]
    for fd in fds:
        os.close(fd)
    for pid in pids:
        _, status = os.waitpid(pid, 0)
        if status != 0:
            sys.exit(f"{stages} failed with status {status}")
    return time.perf_counter() - start


def peak_rss(argv, source):
    """Peak resident memory of argv in KiB, as GNU time reports it.

    A child spawned from this process would count this interpreter's own
    memory, which it held before its exec, in its peak.
    """
    with open(source, "rb") as i:
        run = subprocess.run(["/usr/bin/time", "-f", "%M"] + argv, stdin=i,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                             check=True)
    return int(run.stderr.split()[-1])


def produce(argv, source, target):
    with open(source, "rb") as i, open(target, "wb") as o:
        pid = spawn(argv, i.fileno(), o.fileno())
    _, status = os.waitpid(pid, 0)
    if status != 0:
        sys.exit(f"{argv} failed with status {status}")


def same_file(a, b):
    with open(a, "rb") as x, open(b, "rb") as y:
        while True:
            p, q = x.read(1 << 20), y.read(1 << 20)
            if p != q:
                return False
            if not p:
                return True


def fastest(runs, key):
    return min(r[key] for r in runs if key in r)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--size", type=int, default=64, help="MiB per corpus")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--work", help="folder for the corpora (default: a temporary one)")
    args = parser.parse_args()

    radiospell = os.path.join(args.build, "src", "radiospell")
    unradiospell = os.path.join(args.build, "src", "unradiospell")
    reference = os.path.join(args.build, "bench", "reference_filter")
    make_corpus = os.path.join(args.build, "bench", "make_corpus")
    cat = shutil.which("cat")
    work = args.work or tempfile.mkdtemp(prefix="radiospell-bench-")
    size = args.size << 20

    print(f"corpora of {args.size} MiB, fastest of {args.runs} interleaved runs")
    print(f"{'corpus':8} {'in MB/s':>8} {'vs ref':>8} {'time/cat':>9} "
          f"{'pipe/cat|cat':>13} {'peak RSS':>9}   (radiospell, ref, cat, pipes in ms)")
    decoding = []
    for name in CORPORA:
        source = os.path.join(work, name)
        expected = source + ".expected"
        with open(source, "wb") as o:
            pid = spawn([make_corpus, name, str(size)], os.open("/dev/null", os.O_RDONLY), o.fileno())
            os.waitpid(pid, 0)
        produce([reference], source, expected)
        produce([radiospell], source, source + ".out")
        if not same_file(expected, source + ".out"):
            sys.exit(f"radiospell and the reference filter differ on {name}")
        produce([unradiospell], expected, source + ".out")
        if not same_file(source, source + ".out"):
            sys.exit(f"unradiospell does not give back the {name} corpus")
        os.remove(source + ".out")

        runs = []
        for run in range(args.runs):
            r = {
                "radiospell": timed([radiospell], source=source),
                "cat": timed([cat], source=expected),
                "pipe": timed([radiospell], [cat], source=source),
                "cat|cat": timed([cat], [cat], source=expected),
                "unradiospell": timed([unradiospell], source=expected),
            }
            # The reference takes seconds; three of its runs are enough.
            if run < 3:
                r["reference"] = timed([reference], source=source)
            runs.append(r)
        t = {key: fastest(runs, key)
             for key in ("radiospell", "cat", "pipe", "cat|cat", "reference",
                         "unradiospell")}
        decoding.append((name, os.path.getsize(expected), t["unradiospell"], t["cat"]))
        rss = peak_rss([radiospell], source) / 1024
        print(f"{name:8} {size / t['radiospell'] / 1e6:8.0f} "
              f"{t['reference'] / t['radiospell']:7.1f}x "
              f"{t['radiospell'] / t['cat']:8.2f}x "
              f"{t['pipe'] / t['cat|cat']:12.2f}x "
              f"{rss:6.1f} MiB   ({t['radiospell'] * 1e3:.0f}, {t['reference'] * 1e3:.0f}, "
              f"{t['cat'] * 1e3:.0f}, {t['pipe'] * 1e3:.0f} / {t['cat|cat'] * 1e3:.0f})")
        os.remove(expected)
        os.remove(source)

    print("\nunradiospell on the spelled corpora, against cat of the same input")
    print(f"{'corpus':8} {'in MB/s':>8} {'time/cat':>9}   (unradiospell, cat in ms)")
    for name, spelled_size, ours, cats in decoding:
        print(f"{name:8} {spelled_size / ours / 1e6:8.0f} {ours / cats:8.2f}x   "
              f"({ours * 1e3:.0f}, {cats * 1e3:.0f})")

    # Typed text and the spoken form, through the lenient decoder.
    print("\nunradiospell -l, against cat of the same input")
    for name in ("typed", "spoken"):
        source = os.path.join(work, name)
        with open(source, "wb") as o:
            pid = spawn([make_corpus, name, str(size)], os.open("/dev/null", os.O_RDONLY), o.fileno())
            os.waitpid(pid, 0)
        runs = [{"lenient": timed([unradiospell, "-l"], source=source),
                 "cat": timed([cat], source=source)} for _ in range(args.runs)]
        ours, cats = fastest(runs, "lenient"), fastest(runs, "cat")
        print(f"{name:8} {size / ours / 1e6:8.0f} MB/s {ours / cats:8.2f}x   "
              f"({ours * 1e3:.0f}, {cats * 1e3:.0f} ms)")
        os.remove(source)

    starts = {"radiospell": [], "cat": []}
    for _ in range(300):
        for key, program in (("radiospell", radiospell), ("cat", cat)):
            starts[key].append(timed([program], source="/dev/null"))
    ours, theirs = (min(starts[k]) for k in ("radiospell", "cat"))
    print(f"start-up on empty input: radiospell {ours * 1e3:.3f} ms, "
          f"cat {theirs * 1e3:.3f} ms: {ours / theirs:.2f}x")
    print(f"peak RSS of cat on empty input, for scale: "
          f"{peak_rss([cat], '/dev/null') / 1024:.1f} MiB")
    if not args.work:
        os.rmdir(work)


if __name__ == "__main__":
    main()
