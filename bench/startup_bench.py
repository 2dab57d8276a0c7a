#!/usr/bin/env python3
"""Start-up to a painted menu, beside a bare Qt Widgets window.

    python3 bench/startup_bench.py PROGRAM BARE_WINDOW [--runs 11]

Both are started with VELLUMOR_EXIT_AFTER_FIRST_PAINT set, so each ends right
after its first window has painted; the wall time of the whole process and
its peak memory are taken per run, the two alternated run by run (a slower
moment of a shared machine falls on both). Prints medians and the ratios.
Run it on a display (xvfb-run) or with QT_QPA_PLATFORM=offscreen.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def one_run(program, env):
    """Seconds from the start to the end of `program`, and its peak memory in MiB."""
    start = time.perf_counter()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit("%s ended with %d" % (program, process.returncode))
    return seconds, usage.ru_maxrss / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("bare_window")
    parser.add_argument("--runs", type=int, default=11)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as home:
        # A first start: no settings, no recent designs, the same for both.
        env = dict(os.environ, VELLUMOR_EXIT_AFTER_FIRST_PAINT="1", XDG_CONFIG_HOME=home,
                   XDG_RUNTIME_DIR=home)
        for program in (args.program, args.bare_window):
            one_run(program, env)  # warm-up: the files in the page cache
        menu, bare = [], []
        for _ in range(args.runs):
            menu.append(one_run(args.program, env))
            bare.append(one_run(args.bare_window, env))
    med = lambda runs, k: statistics.median(r[k] for r in runs)
    ratio = lambda k: statistics.median(m[k] / b[k] for m, b in zip(menu, bare))
    print("start-up to the first paint, median of %d runs each" % args.runs)
    print("%-14s %10s %12s" % ("", "wall (ms)", "peak (MiB)"))
    print("%-14s %10.1f %12.1f" % ("menu", 1000 * med(menu, 0), med(menu, 1)))
    print("%-14s %10.1f %12.1f" % ("bare window", 1000 * med(bare, 0), med(bare, 1)))
    print("%-14s %10.2f %12.2f" % ("ratio", ratio(0), ratio(1)))


if __name__ == "__main__":
    main()
