"""Every shell example of README.md and docs/*.md runs as a newcomer would
type it: each ```sh block, in the order of its file, in one bash that stops at
the first failing command, from the top of a tree that looks like a checkout
after `./run demo` (build outputs, dist/, ../shared beside it).

A block may carry a marker on the line before its fence:

    <!-- doc-examples: skip (why) -->     not run; the reason is required
    <!-- doc-examples: demo -->           `./run demo` runs as scripts/demo.sh:
                                          the build that ./run demo starts with
                                          is the one ./run test has just made,
                                          and must not run again under it
    <!-- doc-examples: measure (why) -->  a measurement: its commands run as
                                          written, but small (MEASURE_SMALL),
                                          in a tree of their own, so that each
                                          still works and none takes minutes

Wine's variables are taken out of the environment, so a block works only
when it sets them itself, as the README tells a user to.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import harness

DOCUMENTS = ["README.md", "docs"]
BLOCK_TIMEOUT_SECONDS = 600
MARKER = re.compile(r"^<!-- doc-examples: (skip \((?P<reason>[^)]+)\)|(?P<demo>demo)|"
                    r"measure \((?P<measure>[^)]+)\)) -->$")
# How a measurement runs small: the environment its programs read (Google
# Benchmark's minimum time, the star counts of ScaleBenchmark), and its own
# numbers of rounds cut down. Every substitution must change some block, so
# none is left behind when the documents change.
MEASURE_ENVIRONMENT = {"BENCHMARK_MIN_TIME": "0.001", "BSC5P_SCALE_SIZES": "2000,3000"}
MEASURE_SMALL = [(r"(wine_first_load\.py (?:--attribute )?\S+) \d+", r"\1 2"),
                 (r"(Tavorlin\.exe timing) \d+", r"\1 3")]
# Entries of the checkout that the examples do not write to.
NOT_MIRRORED = {"build", "dist", ".git"}


class Block:
    def __init__(self, path, line, text, marker):
        self.path, self.line, self.text = path, line, text
        match = MARKER.match(marker) if marker else None
        self.skip_reason = match.group("reason") if match and match.group("reason") else None
        self.demo = bool(match and match.group("demo"))
        self.measure_reason = match.group("measure") if match else None
        self.bad_marker = marker if marker.startswith("<!-- doc-examples") and not match else None

    def name(self):
        return f"{self.path}:{self.line}"

    def script(self):
        if self.demo:
            return re.sub(r"^\./run demo\b", "scripts/demo.sh", self.text, flags=re.M)
        return self.text


def shell_blocks(path):
    """The ```sh blocks of one Markdown file, with the line before each."""
    lines = path.read_text("utf-8").split("\n")
    blocks, index = [], 0
    while index < len(lines):
        if lines[index].strip() == "```sh":
            start = index
            marker = lines[index - 1].strip() if index > 0 else ""
            index += 1
            body = []
            while index < len(lines) and lines[index].strip() != "```":
                body.append(lines[index])
                index += 1
            blocks.append(Block(path.name, start + 1, "\n".join(body) + "\n", marker))
        index += 1
    return blocks


def documents():
    source = harness.source_dir()
    paths = []
    for entry in DOCUMENTS:
        path = source / entry
        paths.extend(sorted(path.glob("*.md")) if path.is_dir() else [path])
    return paths


def link(target, name):
    name.parent.mkdir(parents=True, exist_ok=True)
    name.symlink_to(target)


def make_tree(top):
    """`top`/checkout looks like the checkout after ./run demo, with
    `top`/shared beside it; returns the checkout."""
    source, build = harness.source_dir(), harness.build_dir()
    native_tools = source / "build" / "native-release" / "tools"
    if not (native_tools / "bscdata").exists():
        raise harness.HarnessError(f"no {native_tools}/bscdata (./run test builds it)")
    root = top / "checkout"
    root.mkdir()
    link(harness.shared_data().parent, top / "shared")
    for entry in source.iterdir():
        if entry.name not in NOT_MIRRORED:
            link(entry, root / entry.name)
    # The build outputs the examples use; the prefix is the suite's own.
    for name in ("host", "hostcheck", "BSC5P.dll", "version.txt", "wineprefix",
                 "wineprefix-ru_RU"):
        link(build / name, root / "build" / "windows" / name)
    link(native_tools, root / "build" / "native-release" / "tools")
    link(native_tools.parent / "bench", root / "build" / "native-release" / "bench")
    # dist/ as ./run demo and ./run release fill it.
    dist = root / "dist"
    dist.mkdir()
    for path in (build / "BSC5P.dll", build / "host" / "Tavorlin.exe",
                 harness.star_names_beside_host(), build / "host" / "constbnd.dat",
                 harness.data_dir() / "STARSA.DAT",
                 harness.data_dir() / "STARSB.DAT"):
        shutil.copy2(path, dist / path.name)
    version = (build / "version.txt").read_text().strip()
    subprocess.run(
        [sys.executable, str(source / "scripts" / "package.py"), str(dist / f"BSC5P-{version}.zip"),
         f"BSC5P.dll={dist / 'BSC5P.dll'}", f"STARSA.DAT={dist / 'STARSA.DAT'}",
         f"STARSB.DAT={dist / 'STARSB.DAT'}",
         f"INSTALL.txt={source / 'release' / 'INSTALL.txt'}",
         f"CREDITS.txt={source / 'release' / 'CREDITS.txt'}", f"LICENSE.txt={source / 'LICENSE'}"],
        check=True, stdout=subprocess.DEVNULL)
    return root


def newcomer_environment():
    env = {name: value for name, value in os.environ.items()
           if not name.startswith("WINE") and not name.startswith("BSC5P_")}
    env["LC_ALL"] = harness.ENGLISH
    return env


class DocExamplesTest(unittest.TestCase):

    def test_markers_are_well_formed(self):
        for path in documents():
            for block in shell_blocks(path):
                with self.subTest(block=block.name()):
                    self.assertIsNone(block.bad_marker, "a skip needs a reason in parentheses")

    def fresh_tree(self, prefix):
        """A tree of the project as a newcomer has it, in a folder of its own
        (kept with BSC5P_KEEP_WORK set)."""
        work = harness.build_dir() / "wine-work"
        work.mkdir(parents=True, exist_ok=True)
        top = Path(tempfile.mkdtemp(prefix=prefix, dir=work))
        if not os.environ.get("BSC5P_KEEP_WORK"):
            self.addCleanup(shutil.rmtree, top, True)
        return make_tree(top)

    def test_every_example_runs_as_written(self):
        root = self.fresh_tree("doc-examples-")
        ran = 0
        for path in documents():
            for block in shell_blocks(path):
                if block.skip_reason or block.measure_reason:
                    continue
                with self.subTest(block=block.name()):
                    result = subprocess.run(
                        ["bash", "-e", "-o", "pipefail", "-c", block.script()], cwd=root,
                        env=newcomer_environment(), stdout=subprocess.PIPE,
                        stderr=subprocess.STDOUT, timeout=BLOCK_TIMEOUT_SECONDS)
                    self.assertEqual(result.returncode, 0,
                                     f"{block.name()} failed:\n{block.text}\n"
                                     + result.stdout.decode("utf-8", "replace"))
                    ran += 1
        self.assertGreaterEqual(ran, 4, "the README's examples were not found")

    def test_every_measurement_runs_small(self):
        root = self.fresh_tree("doc-measurements-")
        env = dict(newcomer_environment(), **MEASURE_ENVIRONMENT)
        used = set()
        ran = 0
        for path in documents():
            for block in shell_blocks(path):
                if not block.measure_reason:
                    continue
                script = block.script()
                for number, (pattern, replacement) in enumerate(MEASURE_SMALL):
                    script, count = re.subn(pattern, replacement, script)
                    if count:
                        used.add(number)
                with self.subTest(block=block.name()):
                    result = subprocess.run(
                        ["bash", "-e", "-o", "pipefail", "-c", script], cwd=root, env=env,
                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                        timeout=BLOCK_TIMEOUT_SECONDS)
                    self.assertEqual(result.returncode, 0,
                                     f"{block.name()} failed:\n{script}\n"
                                     + result.stdout.decode("utf-8", "replace"))
                    ran += 1
        self.assertGreaterEqual(ran, 5, "the measurements of docs/performance.md were not found")
        self.assertEqual(used, set(range(len(MEASURE_SMALL))),
                         "a substitution of MEASURE_SMALL changes no block")


if __name__ == "__main__":
    harness.main()
