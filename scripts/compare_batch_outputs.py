#!/usr/bin/env python3
"""Guard for work on the batch's speed or the designs' insides: the same
random column schedules run by two builds must give the same bytes.

    python3 scripts/compare_batch_outputs.py OLD/vellumor NEW/vellumor [--rows 400] [--seed 7]

For every design, ROWS rows whose number cells are the screen's defaults
scaled by factors from 0.3 to 2.5 (so rows stop, get raised, fail checks and
pass), tick boxes at random, the rule set at random. Each build writes the
schedule (numbers), the schedule with --screen-texts and an HTML sheet per
row; any file that differs is named and the exit code is 1. Keep a copy of
the old binary before changing the code (cp build/vellumor /tmp/vellumor.old).
"""
import argparse
import filecmp
import os
import random
import subprocess
import sys
import tempfile

FACTORS = [0.3, 0.6, 0.8, 1, 1, 1.2, 1.5, 2.5]

# The designs and their input columns as the batch benchmark reads them.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bench"))
from batch_vs_awk import designs_of, columns_of as input_columns  # noqa: E402


def write_schedule(path, columns, rows, rng):
    with open(path, "w") as out:
        out.write("mark," + ",".join(name for name, _, _ in columns) + ",rules\n")
        for i in range(rows):
            cells = []
            for _, default, flag in columns:
                if flag:
                    cells.append(rng.choice(["yes", "no"]))
                else:
                    cells.append("%g" % round(float(default) * rng.choice(FACTORS), 2))
            out.write("R%d,%s,%s\n" % (i + 1, ",".join(cells), rng.choice(["classic", "ecp203-2007"])))


def outputs(program, schedule, design, folder):
    """Runs the three outputs of one build into `folder`."""
    os.makedirs(folder)
    base = [program, "batch", "--design", design, schedule, "--quiet"]
    for extra in ([], ["--screen-texts"]):
        name = "texts.csv" if extra else "numbers.csv"
        run = subprocess.run(base + extra + ["--output", os.path.join(folder, name)], capture_output=True)
        if run.returncode not in (0, 1):
            sys.exit("%s failed (%d): %s" % (program, run.returncode, run.stderr.decode(errors="replace")))
    subprocess.run(base + ["--output", os.path.join(folder, "with-sheets.csv"), "--sheets",
                           os.path.join(folder, "sheets"), "--sheet-format", "html"], capture_output=True)


def differing(old, new):
    """Files under `old` and `new` that differ or stand in one only."""
    found = []
    comparison = filecmp.dircmp(old, new)
    found += [os.path.join(old, name) for name in comparison.left_only + comparison.right_only]
    for name in comparison.common_files:
        if not filecmp.cmp(os.path.join(old, name), os.path.join(new, name), shallow=False):
            found.append(os.path.join(new, name))
    for name in comparison.common_dirs:
        found += differing(os.path.join(old, name), os.path.join(new, name))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--rows", type=int, default=400)
    parser.add_argument("--seed", type=int, default=7)
    options = parser.parse_args()
    rng = random.Random(options.seed)
    failed = False
    with tempfile.TemporaryDirectory(prefix="vellumor-compare-") as folder:
        for design in designs_of(options.old):
            schedule = os.path.join(folder, design + ".csv")
            write_schedule(schedule, input_columns(options.old, design), options.rows, rng)
            outputs(os.path.abspath(options.old), schedule, design, os.path.join(folder, "old", design))
            outputs(os.path.abspath(options.new), schedule, design, os.path.join(folder, "new", design))
            different = differing(os.path.join(folder, "old", design), os.path.join(folder, "new", design))
            print("%-18s %s" % (design, "same" if not different else "DIFFERENT: " + ", ".join(
                os.path.relpath(path, folder) for path in different[:5])))
            failed = failed or bool(different)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
