"""The test driver as a program: help, exit codes for each kind of failure,
and the option that hides its optional GetDrawDeviceBitDepth export. The
user's host has its own tests (test_user_host.py)."""

import unittest

import harness


class HelpTest(harness.HostTestCase):

    def test_help_lists_options_and_commands(self):
        for spelling in ("--help", "help"):
            with self.subTest(spelling=spelling):
                run = self.run_ok(spelling)
                for word in (b"--version-text", b"--ini", b"--star-names",
                             b"--no-constellations", b"--without-bit-depth",
                             b"identity", b"catalog", b"ini-get", b"ini-set", b"misuse",
                             b"chart", b"riseset"):
                    self.assertIn(word, run.stdout)


class ExitCodeTest(harness.HostTestCase):

    def test_command_line_errors_exit_with_2(self):
        cases = [
            (),
            ("no-such-command",),
            ("--no-such-option", "identity"),
            ("--version-text",),
            ("catalog",),                       # missing its argument
            ("catalog-object", "CNAME", "one", "45"),
        ]
        for args in cases:
            with self.subTest(args=args):
                run = self.run_host(*args)
                self.assertEqual(run.returncode, 2, run.describe())
                self.assertTrue(run.stderr.startswith(b"Tavorlin: "), run.describe())

    def test_crash_exits_with_4(self):
        run = self.run_host("fault")
        self.assertEqual(run.returncode, 4, run.describe())
        self.assertIn(b"crash", run.stderr)


class MissingPluginTest(harness.HostTestCase):
    plugin = False

    def test_missing_dll_exits_with_3(self):
        run = self.run_host("identity")
        self.assertEqual(run.returncode, 3, run.describe())
        self.assertIn(b"BSC5P.dll", run.stderr)

    def test_host_only_commands_need_no_plugin(self):
        self.run_ok("catalog", "CNAME")


class MissingExportTest(harness.HostTestCase):

    def setUp(self):
        type(self).plugin = harness.empty_plugin_dll()
        super().setUp()

    def test_missing_export_is_named_and_exits_with_3(self):
        run = self.run_host("identity")
        self.assertEqual(run.returncode, 3, run.describe())
        self.assertIn(b"does not export GetCatalogInfo", run.stderr)


class HiddenBitDepthTest(harness.HostTestCase):

    def test_only_the_bit_depth_export_disappears(self):
        # The neighbours of the hidden name in the sorted export table must
        # still be found: the loader looks names up by binary search.
        cases = [
            ((), "GetDrawDeviceBitDepth", b"yes"),
            (("--without-bit-depth",), "GetDrawDeviceBitDepth", b"no"),
            (("--without-bit-depth",), "GetCommonParameters", b"yes"),
            (("--without-bit-depth",), "GetSymbolSize", b"yes"),
        ]
        for options, name, found in cases:
            with self.subTest(options=options, name=name):
                run = self.run_ok(*options, "host-export", name)
                self.assertEqual(run.field("found"), found)

    def test_plugin_still_loads_without_it(self):
        run = self.run_ok("--without-bit-depth", "identity")
        self.assertEqual(run.field("code"), b"BSC5P")


if __name__ == "__main__":
    harness.main()
