"""Runs Tavorlin.exe with BSC5P.dll under Wine, for the Windows test scripts.

CTest hands the paths in through the environment (tests/wine/CMakeLists.txt):
TAVORLIN_EXE (the user's host), TAVORLIN_CHECK_EXE (the test driver, which is
the same host with the test instruments), BSC5P_DLL, EMPTY_PLUGIN_DLL,
STARTUP_FAILS_PLUGIN_DLL, MINIMAL_CPP_PLUGIN_DLL, BSC5P_BUILD_DIR,
BSC5P_SOURCE_DIR, BSC5P_SHARED_DATA,
BSC5P_OBJDUMP.

A test script:

    import harness

    class IdentityTest(harness.HostTestCase):
        def test_english(self):
            run = self.run_ok("--version-text", "5.10", "identity")
            self.assertEqual(run.field("code"), b"BSC5P")

    if __name__ == "__main__":
        harness.main()

Each test gets a fresh working folder (self.host) holding Tavorlin.exe and
BSC5P.dll: the test driver by default, or with `program = harness.USER` the
user's host with its star-names file beside it; the host runs with that folder as its current directory. Output
is kept as bytes: texts from the plug-in are in the ANSI code page of the
locale the run asked for (ENGLISH: 1252, RUSSIAN: 1251).

`python3 harness.py --init-prefix` creates the Wine prefix (the CTest fixture
wine.prefix does this before any test runs).
"""

import fcntl
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

# Locales for runs; Wine takes its ANSI code page from LC_ALL.
ENGLISH = "en_US.UTF-8"  # code page 1252
RUSSIAN = "ru_RU.UTF-8"  # code page 1251
# The one UTF-8 locale every glibc has: Wine makes it English (code page
# 1252, the English prefix's settings) and spells non-ASCII Unix file names
# with it, which a locale that is not installed cannot.
C_UTF8 = "C.UTF-8"

DEFAULT_TIMEOUT_SECONDS = 120

# Which Tavorlin.exe a test runs: the test driver (hostcheck/) or the user's
# host (host/). Both are named Tavorlin.exe: the plug-in imports from that name.
CHECK = "check"
USER = "user"
_PREFIX_READY_MARK = ".bsc5p-prefix-ready"


class HarnessError(Exception):
    """The test environment is not usable (a missing path, a broken prefix)."""


def _required_path(variable):
    value = os.environ.get(variable)
    if not value:
        raise HarnessError(f"environment variable {variable} is not set (run the tests through ctest)")
    return Path(value)


def tavorlin_exe():
    """The user's host."""
    return _required_path("TAVORLIN_EXE")


def tavorlin_check_exe():
    """The test driver."""
    return _required_path("TAVORLIN_CHECK_EXE")


def star_names_beside_host():
    """The star-names file that the build puts beside the user's host."""
    return tavorlin_exe().parent / "IAU-CSN.txt"


def plugin_dll():
    return _required_path("BSC5P_DLL")


def empty_plugin_dll():
    return _required_path("EMPTY_PLUGIN_DLL")


def startup_fails_plugin_dll():
    """The plug-in built with a start-up that throws."""
    return _required_path("STARTUP_FAILS_PLUGIN_DLL")


def minimal_cpp_plugin_dll():
    return _required_path("MINIMAL_CPP_PLUGIN_DLL")


def build_dir():
    return _required_path("BSC5P_BUILD_DIR")


def source_dir():
    return _required_path("BSC5P_SOURCE_DIR")


def shared_data():
    return _required_path("BSC5P_SHARED_DATA")


def data_dir():
    """Folder with STARSA.DAT and STARSB.DAT made from the real catalogue."""
    folder = _required_path("BSC5P_DATA_DIR")
    if not (folder / "STARSA.DAT").exists():
        raise HarnessError(f"no data files in {folder}: make them with bscdata (./run test does)")
    return folder


def objdump():
    return os.environ.get("BSC5P_OBJDUMP") or "i686-w64-mingw32-objdump"


def wine_prefix(locale=ENGLISH):
    """The prefix for runs in `locale`: one per locale, because Wine keeps the
    locale's settings (the decimal separator among them) in the prefix's
    registry, and runs in two locales sharing a prefix rewrite each other's."""
    if locale in (ENGLISH, C_UTF8):
        return build_dir() / "wineprefix"
    return build_dir() / ("wineprefix-" + locale.split(".")[0])


def wine_environment(locale=ENGLISH):
    env = dict(os.environ)
    env["WINEPREFIX"] = str(wine_prefix(locale))
    env["WINEDEBUG"] = "-all"
    # No Mono or Gecko installer dialogs.
    env["WINEDLLOVERRIDES"] = "mscoree,mshtml="
    env["LC_ALL"] = locale
    return env


def _run_wine_tool(args, env, timeout=600):
    result = subprocess.run(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            timeout=timeout)
    if result.returncode != 0:
        raise HarnessError(f"{' '.join(args)} failed ({result.returncode}):\n"
                           + result.stdout.decode("utf-8", "replace"))


def ensure_prefix(locale=ENGLISH):
    """Creates the Wine prefix once; safe when several tests start together."""
    prefix = wine_prefix(locale)
    if (prefix / _PREFIX_READY_MARK).exists():
        return
    prefix.parent.mkdir(parents=True, exist_ok=True)
    with open(str(prefix) + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if (prefix / _PREFIX_READY_MARK).exists():
            return
        # A prefix without the mark was left half made: start over.
        shutil.rmtree(prefix, ignore_errors=True)
        env = wine_environment(locale)
        _run_wine_tool(["wineboot", "-i"], env)
        _run_wine_tool(["wineserver", "-w"], env)
        # A crashing host must end with its exit code, not wait in a dialog.
        _run_wine_tool(["wine", "reg", "add", r"HKCU\Software\Wine\WineDbg", "/v",
                        "ShowCrashDialog", "/t", "REG_DWORD", "/d", "0", "/f"], env)
        # Wine draws the window frames itself: Xvfb has no window manager, and
        # waiting for one costs every message box about two seconds.
        _run_wine_tool(["wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v",
                        "Managed", "/t", "REG_SZ", "/d", "N", "/f"], env)
        _run_wine_tool(["wineserver", "-w"], env)
        (prefix / _PREFIX_READY_MARK).write_text("ready\n")


class HostTimeout(AssertionError):
    pass


class HostRun:
    """One finished run of the host: exit code and raw output bytes."""

    def __init__(self, args, returncode, stdout, stderr):
        self.args = args
        self.returncode = returncode
        self.stdout = stdout
        self.stderr = stderr

    def lines(self):
        return [line.rstrip(b"\r") for line in self.stdout.split(b"\n") if line != b""]

    def fields(self, label):
        """Values of every "label: value" line, in order."""
        prefix = label.encode("ascii") + b": "
        return [line[len(prefix):] for line in self.lines() if line.startswith(prefix)]

    def field(self, label):
        """The value of the one "label: value" line; fails when absent or repeated."""
        values = self.fields(label)
        if len(values) != 1:
            raise AssertionError(f"expected one '{label}' line, found {len(values)}\n{self.describe()}")
        return values[0]

    def hex_field(self, label):
        return bytes.fromhex(self.field(label).decode("ascii"))

    def describe(self):
        return (f"command: {' '.join(self.args)}\nexit code: {self.returncode}\n"
                f"stdout:\n{self.stdout.decode('utf-8', 'replace')}\n"
                f"stderr:\n{self.stderr.decode('utf-8', 'replace')}")


class WineHost:
    """A temporary working folder with Tavorlin.exe and a plug-in in it."""

    def __init__(self, plugin=None, program=CHECK):
        work_root = build_dir() / "wine-work"
        work_root.mkdir(parents=True, exist_ok=True)
        self.folder = Path(tempfile.mkdtemp(prefix="run-", dir=work_root))
        if program == USER:
            shutil.copy2(tavorlin_exe(), self.folder / "Tavorlin.exe")
            shutil.copy2(star_names_beside_host(), self.folder / star_names_beside_host().name)
        else:
            shutil.copy2(tavorlin_check_exe(), self.folder / "Tavorlin.exe")
        plugin = plugin_dll() if plugin is None else plugin
        if plugin is not False:
            shutil.copy2(plugin, self.folder / "BSC5P.dll")

    def path(self, name):
        return self.folder / name

    def copy_in(self, source, name=None):
        """Copies a file (a data file, a fixture) into the working folder."""
        target = self.folder / (name or Path(source).name)
        shutil.copy2(source, target)
        return target

    def copy_data_files(self):
        """Copies the real STARSA.DAT and STARSB.DAT into the working folder."""
        for name in ("STARSA.DAT", "STARSB.DAT"):
            self.copy_in(data_dir() / name)

    def write(self, name, data):
        target = self.folder / name
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)
        return target

    def run(self, *args, locale=ENGLISH, timeout=DEFAULT_TIMEOUT_SECONDS, display=False,
            without_display=False):
        """Runs `wine Tavorlin.exe ARGS` here.

        display=True needs an X display for windows and message boxes. The
        whole suite normally runs under one Xvfb (./run test), because Wine's
        desktop belongs to the wineserver of the prefix, which outlives one
        run: a display must be there from the prefix's first process on.
        Without DISPLAY the run goes under an xvfb-run of its own.

        without_display=True takes DISPLAY out of the run's environment: the
        host runs as on a machine with no X display, and Wine can open no
        window for it.
        """
        if without_display:
            return self._run(["wine", "Tavorlin.exe", *args], locale, timeout, without_display=True)
        command = ["wine", "Tavorlin.exe", *args]
        if display and not os.environ.get("DISPLAY"):
            command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", *command]
        if not display:
            return self._run(command, locale, timeout)
        # Runs that show windows take turns on the display: the plug-in's
        # message box is owned by the top window of the whole desktop, which
        # would otherwise be another run's box, and closing that one would
        # take this one with it.
        with open(build_dir() / "wine-display.lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            return self._run(command, locale, timeout)

    def _run(self, command, locale, timeout, without_display=False):
        # Output goes to files, not pipes: a wineserver started by this run
        # inherits the handles and lingers, and reading a pipe to its end
        # would wait for it.
        ensure_prefix(locale)
        env = wine_environment(locale)
        if without_display:
            env.pop("DISPLAY", None)
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            process = subprocess.Popen(command, cwd=self.folder, env=env,
                                       stdout=out, stderr=err, start_new_session=True)
            try:
                process.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
                out.seek(0)
                raise HostTimeout(f"timed out after {timeout} s: {' '.join(command)}\n"
                                  + out.read().decode("utf-8", "replace"))
            out.seek(0)
            err.seek(0)
            stdout, stderr = out.read(), err.read()
        return HostRun(command, process.returncode, stdout, stderr)

    def close(self):
        if not os.environ.get("BSC5P_KEEP_WORK"):
            shutil.rmtree(self.folder, ignore_errors=True)


class HostTestCase(unittest.TestCase):
    """A test with a fresh working folder, self.host, for each test method."""

    plugin = None  # None: the built BSC5P.dll; False: none; or a path
    program = CHECK  # or USER

    def setUp(self):
        ensure_prefix()
        self.host = WineHost(self.plugin, self.program)
        self.addCleanup(self.host.close)

    def run_host(self, *args, **options):
        return self.host.run(*args, **options)

    def run_ok(self, *args, **options):
        """Runs the host and fails the test unless it exits with 0."""
        run = self.host.run(*args, **options)
        self.assertEqual(run.returncode, 0, run.describe())
        return run


def main():
    unittest.main(verbosity=2)


if __name__ == "__main__":
    if sys.argv[1:] == ["--init-prefix"]:
        for locale in (ENGLISH, RUSSIAN):
            ensure_prefix(locale)
            print(f"Wine prefix ready: {wine_prefix(locale)}")
    else:
        sys.exit("usage: harness.py --init-prefix")
