"""The catalogue's life and its star records through the real host: InitCatalog
and FreeCatalog on the real data files, the identity record around them, the
colour setting they read and write, their failure messages, and
GetCatalogObject in both forms and at its limits."""

import struct

import harness
from harness import ENGLISH, RUSSIAN
from catalog_data import CatalogStar, star_count, star_index

SIRIUS_HR = 2491
OBJECT_SIZE = 66
FULL_DETAIL_OFFSET = 20
FILL = 0xCC


def constellation_numbers(run):
    """Code -> record number, from the host's "catalog CNAME" listing."""
    numbers = {}
    count = int(run.field("count"))
    for number in range(1, count + 1):
        record = run.hex_field(f"record {number}")
        numbers[record[40:45].split(b"\0")[0].decode("ascii")] = number
    return numbers


class LoadTest(harness.HostTestCase):

    def setUp(self):
        super().setUp()
        self.host.copy_data_files()

    def test_identity_counts_the_stars_while_loaded(self):
        run = self.run_ok("load")
        self.assertEqual(run.field("init"), b"1")
        self.assertEqual(int(run.field("star-count")), 9096)
        self.assertEqual(star_count(), 9096)
        self.assertEqual(run.field("loaded"), b"1")
        self.assertEqual(run.field("freed-star-count"), b"0")
        self.assertEqual(run.field("freed-loaded"), b"0")

    def test_colour_setting_is_read_and_written_back_by_free(self):
        # (stored line or None for no file, value FreeCatalog writes back).
        # Only "0" switches colours off; the value written back shows what
        # InitCatalog read, since nothing changes it in between.
        cases = [
            (None, b"1"),
            (b"StarColorsEnable=0", b"0"),
            (b"StarColorsEnable=1", b"1"),
            (b"StarColorsEnable=00", b"1"),
            (b"StarColorsEnable=", b"1"),
        ]
        ini = self.host.path("Tavorlin.ini")
        for stored, written in cases:
            with self.subTest(stored=stored):
                if ini.exists():
                    ini.unlink()
                if stored is not None:
                    self.host.write("Tavorlin.ini", b"[BSC Color]\r\n" + stored + b"\r\n")
                self.run_ok("load")
                check = self.run_ok("ini-get", "BSC Color", "StarColorsEnable", "unset")
                self.assertEqual(check.field("value"), written)

    def test_no_free_no_setting_written(self):
        run = self.run_ok("load", "keep")
        self.assertEqual(run.field("loaded"), b"1")
        self.assertEqual(run.fields("freed-loaded"), [])
        self.assertFalse(self.host.path("Tavorlin.ini").exists())

    def test_load_free_cycles(self):
        run = self.run_ok("load-free-cycle", "25")
        self.assertEqual(run.field("failures"), b"0")
        self.assertEqual(run.field("loaded"), b"0")


class LoadFailureTest(harness.HostTestCase):
    """A data file that cannot be opened or mapped: one message naming that
    file, the load refused, and no setting saved by the FreeCatalog after it."""

    def load_with_message(self, *options, **run_options):
        return self.run_ok(*options, "--answer-message-boxes", "load", display=True, **run_options)

    CASES = [
        # (what to do to the folder, file named)
        ("no STARSA.DAT", "STARSA.DAT"),
        ("no STARSB.DAT", "STARSB.DAT"),
        ("empty STARSB.DAT", "STARSB.DAT"),
        ("no data files", "STARSA.DAT"),
    ]

    def prepare(self, case):
        for name in ("STARSA.DAT", "STARSB.DAT", "Tavorlin.ini"):
            if self.host.path(name).exists():
                self.host.path(name).unlink()
        if case != "no data files":
            self.host.copy_data_files()
        if case == "no STARSA.DAT":
            self.host.path("STARSA.DAT").unlink()
        elif case == "no STARSB.DAT":
            self.host.path("STARSB.DAT").unlink()
        elif case == "empty STARSB.DAT":
            self.host.write("STARSB.DAT", b"")

    def test_message_names_the_file_that_failed(self):
        for case, file_name in self.CASES:
            with self.subTest(case=case):
                self.prepare(case)
                run = self.load_with_message()
                self.assertEqual(run.fields("message-box"),
                                 [b"Error | Unable to open file " + file_name.encode("ascii")],
                                 run.describe())
                self.assertEqual(run.field("init"), b"0")
                self.assertEqual(run.field("star-count"), b"0")
                self.assertEqual(run.field("loaded"), b"0")
                self.assertFalse(self.host.path("Tavorlin.ini").exists())

    def test_russian_message_in_windows_1251(self):
        self.prepare("no STARSB.DAT")
        run = self.load_with_message("--version-text", "5.10R", locale=RUSSIAN)
        expected = "Ошибка | Не могу открыть файл STARSB.DAT".encode("cp1251")
        self.assertEqual(run.fields("message-box"), [expected], run.describe())
        self.assertEqual(run.field("init"), b"0")


class CatalogObjectTest(harness.HostTestCase):

    def setUp(self):
        super().setUp()
        self.host.copy_data_files()

    def object(self, *args):
        run = self.run_ok("object", *args)
        self.assertEqual(run.field("guard"), b"intact", run.describe())
        return run

    def test_star_one_is_sirius_with_the_catalogues_values(self):
        self.assertEqual(star_index(SIRIUS_HR), 1)
        sirius = CatalogStar(SIRIUS_HR)
        run = self.object("1", "full")
        self.assertEqual(run.field("result"), b"66")
        cma = constellation_numbers(self.run_ok("catalog", "CNAME"))["CMa"]
        expected = {
            "hr": b"2491",
            "ra": b"%.17g" % sirius.ra_full,
            "dec": b"%.17g" % sirius.dec_full,
            "magnitude": b"-146",                 # V -1.46
            "flamsteed": b"9",
            "bayer-letter": b"a",                 # Alp
            "bayer-index": b" ",
            "constellation": str(cma).encode(),
            "magnitude-note": b" ",
            # -0.553"/yr along the great circle, as a rate of RA itself.
            "pm-ra": str(sirius.pm_ra_mas).encode(),
            "pm-dec": b"-1205",
            "spectrum": b"A1Vm",
            "parallax": b"375",
            "colour-index": b"0",                 # B-V 0.00
            "colour-index-note": b" ",
            "variable-designation": b"",
            "binary": b"0",
            "spectroscopic-binary": b"1",         # SBO
        }
        for label, value in expected.items():
            with self.subTest(field=label):
                self.assertEqual(run.field(label), value)
        self.assertEqual(sirius.pm_ra_mas, -577)
        record = run.hex_field("object")
        self.assertEqual(record[FULL_DETAIL_OFFSET], 1)  # the caller's byte, kept
        self.assertEqual(record[30:35], b"A1Vm\0")
        self.assertEqual(record[35:49], bytes([FILL]) * 14)  # slot after the terminator

    def test_brief_form_writes_only_its_fields(self):
        sirius = CatalogStar(SIRIUS_HR)
        run = self.object("1", "brief")
        self.assertEqual(run.field("result"), b"66")
        record = run.hex_field("object")
        hr, ra, dec, magnitude = struct.unpack_from("<hddh", record, 0)
        pm_ra, pm_dec = struct.unpack_from("<hh", record, 26)
        self.assertEqual((hr, magnitude, pm_ra, pm_dec),
                         (SIRIUS_HR, -146, sirius.pm_ra_mas, -1205))
        # Whole arc seconds of the star table.
        self.assertEqual(ra, sirius.ra_arcsec / 3600)
        self.assertEqual(dec, sirius.dec_arcsec / 3600)
        self.assertEqual(record[FULL_DETAIL_OFFSET], 0)
        self.assertEqual(record[21:26], bytes([FILL]) * 5)
        self.assertEqual(record[30:66], bytes([FILL]) * 36)

    def test_refusals_leave_the_buffer_alone(self):
        count = star_count()
        # (index, size): out of range either side, one byte short.
        cases = [(0, 66), (count + 1, 66), (-1, 66), (1, 65), (count, 0)]
        for form in ("full", "brief"):
            for index, size in cases:
                with self.subTest(form=form, index=index, size=size):
                    run = self.object(str(index), form, str(size))
                    self.assertEqual(run.field("result"), b"0")
                    untouched = bytearray([FILL]) * size
                    if size > FULL_DETAIL_OFFSET:
                        untouched[FULL_DETAIL_OFFSET] = 1 if form == "full" else 0
                    self.assertEqual(run.hex_field("object"), bytes(untouched))

    def test_last_star_and_a_larger_buffer(self):
        count = star_count()
        run = self.object(str(count), "full", "70")
        self.assertEqual(run.field("result"), b"66")
        self.assertEqual(run.hex_field("object")[66:], bytes([FILL]) * 4)

    def test_no_catalogue_no_records(self):
        # Without data files the load fails and the table stays empty.
        self.host.path("STARSA.DAT").unlink()
        run = self.run_ok("--answer-message-boxes", "object", "1", display=True)
        self.assertEqual(run.field("init"), b"0")
        self.assertEqual(run.field("result"), b"0")


if __name__ == "__main__":
    harness.main()
