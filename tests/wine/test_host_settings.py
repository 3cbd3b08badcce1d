"""The host's settings services RestoreIniString and SaveIniString, which keep
their values in an INI file across runs."""

import unittest

import harness


class IniSettingsTest(harness.HostTestCase):

    def get(self, *args, options=()):
        run = self.run_ok(*options, "ini-get", *args)
        return int(run.field("length")), run.field("value")

    def test_round_trip_through_the_default_file_in_the_working_folder(self):
        self.run_ok("ini-set", "BSC Color", "StarColorsEnable", "1")
        self.assertEqual(self.get("BSC Color", "StarColorsEnable", "0"), (1, b"1"))
        # The profile API would put a bare file name into the Windows folder.
        text = self.host.path("Tavorlin.ini").read_bytes()
        self.assertIn(b"[BSC Color]", text)
        self.assertIn(b"StarColorsEnable=1", text)

    def test_missing_values_give_the_default(self):
        self.run_ok("ini-set", "Section", "Key", "stored")
        cases = [
            ("Section", "Other", "fallback"),
            ("Elsewhere", "Key", "fallback"),
            ("Section", "Other", ""),
        ]
        for section, key, default in cases:
            with self.subTest(section=section, key=key):
                self.assertEqual(self.get(section, key, default),
                                 (len(default), default.encode("ascii")))

    def test_overwrite_keeps_the_last_value(self):
        self.run_ok("ini-set", "S", "K", "first")
        self.run_ok("ini-set", "S", "K", "second")
        self.assertEqual(self.get("S", "K", "x"), (6, b"second"))

    def test_value_is_cut_to_the_capacity(self):
        self.run_ok("ini-set", "S", "K", "abcdef")
        cases = [("6", (6, b"abcdef")), ("3", (3, b"abc")), ("0", (0, b""))]
        for capacity, expected in cases:
            with self.subTest(capacity=capacity):
                self.assertEqual(self.get("S", "K", "x", capacity), expected)

    def test_ini_option_relative_and_absolute(self):
        (self.host.folder / "settings").mkdir()
        relative = ["--ini", "settings/host.ini"]
        self.run_ok(*relative, "ini-set", "S", "K", "v")
        self.assertTrue(self.host.path("settings/host.ini").exists())
        self.assertFalse(self.host.path("Tavorlin.ini").exists())
        absolute = ["--ini", str(self.host.path("settings/host.ini"))]
        self.assertEqual(self.get("S", "K", "x", options=absolute), (1, b"v"))


if __name__ == "__main__":
    harness.main()
