"""GetCatalogInfo through the host: the full 60-byte identity record, and the
language the plug-in picks from the host's version text."""

import struct
import unittest

import harness
from harness import ENGLISH, RUSSIAN

ENGLISH_NAME = b"Bright Star Catalog (Color)"
RUSSIAN_NAME = "Каталог ярких звезд (Цветн.)".encode("cp1251")


def expected_catalog_info(display_name):
    """The identity record right after load, byte for byte."""
    return (b"BSC5P\0"
            + display_name.ljust(31, b"\0")
            + b"1.2\0"
            + b"  "
            + struct.pack("<i", 0)   # starCount
            + bytes([1, 0])
            + struct.pack("<d", 0.0)  # riseSetValue
            + bytes([123, 0])
            + bytes([0]))            # loaded


# (version text, locale, display name expected). The plug-in reads at most 7
# characters; Russian when the last character it got is "R".
VERSION_CASES = [
    ("5.10", ENGLISH, ENGLISH_NAME),
    ("5.10R", RUSSIAN, RUSSIAN_NAME),
    ("5.10", RUSSIAN, ENGLISH_NAME),          # the locale alone does not decide
    ("5.10r", RUSSIAN, ENGLISH_NAME),         # lower-case r is not Russian
    ("", RUSSIAN, ENGLISH_NAME),
    ("R", RUSSIAN, RUSSIAN_NAME),
    ("5.10.2R", RUSSIAN, RUSSIAN_NAME),       # exactly 7 characters
    ("5.10.23R", RUSSIAN, ENGLISH_NAME),      # the R lies beyond the 7 that fit
    ("5.10 build 2024-05-01 (Russian edition)R", RUSSIAN, ENGLISH_NAME),
    ("5.1.10R" + "-" * 32 + "R", RUSSIAN, RUSSIAN_NAME),  # cut to "5.1.10R"
]


class IdentityTest(harness.HostTestCase):

    def test_catalog_info_follows_version_text(self):
        for version, locale, name in VERSION_CASES:
            with self.subTest(version=version, locale=locale):
                run = self.run_ok("--version-text", version, "identity", locale=locale)
                info = run.hex_field("catalog-info")
                self.assertEqual(info, expected_catalog_info(name), run.describe())
                self.assertEqual(run.field("guard"), b"intact")
                self.assertEqual(run.field("display-name"), name)

    def test_decoded_fields_and_readable_name(self):
        run = self.run_ok("--version-text", "5.10R", "identity", locale=RUSSIAN)
        self.assertEqual(run.field("code"), b"BSC5P")
        self.assertEqual(run.field("version"), b"1.2")
        self.assertEqual(run.field("star-count"), b"0")
        self.assertEqual(run.field("loaded"), b"0")
        self.assertEqual(run.field("display-name-utf8").decode("utf-8"),
                         "Каталог ярких звезд (Цветн.)")

    def test_default_version_is_english(self):
        run = self.run_ok("identity")
        self.assertEqual(run.hex_field("catalog-info"), expected_catalog_info(ENGLISH_NAME))


class VersionTextTest(harness.HostTestCase):
    """GetTavorlinVersion writes at most `capacity` characters and a zero."""

    def test_text_cut_to_capacity(self):
        long_text = "5.10 build 2024-05-01 (Russian edition)R"
        # (version text, capacity, length returned)
        cases = [
            ("5.10", 7, 4),
            ("5.10", 4, 4),
            ("5.10", 3, 3),
            ("5.10", 0, 0),
            ("", 7, 0),
            (long_text, 7, 7),
            (long_text, 40, 40),
            (long_text, 100, 40),
        ]
        for text, capacity, length in cases:
            with self.subTest(text=text, capacity=capacity):
                run = self.run_ok("--version-text", text, "version", str(capacity))
                self.assertEqual(int(run.field("length")), length)
                written = text.encode("ascii")[:length] + b"\0"
                untouched = b"\xcc" * (capacity + 1 + 4 - len(written))
                self.assertEqual(run.hex_field("buffer"), written + untouched)


if __name__ == "__main__":
    harness.main()
