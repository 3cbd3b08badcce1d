"""The user's Tavorlin.exe as a person meets it: help that shows only the
user's commands, stars by HR number, proper name or index, options before or
after the command, errors that name what was wrong, settings that last for
one run unless saved, and no wait on a message box nobody looks at."""

import configparser
import re

import harness
from catalog_data import star_count, star_index

BETELGEUSE_HR = 2061
VEGA_HR = 7001
TEST_ONLY = [b"misuse", b"soak", b"fault", b"hold-open", b"read-after-signal", b"timing",
             b"host-export", b"load-free-cycle", b"catalog-object", b"ini-set",
             b"--answer-message-boxes", b"--without-bit-depth", b"--title",
             b"--record-system-calls", b"--screen-size", b"--constellation-records",
             b"--constellation-count", b"--host-requests"]


class UserHostTestCase(harness.HostTestCase):
    program = harness.USER

    def setUp(self):
        super().setUp()
        self.host.copy_data_files()

    def run_fails(self, code, *args, **options):
        run = self.run_host(*args, **options)
        self.assertEqual(run.returncode, code, run.describe())
        self.assertTrue(run.stderr.startswith(b"Tavorlin: "), run.describe())
        return run


class HelpTest(UserHostTestCase):

    def test_help_lists_only_the_users_commands(self):
        for spelling in ("--help", "help", "-h"):
            with self.subTest(spelling=spelling):
                run = self.run_ok(spelling)
                self.assertEqual(run.stderr, b"")
                for word in (b"chart", b"detail", b"describe", b"riseset", b"search",
                             b"options", b"--star-names", b"--save", b"Exit codes"):
                    self.assertIn(word, run.stdout)
                for word in TEST_ONLY:
                    self.assertIsNone(re.search(rb"(?<![\w-])" + re.escape(word) + rb"(?![\w-])",
                                                run.stdout), word)

    def test_each_command_has_its_own_help(self):
        # (command, an option only it takes)
        for command, option in (("chart", b"--out"), ("describe", b"--hr"),
                                ("riseset", b"--latitude"), ("detail", b"--list-stars")):
            with self.subTest(command=command):
                run = self.run_ok(command, "--help")
                self.assertIn(option, run.stdout)
                self.assertIn(b"Usage: Tavorlin " + command.encode(), run.stdout)
                self.assertEqual(run.stderr, b"")

    def test_every_help_fits_a_terminal(self):
        # The program's help and each command's, in both hosts: 80 columns,
        # one empty line between sections and none at the end, and only the
        # words a person types.
        driver = harness.WineHost(program=harness.CHECK)
        self.addCleanup(driver.close)
        for host in (self.host, driver):
            top = host.run("--help").stdout.decode("ascii")
            commands = re.findall(r"^  ([a-z][a-z-]*) ", top.split("\nCommands:\n")[1], re.M)
            self.assertIn("chart", commands)
            for command in [[]] + [[name] for name in commands]:
                with self.subTest(host=host.path("Tavorlin.exe"), command=command):
                    run = host.run(*command, "--help")
                    self.assertEqual(run.returncode, 0, run.describe())
                    text = run.stdout.decode("ascii")
                    lines = text.split("\n")
                    self.assertEqual(lines[-1], "", "ends with a line end")
                    self.assertNotEqual(lines[-2], "", "no empty line at the end")
                    for number, line in enumerate(lines[:-1]):
                        self.assertLessEqual(len(line), 80, line)
                        self.assertFalse(line == "" and lines[number - 1] == "",
                                         f"two empty lines before line {number + 1}")
                    for clutter in ("Excludes", "STAR TEXT", "REQUIRED", " x 4", "SUBCOMMAND"):
                        self.assertNotIn(clutter, text)

    def test_detail_and_chart_offer_what_a_person_sets(self):
        # (host, command, options it must not offer, options it must)
        cases = [
            (harness.USER, "detail", ("--region", "--centre", "--field"), ("--size", "--out")),
            (harness.USER, "chart", ("--one-bit-device", "--catalogue-hidden"),
             ("--region", "--centre", "--field")),
            (harness.CHECK, "chart", (), ("--one-bit-device", "--catalogue-hidden")),
            (harness.CHECK, "detail", ("--region",), ("--one-bit-device",)),
        ]
        for program, command, absent, present in cases:
            with self.subTest(program=program, command=command):
                host = harness.WineHost(program=program)
                self.addCleanup(host.close)
                text = host.run(command, "--help").stdout
                for option in absent:
                    self.assertIsNone(re.search(re.escape(option.encode()) + rb"\b", text), option)
                for option in present:
                    self.assertIn(option.encode(), text)
        for args, named in ((("detail", "82", "86.5", "-3", "1", "--field", "5"), b"--field"),
                            (("chart", "--one-bit-device"), b"--one-bit-device"),
                            (("--catalogue-hidden", "chart"), b"--catalogue-hidden")):
            with self.subTest(args=args):
                self.assertIn(named, self.run_fails(2, *args).stderr)

    def test_a_command_offers_only_what_changes_its_answer(self):
        # (command, options it must not offer, options it must)
        cases = [("describe", (b"--names", b"--catalogue-hidden", b"--date"), ()),
                 ("riseset", (b"--names", b"--catalogue-hidden"), (b"--date", b"--latitude"))]
        for command, absent, present in cases:
            with self.subTest(command=command):
                text = self.run_ok(command, "--help").stdout
                for option in absent:
                    self.assertNotIn(option, text)
                for option in present:
                    self.assertIn(option, text)
                self.assertNotIn(b"COMMAND --help", text)
                run = self.run_fails(2, command, "10", "--catalogue-hidden")
                self.assertIn(b"--catalogue-hidden", run.stderr)


class StarChoiceTest(UserHostTestCase):

    def describe(self, *star):
        run = self.run_ok("describe", *star)
        self.assertEqual(run.stderr, b"")
        return run.stdout

    def test_hr_number_name_and_index_name_the_same_star(self):
        # The index comes from the data files themselves, the HR number of a
        # name from the IAU list beside the host.
        for hr, name in ((BETELGEUSE_HR, "Betelgeuse"), (VEGA_HR, "Vega")):
            with self.subTest(name=name):
                by_hr = self.describe("--hr", str(hr))
                self.assertIn(f"HR {hr})".encode(), by_hr)
                self.assertIn(name.encode(), by_hr)
                for star in ([str(star_index(hr))], [name], [name.upper()], [name.lower()]):
                    self.assertEqual(self.describe(*star), by_hr, star)

    def test_riseset_takes_the_same_names(self):
        by_name = self.run_ok("riseset", "Betelgeuse", "--date", "2026-12-22")
        by_hr = self.run_ok("--date", "2026-12-22", "riseset", "--hr", str(BETELGEUSE_HR))
        self.assertEqual(by_name.stdout, by_hr.stdout)
        # One line for a person, the star named, the zone said; the times are
        # the test driver's (wine.test_riseset) rounded to the minute.
        self.assertEqual(by_name.lines(), [
            "Betelgeuse (HR 2061) at 51.48° N 0.00° E, 2026-12-22, times UT: "
            "rise 17:10, transit 23:50, set 06:35".encode()])

    def test_riseset_says_the_zone_and_the_hemispheres(self):
        # (options, star, the line's start, its end)
        cases = [
            (("--latitude", "-33.9", "--longitude", "-70.6", "--utc-offset", "-3"), "2000",
             "HR 2000 at 33.90° S 70.60° W, 2026-12-22, times UT-3: ", None),
            ((), "Polaris", "Polaris (HR 424) at 51.48° N 0.00° E, 2026-12-22, times UT: ",
             ", always above the horizon"),
            ((), "Canopus", "Canopus (HR 2326) at 51.48° N", ", never rises"),
        ]
        for options, star, start, end in cases:
            with self.subTest(star=star):
                run = self.run_ok("riseset", "--date", "2026-12-22", *options, *(
                    ("--hr", star) if star.isdigit() else (star,)))
                [line] = [line.decode("utf-8") for line in run.lines()]
                self.assertTrue(line.startswith(start), line)
                if end:
                    self.assertTrue(line.endswith(end), line)

    def test_a_star_not_in_the_catalogue_is_an_error(self):
        # (arguments, what the message must name)
        cases = [
            (("describe", "--hr", "99999"), b"99999"),
            (("describe", "--hr", "0"), b"HR number 0"),
            (("describe", "0"), b"no star 0"),
            (("describe", str(star_count() + 1)), str(star_count() + 1).encode()),
            (("riseset", "0"), b"no star 0"),
            (("riseset", "-1"), b"no star -1"),
            (("describe", "Nosuchstar"), b"Nosuchstar"),
        ]
        for args, named in cases:
            with self.subTest(args=args):
                run = self.run_fails(1, *args)
                self.assertIn(named, run.stderr)
                self.assertNotIn(b"rise-set-dialog", run.stdout)

    def test_without_the_names_file_a_name_says_why(self):
        run = self.run_fails(1, "--no-star-names", "describe", "Betelgeuse")
        self.assertIn(b"no star names", run.stderr)


class CommandLineTest(UserHostTestCase):

    def test_options_before_or_after_the_command(self):
        forms = [("chart", "--out", "after.png", "--region", "orion", "--date", "2026-01-01"),
                 ("--out", "before.png", "--region", "orion", "chart", "--date", "2026-01-01")]
        for form in forms:
            self.run_ok(*form)
        self.assertEqual(self.host.path("after.png").read_bytes(),
                         self.host.path("before.png").read_bytes())

    def test_a_wrong_word_is_named_with_exit_code_2(self):
        cases = [
            (("chart", "--bogus"), b"--bogus"),
            (("chart", "--field", "abc"), b"--field"),
            (("chart", "--names", "maybe"), b"--names"),
            (("describe", "10", "--list-stars"), b"--list-stars"),
            (("--list-stars", "describe", "10"), b"--list-stars"),
            (("describe", "10", "extra"), b"extra"),
            (("describe", "--hr", "many"), b"--hr"),
            (("nosuch",), b"nosuch"),
            ((), b"no command"),
        ]
        for args, named in cases:
            with self.subTest(args=args):
                run = self.run_fails(2, *args)
                self.assertIn(named, run.stderr)
                self.assertEqual(run.stdout, b"")

    def test_a_usage_error_says_what_to_do(self):
        cases = [
            (("describe", "--bogus", "3"),
             [b"describe has no option --bogus", b"Run 'Tavorlin describe --help'"]),
            (("chart", "--region", "mars"),
             [b"unknown region mars", b"orion, ursa-major", b"--centre RA DEC",
              b"Run 'Tavorlin chart --help'"]),
            (("describe", "10", "extra"), [b"unexpected extra after describe"]),
            (("detail", "82", "86.5"),
             [b"detail takes RA_FROM RA_TO DEC_FROM DEC_TO: At least 4 required but received 2",
              b"Run 'Tavorlin detail --help'"]),
            (("nosuch",), [b"Run 'Tavorlin --help'"]),
        ]
        for args, fragments in cases:
            with self.subTest(args=args):
                run = self.run_fails(2, *args)
                for fragment in fragments:
                    self.assertIn(fragment, run.stderr)


class SettingsTest(UserHostTestCase):

    def stored_colour_setting(self):
        ini = self.host.path("Tavorlin.ini")
        if not ini.exists():
            return None
        parser = configparser.ConfigParser()
        parser.read_string(ini.read_text("latin-1"))
        return parser.get("BSC Color", "StarColorsEnable", fallback=None)

    def test_a_setting_for_one_run_is_not_stored(self):
        self.run_ok("chart", "--star-colours", "off", "--out", "plain.png")
        self.assertNotEqual(self.stored_colour_setting(), "0")
        # The next run draws in colour again: its picture differs.
        self.run_ok("chart", "--out", "coloured.png")
        self.assertNotEqual(self.host.path("plain.png").read_bytes(),
                            self.host.path("coloured.png").read_bytes())

    def test_star_colours_go_with_every_command(self):
        # A host setting, like --save: before or after any command's name.
        for args in (("describe", "Vega", "--star-colours", "off"),
                     ("--star-colours", "on", "about"),
                     ("riseset", "Vega", "--date", "2026-12-22", "--star-colours", "off")):
            with self.subTest(args=args):
                self.run_ok(*args)
        self.assertIsNone(self.stored_colour_setting())
        run = self.run_fails(2, "describe", "Vega", "--star-colours", "grey")
        self.assertIn(b"--star-colours needs on or off, not grey", run.stderr)
        self.run_ok("--star-colours", "off", "--save", "about")
        self.assertEqual(self.stored_colour_setting(), "0")

    def test_save_stores_it(self):
        self.run_ok("chart", "--star-colours", "off", "--save", "--out", "plain.png")
        self.assertEqual(self.stored_colour_setting(), "0")
        self.run_ok("chart", "--out", "still-plain.png")
        self.assertEqual(self.host.path("plain.png").read_bytes(),
                         self.host.path("still-plain.png").read_bytes())


class MissingDataTest(UserHostTestCase):

    def test_no_data_files_is_an_error_before_the_plugin_loads(self):
        self.host.path("STARSA.DAT").unlink()
        for args in (("chart",), ("describe", "Betelgeuse"), ("riseset", "10"),
                     ("detail", "82", "86.5", "-3", "1")):
            with self.subTest(args=args):
                # Under a display: a message box would wait for a person.
                run = self.run_fails(1, *args, display=True, timeout=60)
                self.assertIn(b"no STARSA.DAT", run.stderr)
                self.assertFalse(self.host.path("chart.png").exists())

    def test_a_damaged_pair_is_named_and_left_to_the_plugin(self):
        real_a = (harness.data_dir() / "STARSA.DAT").read_bytes()
        real_b = (harness.data_dir() / "STARSB.DAT").read_bytes()
        # (STARSA.DAT, STARSB.DAT, what the warning says, the stars the plug-in loads)
        cases = [
            (real_a[:8], real_b, b"STARSA.DAT holds no whole star record (8 bytes", b"0"),
            (real_a + b"\0" * 5, real_b, b"not a whole number of 34-byte star records",
             str(star_count()).encode()),
            (real_a, real_b[:len(real_b) // 2], b"point past the end of STARSB.DAT",
             str(star_count()).encode()),
        ]
        for starsa, starsb, warning, stars in cases:
            with self.subTest(warning=warning):
                self.host.write("STARSA.DAT", starsa)
                self.host.write("STARSB.DAT", starsb)
                run = self.run_ok("about")
                self.assertEqual(run.field("stars"), stars)
                self.assertTrue(run.stderr.startswith(b"Tavorlin: warning: "), run.describe())
                self.assertIn(warning, run.stderr)
                self.assertIn(b"Tavorlin: warning: check the pair with bsccheck STARSA.DAT"
                              b" STARSB.DAT", run.stderr)
        self.host.copy_data_files()
        self.assertEqual(self.run_ok("about").stderr, b"")

    def test_a_message_box_of_the_plugin_is_answered_and_reported(self):
        # The files are there but empty: the plug-in cannot map them and
        # says so in its message box, which the host answers and prints on
        # any machine: with an X display, and with none at all.
        self.host.write("STARSA.DAT", b"")
        self.host.write("STARSB.DAT", b"")
        for screen in ({"display": True}, {"without_display": True}):
            for args in (("chart",), ("describe", "Vega"), ("riseset", "Vega")):
                with self.subTest(screen=screen, args=args):
                    run = self.run_fails(1, *args, timeout=60, **screen)
                    self.assertIn(b"Tavorlin: the plug-in reports: Error | Unable to open file ",
                                  run.stderr)
                    self.assertIn(b"did not load", run.stderr)


class FolderNameTest(UserHostTestCase):
    """The host in a folder whose name the ANSI code page cannot spell: its
    own files (the plug-in, the star names, the boundaries, the settings)
    go through the wide functions."""

    # Folder names outside code page 1252, in the locale that spells them on
    # the Unix side.
    NAMES = ["папка с пробелом", "φάκελος 文件夹"]

    def setUp(self):
        super().setUp()
        self.top = self.host.folder
        self.addCleanup(setattr, self.host, "folder", self.top)

    def move_host_to(self, name):
        """The host, the plug-in, the star names, the boundaries and the
        data files in a new folder `name` inside the test's own."""
        folder = self.top / name
        folder.mkdir()
        for path in (harness.tavorlin_exe(), harness.plugin_dll(),
                     harness.star_names_beside_host(), harness.tavorlin_exe().parent / "constbnd.dat",
                     harness.data_dir() / "STARSA.DAT", harness.data_dir() / "STARSB.DAT"):
            (folder / path.name).write_bytes(path.read_bytes())
        self.host.folder = folder

    def test_the_host_runs_from_there(self):
        locale = harness.C_UTF8
        for name in self.NAMES:
            with self.subTest(folder=name):
                self.move_host_to(name)
                where = ("\\" + name + "\\").encode("utf-8")
                about = self.run_ok("about", locale=locale)
                self.assertEqual(about.field("stars"), str(star_count()).encode())
                self.assertTrue(about.field("plug-in").endswith(where + b"BSC5P.dll"),
                                about.describe())
                # The star names beside the host.
                self.assertIn(b"HR 7001", self.run_ok("describe", "Vega", locale=locale).stdout)
                # The boundaries beside it, the settings file and the picture.
                chart = self.run_ok("chart", "--star-colours", "off", "--save", "--out", "a.png",
                                    locale=locale)
                self.assertTrue(chart.field("png").endswith(where + b"a.png"), chart.describe())
                self.assertNotEqual(chart.field("boundaries"), b"none")
                self.assertTrue(self.host.path("a.png").exists())
                self.assertIn(b"StarColorsEnable=0", self.host.path("Tavorlin.ini").read_bytes())
                self.host.path("STARSA.DAT").unlink()
                missing = self.run_fails(1, "describe", "Vega", locale=locale)
                self.assertIn(where.rstrip(b"\\") + b": the plug-in reads", missing.stderr)


class ChartSummaryTest(UserHostTestCase):

    def test_a_person_gets_a_summary_and_list_stars_every_run(self):
        plain = self.run_ok("chart", "--region", "ursa-major", "--date", "2026-12-22",
                            "--out", "plain.png")
        self.assertTrue(plain.field("png").endswith(b"plain.png"), plain.describe())
        for label in ("run", "symbols-drawn", "missing-glyphs", "chart-mjd", "star"):
            self.assertEqual(plain.fields(label), [], label)
        self.assertLess(len(plain.lines()), 20, plain.describe())

        listed = self.run_ok("chart", "--region", "ursa-major", "--date", "2026-12-22",
                             "--list-stars", "--out", "listed.png")
        runs = [tuple(map(int, value.split())) for value in listed.fields("run")]
        self.assertEqual(len(runs), int(plain.field("runs")))
        self.assertEqual(sum(last - first + 1 for first, last in runs),
                         int(plain.field("stars-shown")))
        self.assertEqual(int(listed.field("symbols-drawn")), int(plain.field("stars-shown")))
        self.assertEqual(len(listed.fields("missing-glyphs")), 1)
        self.assertEqual(len(listed.fields("chart-mjd")), 1)
        self.assertEqual(self.host.path("plain.png").read_bytes(),
                         self.host.path("listed.png").read_bytes())


class StarListTest(UserHostTestCase):

    def test_labels_are_readable_text(self):
        run = self.run_ok("chart", "--list-stars", "--date", "2000-01-01")
        labels = [line.decode("utf-8") for line in run.fields("star-label")]
        self.assertEqual(run.fields("star-label-bytes"), [])
        betelgeuse = str(star_index(BETELGEUSE_HR))
        texts = {label.split(" ", 4)[0]: label.split(" ", 4)[4] for label in labels}
        self.assertEqual(texts[betelgeuse], "Betelgeuse")
        self.assertTrue(all(text.isprintable() for text in texts.values()), texts)


if __name__ == "__main__":
    harness.main()
