"""Data files that a careless user leaves behind: empty, cut short, held open
for writing by another process, or replaced while the catalogue is loaded.
The plug-in must never crash (the host's crash report exits with 4), must
refuse with its "Unable to open file" message where it cannot read, and must
otherwise answer from the files as they are now."""

import fcntl
import os
import struct
import subprocess
import time

import harness
from catalog_data import star_count

RECORD_SIZE = 34
HR_OFFSET = 10
DETAIL_OFFSET_OFFSET = 30
FULL_DETAIL_OFFSET = 20
CANNOT_OPEN = b"Error | Unable to open file "
WAIT_SECONDS = 60


def real_file(name):
    return (harness.data_dir() / name).read_bytes()


def hr_of_record(starsa, number):
    """HR number of record `number` (from 1) of STARSA.DAT bytes."""
    return struct.unpack_from("<h", starsa, (number - 1) * RECORD_SIZE + HR_OFFSET)[0]


def detail_record(starsa, starsb, number):
    """(offset, length) of the STARSB.DAT record of star `number`."""
    offset = struct.unpack_from("<i", starsa, (number - 1) * RECORD_SIZE + DETAIL_OFFSET_OFFSET)[0]
    spectrum_length = starsb[offset + 5]
    designation_length = starsb[offset + 6 + spectrum_length + 5]
    return offset, 14 + spectrum_length + designation_length


def star_fields(run, label):
    """Star index -> {"result": ..., "guard": ...} from lines "label: INDEX key=value ..."."""
    stars = {}
    for line in run.fields(label):
        index, *pairs = line.decode("ascii").split(" ")
        stars[int(index)] = dict(pair.split("=", 1) for pair in pairs)
    return stars


def wait_until(condition, what, process=None):
    deadline = time.monotonic() + WAIT_SECONDS
    while not condition():
        if process is not None and process.poll() is not None:
            raise AssertionError(f"the host ended before {what}")
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


class BackgroundHost:
    """Tavorlin.exe started in the test's folder without waiting for it, for
    runs that overlap another run or a change to the folder. Output goes to
    files in the folder, read while the host runs."""

    def __init__(self, host, name, *args, display=False):
        self.out_path = host.path(name + ".out")
        self.err_path = host.path(name + ".err")
        command = ["wine", "Tavorlin.exe", *args]
        self._lock = None
        if display:
            if not os.environ.get("DISPLAY"):
                command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", *command]
            # Runs that show message boxes take turns on the display.
            self._lock = open(harness.build_dir() / "wine-display.lock", "w")
            fcntl.flock(self._lock, fcntl.LOCK_EX)
        harness.ensure_prefix()
        with open(self.out_path, "wb") as out, open(self.err_path, "wb") as err:
            self.process = subprocess.Popen(command, cwd=host.folder,
                                            env=harness.wine_environment(), stdout=out,
                                            stderr=err, start_new_session=True)
        self.command = command

    def output(self):
        return self.out_path.read_bytes()

    def finish(self):
        try:
            self.process.wait(timeout=WAIT_SECONDS * 2)
        except subprocess.TimeoutExpired:
            self.stop()
            raise harness.HostTimeout("timed out: " + " ".join(self.command))
        finally:
            self._unlock()
        return harness.HostRun(self.command, self.process.returncode, self.output(),
                               self.err_path.read_bytes())

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, 9)
            self.process.wait()
        self._unlock()

    def _unlock(self):
        if self._lock:
            self._lock.close()
            self._lock = None


class DataFileTestCase(harness.HostTestCase):

    def load(self):
        return self.run_ok("--answer-message-boxes", "load", display=True)

    def start(self, name, *args, display=False):
        background = BackgroundHost(self.host, name, *args, display=display)
        self.addCleanup(background.stop)
        return background

    def hold_open(self, name):
        """Another process keeps `name` open for writing until the returned
        function (or the cleanup) lets go."""
        release = self.host.path(name + ".release")
        if release.exists():
            release.unlink()
        holder = self.start("holder-" + name, "hold-open", name, str(WAIT_SECONDS), release.name)
        wait_until(lambda: b"holding: " in holder.output(), f"the holder of {name}",
                   holder.process)

        def let_go():
            release.write_bytes(b"")
            run = holder.finish()
            self.assertEqual(run.returncode, 0, run.describe())
        return let_go

    def read_after_signal(self, change, *indices):
        """Loads the catalogue, lets `change` alter the folder, then reads the
        stars `indices` and loads again; returns the run."""
        reader = self.start("reader", "--answer-message-boxes", "read-after-signal", "go",
                            *map(str, indices), display=True)
        wait_until(lambda: self.host.path("go.ready").exists(), "the first load", reader.process)
        change()
        self.host.write("go", b"")
        run = reader.finish()
        self.assertEqual(run.returncode, 0, run.describe())  # 4: the crash report
        self.assertEqual(run.field("init"), b"1")
        return run


class ShortFileTest(DataFileTestCase):

    def test_loading_files_cut_short_or_empty(self):
        starsa, starsb = real_file("STARSA.DAT"), real_file("STARSB.DAT")
        cut_offset, cut_length = detail_record(starsa, starsb, 100)
        # (case, STARSA.DAT, STARSB.DAT, init, star count, message expected)
        cases = [
            ("empty STARSA.DAT", b"", starsb, b"1", b"0", False),
            ("STARSA.DAT shorter than a record", starsa[:RECORD_SIZE - 1], starsb, b"1", b"0",
             False),
            ("35 records and 10 bytes", starsa[:35 * RECORD_SIZE + 10], starsb, b"1", b"35",
             False),
            ("STARSB.DAT cut inside a record", starsa, starsb[:cut_offset + cut_length // 2],
             b"1", str(star_count()).encode(), False),
            ("both files empty", b"", b"", b"0", b"0", True),
        ]
        for case, a, b, init, count, message in cases:
            with self.subTest(case=case):
                self.host.write("STARSA.DAT", a)
                self.host.write("STARSB.DAT", b)
                run = self.load()
                self.assertEqual(run.field("init"), init)
                self.assertEqual(run.field("star-count"), count)
                messages = run.fields("message-box")
                self.assertEqual(len(messages), 1 if message else 0, run.describe())
                for text in messages:
                    self.assertTrue(text.startswith(CANNOT_OPEN), run.describe())

    def test_a_partial_last_record_is_not_a_star(self):
        starsa = real_file("STARSA.DAT")
        self.host.copy_data_files()
        self.host.write("STARSA.DAT", starsa[:35 * RECORD_SIZE + 10])
        run = self.read_after_signal(lambda: None, 35, 36)
        objects = star_fields(run, "object")
        self.assertEqual(objects[35]["result"], "66")
        self.assertEqual(objects[35]["hr"], str(hr_of_record(starsa, 35)))
        self.assertEqual(objects[36], {"result": "0", "hr": "0", "guard": "intact",
                                       "buffer": "untouched"})
        self.assertEqual(run.fields("message-box"), [])

    def test_a_star_whose_record_is_cut_refuses_its_full_form(self):
        starsa, starsb = real_file("STARSA.DAT"), real_file("STARSB.DAT")
        cut_star = 100
        offset, length = detail_record(starsa, starsb, cut_star)
        cut = offset + length // 2
        # A star whose record lies wholly before the cut still reads.
        whole_star = next(number for number in range(1, star_count() + 1)
                          if sum(detail_record(starsa, starsb, number)) <= cut)
        self.host.copy_data_files()
        self.host.write("STARSB.DAT", starsb[:cut])

        run = self.read_after_signal(lambda: None, cut_star, whole_star)
        objects = star_fields(run, "object")
        descriptions = star_fields(run, "describe")
        self.assertEqual(objects[cut_star], {"result": "0", "hr": "0", "guard": "intact",
                                             "buffer": "untouched"})
        self.assertEqual(descriptions[cut_star], {"result": "0", "guard": "intact",
                                                  "buffer": "untouched"})
        self.assertEqual(objects[whole_star]["result"], "66")
        self.assertIn(descriptions[whole_star]["result"], ("6", "7"))
        # Once for the record, once for the description that needs it.
        self.assertEqual(run.fields("message-box"), [CANNOT_OPEN + b"STARSB.DAT"] * 2)


class HeldOpenTest(DataFileTestCase):
    """The plug-in opens its files sharing reading only: a file that another
    process has open for writing cannot be opened."""

    def setUp(self):
        super().setUp()
        self.host.copy_data_files()

    def test_loading_a_file_held_open_is_refused(self):
        for name in ("STARSA.DAT", "STARSB.DAT"):
            with self.subTest(file=name):
                let_go = self.hold_open(name)
                run = self.load()
                let_go()
                self.assertEqual(run.field("init"), b"0")
                self.assertEqual(run.field("loaded"), b"0")
                messages = run.fields("message-box")
                self.assertEqual(len(messages), 1, run.describe())
                self.assertTrue(messages[0].startswith(CANNOT_OPEN), run.describe())
                if name == "STARSA.DAT":
                    self.assertEqual(messages[0], CANNOT_OPEN + b"STARSA.DAT")

    def test_reading_a_star_while_its_file_is_held_open(self):
        holders = []
        run = self.read_after_signal(lambda: holders.append(self.hold_open("STARSB.DAT")), 1)
        holders[0]()
        self.assertEqual(star_fields(run, "object")[1],
                         {"result": "0", "hr": "0", "guard": "intact", "buffer": "untouched"})
        self.assertEqual(star_fields(run, "describe")[1]["result"], "0")
        # The rising/setting position comes from the table: still served.
        self.assertEqual(star_fields(run, "rise-set")[1]["result"], "1")
        # The second load fails too, and the first table stays in use.
        self.assertEqual(run.field("reload"), b"0")
        self.assertEqual(run.field("reload-star-count"), str(star_count()).encode())
        messages = run.fields("message-box")
        self.assertEqual(messages[:2], [CANNOT_OPEN + b"STARSB.DAT"] * 2)
        self.assertEqual(len(messages), 3, run.describe())
        self.assertTrue(messages[2].startswith(CANNOT_OPEN))


class ReplacedFilesTest(DataFileTestCase):
    """The files change between InitCatalog and the reads: the table is the
    old one, the records come from the new files or are refused."""

    def setUp(self):
        super().setUp()
        self.host.copy_data_files()

    def test_records_come_from_the_new_files(self):
        starsa = real_file("STARSA.DAT")
        first_hundred = [starsa[i * RECORD_SIZE:(i + 1) * RECORD_SIZE] for i in range(100)]
        reversed_hundred = b"".join(reversed(first_hundred))
        run = self.read_after_signal(
            lambda: self.host.write("STARSA.DAT", reversed_hundred), 1, 100, 101)
        objects = star_fields(run, "object")
        self.assertEqual(objects[1]["hr"], str(hr_of_record(starsa, 100)))
        self.assertEqual(objects[100]["hr"], str(hr_of_record(starsa, 1)))
        # Past the end of the new STARSA.DAT: refused, with the message, once
        # for the record and once for the description that needs it.
        self.assertEqual(objects[101], {"result": "0", "hr": "0", "guard": "intact",
                                        "buffer": "untouched"})
        self.assertEqual(star_fields(run, "describe")[101]["result"], "0")
        self.assertEqual(run.fields("message-box"), [CANNOT_OPEN + b"STARSA.DAT"] * 2)
        self.assertEqual(run.field("reload"), b"1")
        self.assertEqual(run.field("reload-star-count"), b"100")

    def test_files_removed_or_emptied_after_the_load(self):
        def remove_both():
            self.host.path("STARSA.DAT").unlink()
            self.host.path("STARSB.DAT").unlink()

        # (case, change, file named by the record reads). Each message box
        # costs a run about two seconds under Xvfb: one star per case.
        cases = [
            ("both removed", remove_both, b"STARSA.DAT"),
            ("STARSB.DAT emptied", lambda: self.host.write("STARSB.DAT", b""), b"STARSB.DAT"),
        ]
        for case, change, file_name in cases:
            with self.subTest(case=case):
                self.host.copy_data_files()
                for name in ("go", "go.ready"):
                    if self.host.path(name).exists():
                        self.host.path(name).unlink()
                run = self.read_after_signal(change, 1)
                self.assertEqual(star_fields(run, "object")[1]["buffer"], "untouched")
                self.assertEqual(star_fields(run, "describe")[1]["result"], "0")
                self.assertEqual(star_fields(run, "rect")[1]["guard"], "intact")
                messages = run.fields("message-box")
                self.assertEqual(messages[:2], [CANNOT_OPEN + file_name] * 2, run.describe())
                # The failed second load keeps the first table.
                self.assertEqual(run.field("reload"), b"0")
                self.assertEqual(run.field("reload-star-count"), str(star_count()).encode())
                self.assertEqual(len(messages), 3)


if __name__ == "__main__":
    harness.main()
