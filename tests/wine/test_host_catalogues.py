"""The host's catalogues "CNAME" and "SNAME" as GetAnotherCatalogInfo and
GetAnotherCatalogObject serve them."""

import re
import struct
import unittest

import harness
from harness import ENGLISH, RUSSIAN

CONSTELLATION_RECORD_BYTES = 45
STAR_NAME_RECORD_BYTES = 34


def zero_terminated(field):
    """The text of a fixed field; fails unless a zero ends it inside the field."""
    if b"\0" not in field:
        raise AssertionError(f"field {field!r} has no terminator")
    return field[:field.index(b"\0")]


def catalogue(run):
    """(info bytes, list of record bytes) from the output of `catalog CODE`."""
    info = run.hex_field("catalog-info")
    count = int(run.field("count"))
    records = [run.hex_field(f"record {n}") for n in range(1, count + 1)]
    return info, records


def constellation(record):
    return zero_terminated(record[20:40]), zero_terminated(record[40:45])


def boundary_file_codes():
    """Constellation codes named in the IAU boundary file, Ser1 and Ser2 included."""
    codes = set()
    path = harness.shared_data() / "constellations" / "constbnd.dat"
    for line in path.read_text().splitlines():
        codes.update(t.casefold() for t in line.split() if re.fullmatch(r"[A-Za-z]{3}[12]?", t))
    return codes


def iau_star_names():
    """(HR, name) of every row of the IAU file designated "HR n", read by a
    different route than the host's: the name runs up to the HR designation."""
    rows = []
    path = harness.shared_data() / "star-names" / "IAU-CSN.txt"
    for line in path.read_text(encoding="utf-8").splitlines():
        match = re.match(r"(\S.*?)\s+HR (\d+)\s", line)
        if match and not line.startswith("#"):
            rows.append((int(match.group(2)), match.group(1)))
    return rows


def star_name(record):
    hr_number, = struct.unpack_from("<i", record, 0)
    return hr_number, zero_terminated(record[4:34])


class ConstellationCatalogueTest(harness.HostTestCase):

    def constellations(self, *options, locale=ENGLISH):
        run = self.run_ok(*options, "catalog", "CNAME", locale=locale)
        self.assertEqual(run.field("present"), b"yes")
        return catalogue(run)

    def test_info_record(self):
        info, records = self.constellations()
        self.assertEqual(len(info), 60)
        self.assertEqual(info[0:6], b"CNAME\0")
        self.assertEqual(struct.unpack_from("<i", info, 43)[0], 89)
        self.assertEqual(len(records), 89)

    def test_english_records(self):
        _, records = self.constellations()
        for record in records:
            self.assertEqual(len(record), CONSTELLATION_RECORD_BYTES)
        names_and_codes = [constellation(r) for r in records]
        codes = [code.decode("ascii") for _, code in names_and_codes]
        self.assertEqual(names_and_codes[0], (b"Andromeda", b"And"))
        self.assertEqual({c.casefold() for c in codes}, boundary_file_codes())
        self.assertEqual(len(set(codes)), 89)
        serpens = codes.index("Ser1")
        self.assertEqual(codes[serpens + 1], "Ser2")
        for name, _ in names_and_codes:
            self.assertTrue(name and name.isascii(), name)

    def test_russian_host_has_russian_names_in_1251(self):
        _, english = self.constellations()
        _, russian = self.constellations("--version-text", "5.10R", locale=RUSSIAN)
        self.assertEqual(constellation(russian[0])[0], "Андромеда".encode("cp1251"))
        for english_record, russian_record in zip(english, russian):
            english_name, english_code = constellation(english_record)
            russian_name, russian_code = constellation(russian_record)
            self.assertEqual(russian_code, english_code)
            text = russian_name.decode("cp1251")
            self.assertRegex(text, r"^[А-Яа-я][А-Яа-я .-]*$", english_name)

    def test_lower_case_r_keeps_english_names(self):
        _, records = self.constellations("--version-text", "5.10r", locale=RUSSIAN)
        self.assertEqual(constellation(records[0])[0], b"Andromeda")

    def test_no_constellations_option(self):
        run = self.run_ok("--no-constellations", "catalog", "CNAME")
        self.assertEqual(run.field("present"), b"no")


class StarNameCatalogueTest(harness.HostTestCase):

    def star_names(self, *options):
        run = self.run_ok(*options, "catalog", "SNAME")
        self.assertEqual(run.field("present"), b"yes")
        info, records = catalogue(run)
        self.assertEqual(info[0:6], b"SNAME\0")
        self.assertEqual(struct.unpack_from("<i", info, 43)[0], len(records))
        for record in records:
            self.assertEqual(len(record), STAR_NAME_RECORD_BYTES)
        return [star_name(r) for r in records]

    def test_iau_file_in_hr_order(self):
        names_file = harness.shared_data() / "star-names" / "IAU-CSN.txt"
        served = self.star_names("--star-names", str(names_file))
        expected = sorted((hr, name.encode("cp1252")) for hr, name in iau_star_names())
        self.assertGreater(len(expected), 250)
        self.assertEqual(served, expected)
        self.assertIn((2491, b"Sirius"), served)
        self.assertIn((4915, b"Cor Caroli"), served)

    def test_without_file_the_catalogue_is_empty(self):
        self.assertEqual(self.star_names(), [])

    def test_names_converted_cut_and_other_designations_skipped(self):
        # A Name column wider than the IAU file's: the header row places the
        # columns, and a name longer than a record holds gets cut.
        header = f"{'Name':<40}{'Designation':<13}IDa   IDb   Con\n"
        rows = [
            ("Zeta Long Name Beyond The Record Size", "HR 300"),
            ("Gäsi", "HR 12"),
            ("Barnard's Star", "GJ 699"),
            ("Notanumber", "HR 12a"),
            ("Alpha", "HR 5"),
        ]
        text = "# comment line, HR 1 mentioned\n" + header + "".join(
            f"{name:<40}{designation:<13}alf   α     Ori\n" for name, designation in rows)
        path = self.host.write("names.txt", text.encode("utf-8"))
        served = self.star_names("--star-names", str(path))
        self.assertEqual(served, [
            (5, b"Alpha"),
            (12, "Gäsi".encode("cp1252")),
            (300, b"Zeta Long Name Beyond The Rec"),  # 29 characters and the zero
        ])

    def test_unreadable_file_fails(self):
        run = self.run_host("--star-names", "no-such-file.txt", "catalog", "SNAME")
        self.assertEqual(run.returncode, 1, run.describe())
        self.assertIn(b"no-such-file.txt", run.stderr)


class CatalogueObjectTest(harness.HostTestCase):
    """GetAnotherCatalogObject writes a record only into a buffer that holds it."""

    GUARD = b"\xcc" * 8

    def test_buffer_rules(self):
        first_record = bytes(20) + b"Andromeda".ljust(20, b"\0") + b"And\0\0"
        # (code, number, size, result, bytes of the buffer the host may write)
        cases = [
            ("CNAME", 1, 45, 45, first_record),
            ("CNAME", 1, 50, 45, first_record + b"\xcc" * 5),
            ("CNAME", 1, 44, 0, b"\xcc" * 44),
            ("CNAME", 0, 45, 0, b"\xcc" * 45),
            ("CNAME", 90, 45, 0, b"\xcc" * 45),
            ("CNAME", -1, 45, 0, b"\xcc" * 45),
            ("CNAME", 1, -1, 0, b""),
            ("NONE", 1, 45, 0, b"\xcc" * 45),
            ("SNAME", 1, 34, 0, b"\xcc" * 34),  # empty without a names file
        ]
        for code, number, size, result, buffer in cases:
            with self.subTest(code=code, number=number, size=size):
                run = self.run_ok("catalog-object", code, str(number), str(size))
                self.assertEqual(int(run.field("result")), result)
                self.assertEqual(run.hex_field("buffer"), buffer + self.GUARD)

    def test_unknown_catalogue_is_absent(self):
        run = self.run_ok("catalog", "SAO")
        self.assertEqual(run.field("present"), b"no")


if __name__ == "__main__":
    harness.main()
