#!/usr/bin/env python3
"""The first InitCatalog of a process against a plain read into new memory,
under Wine through the test driver: runs `Tavorlin.exe timing-first load`,
`... read` and `... filework` in turn, each in a new process, RUNS times after
one unrecorded round, and prints the minimum and median of each and the ratios
C/PF and FF/PF pair by pair.

    bench/wine_first_load.py FOLDER [RUNS]

FOLDER holds the test driver (build/windows/hostcheck/Tavorlin.exe), BSC5P.dll,
STARSA.DAT and STARSB.DAT; WINEPREFIX and the rest of Wine's environment come
from the caller (see ./run)."""

import os
import statistics
import subprocess
import sys

MODES = (("C", "load"), ("PF", "read"), ("FF", "filework"))


def run_once(folder, mode):
    output = subprocess.run(["wine", "Tavorlin.exe", "timing-first", mode], cwd=folder,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True,
                            env=dict(os.environ, WINEDEBUG="-all")).stdout.decode()
    fields = dict(line.split(": ", 1) for line in output.splitlines() if ": " in line)
    return float(fields["microseconds"]), int(fields["working-set-added"])


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    folder = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 11
    times = {name: [] for name, _ in MODES}
    touched = {}
    for round_number in range(-1, runs):
        sample = {name: run_once(folder, mode) for name, mode in MODES}
        if round_number < 0:
            continue  # the page cache and Wine's own files
        for name, (microseconds, working_set) in sample.items():
            times[name].append(microseconds)
            touched[name] = working_set
    print(f"runs {runs}")
    for name, _ in MODES:
        print(f"{name:6} min {min(times[name]):9.1f} us  median {statistics.median(times[name]):9.1f} us"
              f"  working set added {touched[name]} bytes")
    for name in ("C", "FF"):
        ratios = [a / b for a, b in zip(times[name], times["PF"])]
        print(f"{name + '/PF':6} median {statistics.median(ratios):.3f}  min {min(ratios):.3f}"
              f"  max {max(ratios):.3f}")


if __name__ == "__main__":
    main()
