#!/usr/bin/env python3
"""The batch end to end, beside the I/O anchor: for each design, a schedule of
ROWS rows (CSV to CSV, no sheets) run by the real program and the same file
passed once through awk (every line written back with one more cell), in turn,
RUNS times each, after the start-up of a one-row run; medians of wall and CPU (user + system) seconds and the
ratio, and the time per row. Then the peak memory of one run over BIG_ROWS
axial rows beside awk's and of the same rows written as a workbook, and SHEET_ROWS axial rows with PDF sheets at
--jobs 1 and at --jobs 2 (medians of RUNS, in turn).

    python3 bench/batch_vs_awk.py [build/vellumor] [--rows 100000] [--runs 5] [--big-rows 1000000]
                                  [--sheet-rows 200]

A benchmark, not a test: it prints figures and asserts nothing.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

def designs_of(program):
    """The program's designs, in its catalogue's order, as `batch --help` lists them
    ("axial|moment-uniform|..." under --design)."""
    text = subprocess.run([program, "batch", "--help"], check=True, capture_output=True, text=True).stdout
    lines = text.splitlines()
    for k, line in enumerate(lines):
        if line.strip().startswith("--design "):
            for candidate in lines[k:k + 3]:
                words = candidate.strip().split()
                if words and "|" in words[0]:
                    return words[0].split("|")
    raise SystemExit("cannot find the design list in `%s batch --help`" % program)


def columns_of(program, design):
    """(name, default, is_flag) of every input column, from `batch --columns`."""
    text = subprocess.run([program, "batch", "--columns", design], check=True, capture_output=True, text=True).stdout
    columns = []
    for line in text.splitlines()[2:]:
        cells = line.split("\t")
        if len(cells) >= 5:
            columns.append((cells[0], cells[3], cells[4] == "yes/no"))
    return columns


def write_schedule(path, columns, rows):
    """The screen's defaults, the first load varied from row to row (some rows then need raises)."""
    with open(path, "w") as out:
        out.write("mark," + ",".join(name for name, _, _ in columns) + "\n")
        for i in range(rows):
            cells = []
            for k, (_, default, flag) in enumerate(columns):
                if k == 0 and not flag:
                    cells.append("%g" % (float(default) * (0.6 + 0.1 * (i % 9))))
                else:
                    cells.append(default)
            out.write("F%d,%s\n" % (i + 1, ",".join(cells)))


def timed(command, stdout_path):
    """Wall and CPU seconds and peak resident KB of one run."""
    with open(stdout_path, "wb") as out:
        start = time.monotonic()
        child = subprocess.Popen(command, stdout=out, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.monotonic() - start
    code = os.waitstatus_to_exitcode(status)
    if code not in (0, 1):
        sys.exit("failed (%d): %s" % (code, " ".join(command)))
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default="build/vellumor")
    parser.add_argument("--rows", type=int, default=100000)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--big-rows", type=int, default=1000000)
    parser.add_argument("--sheet-rows", type=int, default=200)
    options = parser.parse_args()
    program = os.path.abspath(options.program)

    with tempfile.TemporaryDirectory(prefix="vellumor-e2e-") as folder:
        # What every run pays before its first row: loading the program and its libraries.
        one_row = os.path.join(folder, "one.csv")
        write_schedule(one_row, columns_of(program, "axial"), 1)
        start_up = [timed([program, "batch", "--design", "axial", one_row, "--output", os.path.join(folder, "one-out.csv"),
                           "--quiet"], os.devnull) for _ in range(options.runs)]
        print("start-up (one axial row): wall %.3f s, cpu %.3f s" % (statistics.median(r[0] for r in start_up),
                                                                     statistics.median(r[1] for r in start_up)))
        print("%d rows, CSV to CSV, median of %d (wall and CPU seconds); awk: the same file passed through once"
              % (options.rows, options.runs))
        print("%-18s %9s %9s %9s %9s %8s %8s %9s" % ("design", "wall", "cpu", "awk wall", "awk cpu", "x wall", "x cpu",
                                                    "us/row"))
        for design in designs_of(program):
            schedule = os.path.join(folder, design + ".csv")
            write_schedule(schedule, columns_of(program, design), options.rows)
            batch = [program, "batch", "--design", design, schedule, "--output", os.path.join(folder, "out.csv"),
                     "--quiet"]
            anchor = ["awk", "-F,", "{print $0 FS \"x\"}", schedule]
            timed(batch, os.devnull)  # warm the file cache and the program's pages
            ours, theirs = [], []
            for _ in range(options.runs):
                ours.append(timed(batch, os.devnull))
                theirs.append(timed(anchor, os.path.join(folder, "awk.csv")))
            wall = statistics.median(r[0] for r in ours)
            cpu = statistics.median(r[1] for r in ours)
            awk_wall = statistics.median(r[0] for r in theirs)
            awk_cpu = statistics.median(r[1] for r in theirs)
            print("%-18s %9.3f %9.3f %9.3f %9.3f %8.1f %8.1f %9.2f" % (
                design, wall, cpu, awk_wall, awk_cpu, wall / max(awk_wall, 1e-6), cpu / max(awk_cpu, 1e-6),
                wall / options.rows * 1e6))
            os.remove(schedule)

        if options.big_rows > 0:
            schedule = os.path.join(folder, "big.csv")
            write_schedule(schedule, columns_of(program, "axial"), options.big_rows)
            wall, cpu, peak = timed([program, "batch", "--design", "axial", schedule, "--output",
                                     os.path.join(folder, "out.csv"), "--quiet"], os.devnull)
            _, _, awk_peak = timed(["awk", "-F,", "{print $0 FS \"x\"}", schedule], os.path.join(folder, "awk.csv"))
            print("%d axial rows (%.0f MB): peak memory %.1f MB (awk %.1f MB), wall %.2f s, cpu %.2f s"
                  % (options.big_rows, os.path.getsize(schedule) / 1e6, peak / 1024, awk_peak / 1024, wall, cpu))
            # The workbook streams its rows to the disk: its peak stays that of the CSV run.
            workbook = os.path.join(folder, "out.xlsx")
            wall, cpu, peak = timed([program, "batch", "--design", "axial", schedule, "--output", workbook, "--quiet"],
                                    os.devnull)
            print("%d axial rows to a workbook (%.0f MB): peak memory %.1f MB, wall %.2f s, cpu %.2f s"
                  % (options.big_rows, os.path.getsize(workbook) / 1e6, peak / 1024, wall, cpu))
            os.remove(workbook)
            os.remove(schedule)

        if options.sheet_rows > 0:
            schedule = os.path.join(folder, "sheets.csv")
            write_schedule(schedule, columns_of(program, "axial"), options.sheet_rows)
            times = {1: [], 2: []}
            for _ in range(options.runs):
                for jobs in (1, 2):
                    sheets = os.path.join(folder, "sheets-%d" % jobs)
                    shutil.rmtree(sheets, ignore_errors=True)
                    times[jobs].append(timed([program, "batch", "--design", "axial", schedule, "--output",
                                              os.path.join(folder, "out.csv"), "--sheets", sheets, "--jobs",
                                              str(jobs), "--quiet"], os.devnull))
            one = statistics.median(r[0] for r in times[1])
            two = statistics.median(r[0] for r in times[2])
            print("%d axial rows with PDF sheets: --jobs 1 wall %.2f s (cpu %.2f s), --jobs 2 wall %.2f s (cpu %.2f s): "
                  "%.2fx on %d cores" % (options.sheet_rows, one, statistics.median(r[1] for r in times[1]), two,
                                         statistics.median(r[1] for r in times[2]), one / max(two, 1e-6),
                                         os.cpu_count() or 1))


if __name__ == "__main__":
    main()
