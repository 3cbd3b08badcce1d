#!/usr/bin/env python3
"""The first InitCatalog of a process against a plain read into new memory,
under Wine through the test driver: runs `Tavorlin.exe timing-first load`,
`... read` and `... filework` in turn, each in a new process, RUNS times after
one unrecorded round, and prints the minimum and median of each and the ratios
C/PF and FF/PF pair by pair.

With --attribute it runs instead the first InitCatalog of a new process after
one warm-up of each kind (`timing-first load-after-WARM`), all in turn, and
prints how much each warm-up takes off a first load (median of C minus the
median after it): what that kind costs a first load only.

    bench/wine_first_load.py [--attribute] FOLDER [RUNS]

FOLDER holds the test driver (build/windows/hostcheck/Tavorlin.exe), BSC5P.dll,
STARSA.DAT and STARSB.DAT; WINEPREFIX and the rest of Wine's environment come
from the caller (see ./run)."""

import os
import statistics
import subprocess
import sys

MODES = (("C", "load"), ("PF", "read"), ("FF", "filework"))
WARM_UPS = (("C", "load"), ("C|filework", "load-after-filework"),
            ("C|setting", "load-after-setting"), ("C|pages", "load-after-pages"),
            ("C|pages-kept", "load-after-pages-kept"), ("C|load", "load-after-load"))


def run_fields(folder, mode):
    output = subprocess.run(["wine", "Tavorlin.exe", "timing-first", mode], cwd=folder,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True,
                            env=dict(os.environ, WINEDEBUG="-all")).stdout.decode()
    return dict(line.split(": ", 1) for line in output.splitlines() if ": " in line)


def run_once(folder, mode):
    fields = run_fields(folder, mode)
    return float(fields["microseconds"]), int(fields["working-set-added"])


def attribute(folder, runs):
    times = {name: [] for name, _ in WARM_UPS}
    warm_ups = {name: [] for name, _ in WARM_UPS}
    for round_number in range(-1, runs):
        sample = {name: run_fields(folder, mode) for name, mode in WARM_UPS}
        if round_number >= 0:
            for name, fields in sample.items():
                times[name].append(float(fields["microseconds"]))
                warm_ups[name].append(float(fields.get("warmup-microseconds", "0")))
    cold = statistics.median(times["C"])
    print(f"runs {runs}")
    for name, _ in WARM_UPS:
        median = statistics.median(times[name])
        print(f"{name:13} min {min(times[name]):9.1f} us  median {median:9.1f} us"
              f"  C minus this {cold - median:8.1f} us"
              f"  warm-up median {statistics.median(warm_ups[name]):8.1f} us")


def main():
    arguments = sys.argv[1:]
    attributing = bool(arguments) and arguments[0] == "--attribute"
    if attributing:
        arguments = arguments[1:]
    if len(arguments) not in (1, 2):
        sys.exit(__doc__)
    folder = arguments[0]
    runs = int(arguments[1]) if len(arguments) == 2 else 11
    if attributing:
        attribute(folder, runs)
        return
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
