#!/usr/bin/env python3
"""The first InitCatalog of a process against the file work alone and a plain
read into new memory, under Wine through the test driver: runs
`Tavorlin.exe timing-first load`, `... read` and `... filework` in turn, each in
a new process, RUNS times after one unrecorded round, and prints the minimum
and median of each, what the first load added to memory (touched and committed
bytes, and per star), and the ratios C/FF, C/PF and FF/PF pair by pair.

Given several folders (a build before and after a change, say), each round
runs every folder in turn, so that the machine's drift falls on all alike.

With --attribute it runs instead the first InitCatalog of a new process after
one warm-up of each kind (`timing-first load-after-WARM`), all in turn, and
prints how much each warm-up takes off a first load (median of C minus the
median after it): what that kind costs a first load only.

    bench/wine_first_load.py [--attribute] FOLDER... [RUNS]

Each FOLDER holds the test driver (build/windows/hostcheck/Tavorlin.exe),
BSC5P.dll, STARSA.DAT and STARSB.DAT; WINEPREFIX and the rest of Wine's
environment come from the caller (see ./run)."""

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
    print(f"{folder}: runs {runs}")
    for name, _ in WARM_UPS:
        median = statistics.median(times[name])
        print(f"{name:13} min {min(times[name]):9.1f} us  median {median:9.1f} us"
              f"  C minus this {cold - median:8.1f} us"
              f"  warm-up median {statistics.median(warm_ups[name]):8.1f} us")


def ratio_line(name, numerators, denominators):
    ratios = [a / b for a, b in zip(numerators, denominators)]
    return (f"{name:6} median {statistics.median(ratios):.3f}  min {min(ratios):.3f}"
            f"  max {max(ratios):.3f}")


def compare(folders, runs):
    times = {folder: {name: [] for name, _ in MODES} for folder in folders}
    last = {}
    for round_number in range(-1, runs):
        for folder in folders:
            sample = {name: run_fields(folder, mode) for name, mode in MODES}
            if round_number < 0:
                continue  # the page cache and Wine's own files
            for name, fields in sample.items():
                times[folder][name].append(float(fields["microseconds"]))
            last[folder] = sample
    for folder in folders:
        t = times[folder]
        print(f"{folder}: runs {runs}")
        for name, _ in MODES:
            print(f"{name:6} min {min(t[name]):9.1f} us  median {statistics.median(t[name]):9.1f} us")
        load = last[folder]["C"]
        stars = int(load.get("stars", "0"))
        touched, committed = int(load["touched-added"]), int(load["committed-added"])
        per_star = (f" ({touched / stars:.1f} and {committed / stars:.1f} a star of {stars})"
                    if stars else "")
        print(f"C added {touched} bytes touched, {committed} committed{per_star}")
        print(ratio_line("C/FF", t["C"], t["FF"]))
        print(ratio_line("C/PF", t["C"], t["PF"]))
        print(ratio_line("FF/PF", t["FF"], t["PF"]))


def main():
    arguments = sys.argv[1:]
    attributing = bool(arguments) and arguments[0] == "--attribute"
    if attributing:
        arguments = arguments[1:]
    runs = 11
    if arguments and arguments[-1].isdigit():
        runs = int(arguments.pop())
    if not arguments:
        sys.exit(__doc__)
    if attributing:
        for folder in arguments:
            attribute(folder, runs)
        return
    compare(arguments, runs)


if __name__ == "__main__":
    main()
