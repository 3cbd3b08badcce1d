"""GetObjectStrings through the real host on the real data: the description
of stars with each kind of main designation, byte for byte, in English and in
Russian (Windows-1251), and the host's readable form of it.

The expected texts are written out from the description's rules; only the
coordinates come from the catalogue line (catalog_data)."""

import harness
from harness import ENGLISH, RUSSIAN
from catalog_data import CatalogStar, star_count, star_index

SYMBOL, NORMAL, SUP, END_SUP = b"\x02", b"\x01", b"\x03", b"\x04"

# Words of the two languages, as the plug-in's string tables hold them.
TEXTS = {
    "en": {
        "star": b"Star",
        "heading": b"Equat. coordinates (J2000):",
        "parallax": b";  Parallax: ",
        "spectrum": b"Spectrum:  ",
        "binary": b"binary",
        "spectroscopic_binary": b"spec.-binary",
        "units": (b"h", b"m", b"s"),
    },
    "ru": {
        "star": "Звезда".encode("cp1251"),
        "heading": "Экват. координаты (J2000):".encode("cp1251"),
        "parallax": ";  Параллакс: ".encode("cp1251"),
        "spectrum": "Спектр:  ".encode("cp1251"),
        "binary": "дв.".encode("cp1251"),
        "spectroscopic_binary": "сп-дв.".encode("cp1251"),
        "units": tuple(u.encode("cp1251") for u in ("ч", "м", "с")),
    },
}

CONSTELLATIONS = {
    "CMa": {"en": b"Canis Major", "ru": "Большой Пес".encode("cp1251")},
    "Leo": {"en": b"Leo", "ru": "Лев".encode("cp1251")},
    "Cet": {"en": b"Cetus", "ru": "Кит".encode("cp1251")},
    "And": {"en": b"Andromeda", "ru": "Андромеда".encode("cp1251")},
}


# The figures of "%0.2f" and "%0.3f" take the decimal separator of the
# system's locale, not the plug-in's language. The describe command prints the
# one that the locale gave as the plug-in loaded: a full stop in English, a
# comma in ru_RU, unless a run in another locale switched Wine's setting just
# then (runs share one Wine prefix), so the expected text follows that reading.
class Words:
    def __init__(self, language, separator):
        self.language = language
        self.separator = separator
        self.__dict__.update(TEXTS[language])

    def number(self, text):
        return text.replace(b".", self.separator)

    def constellation(self, code):
        return CONSTELLATIONS[code][self.language]


def coordinate_line(star, words):
    """Alpha and delta as the catalogue gives them: the hours style keeps the
    catalogue's tenth of a second, the degree style whole arc seconds."""
    h, m, s = words.units
    seconds = b"%.1f" % float(star.ra_seconds_text)
    ra = b"%d%s%d%s%s%s" % (star.ra_hours, h, star.ra_minutes, m, seconds, s)
    sign = b"-" if star.dec_sign == "-" else b""
    dec = b"%s%d\xb0%d'%d\"" % (sign, star.dec_degrees, star.dec_minutes, star.dec_seconds)
    return SYMBOL + b"a" + NORMAL + b": " + ra + b"   " + SYMBOL + b"d" + NORMAL + b": " + dec


def magnitude_line(words, magnitude, parallax):
    line = NORMAL + b"V: " + words.number(magnitude) + b" " + SUP + b"m" + END_SUP
    if parallax:
        line += words.parallax + words.number(parallax) + b'"'
    return line


def spectrum_line(words, spectrum, colour, binary=False, spectroscopic_binary=False):
    """Each optional item ends in a three-character separator, and the last
    one's is dropped; after B-V those three are two spaces and code 4."""
    line = NORMAL + words.spectrum + spectrum
    tail = NORMAL + b";  B-V: " + words.number(colour) + b" " + SUP + b"m   " + END_SUP
    if binary:
        tail += words.binary + b";  "
    if spectroscopic_binary:
        tail += words.spectroscopic_binary + b"   "
    return line + NORMAL + tail[:-3]


def description(hr, words, designation, magnitude, spectrum, name=None):
    lines = [NORMAL + words.star]
    if name:
        lines.append(NORMAL + name)
    lines += [designation, NORMAL + words.heading, coordinate_line(CatalogStar(hr), words),
              magnitude, spectrum]
    return b"".join(line + b"\0" for line in lines)


def sirius(words, name=None):
    # Bayer alpha, Flamsteed 9, no second designation; SBO: spectroscopic binary.
    return description(
        2491, words,
        SYMBOL + b"a  " + NORMAL + words.constellation("CMa") + NORMAL + b"  (9;  HR 2491)",
        magnitude_line(words, b"-1.46", b"0.375"),
        spectrum_line(words, b"A1Vm", b"0.00", spectroscopic_binary=True),
        name=name)


def gamma1_leonis(words):
    # Bayer gamma with index 1, Flamsteed 41, second designation "4823" (not
    # a letter designation: listed as stored).
    return description(
        4057, words,
        SYMBOL + b"g" + NORMAL + SUP + b"1" + END_SUP + b"  " + NORMAL
        + words.constellation("Leo") + NORMAL + b"  (41;  4823;  HR 4057)",
        magnitude_line(words, b"2.61", b"0.022"),
        spectrum_line(words, b"K1-IIIbFe-0.5", b"1.15", spectroscopic_binary=True))


def t_ceti(words):
    # No Bayer letter, no Flamsteed number: the variable-star letters lead.
    return description(
        85, words,
        NORMAL + b"T  " + NORMAL + words.constellation("Cet") + NORMAL + b"  (HR 85)",
        magnitude_line(words, b"5.12", None),
        spectrum_line(words, b"M5IIe", b"1.82"))


def be_ceti(words):
    # Flamsteed 9 as well, but the letter designation comes first; 'W' in the
    # multiplicity column: a binary.
    return description(
        88, words,
        NORMAL + b"BE  " + NORMAL + words.constellation("Cet") + NORMAL + b"  (9;  HR 88)",
        magnitude_line(words, b"6.39", b"0.049"),
        spectrum_line(words, b"G2V", b"0.66", binary=True))


def hr_1(words):
    # No designation but its HR number, so no parenthesis.
    return description(
        1, words,
        NORMAL + b"HR 1  " + NORMAL + words.constellation("And"),
        magnitude_line(words, b"6.70", None),
        spectrum_line(words, b"A1Vn", b"0.07"))


STARS = [(2491, sirius), (4057, gamma1_leonis), (85, t_ceti), (88, be_ceti), (1, hr_1)]
RUN_OPTIONS = {"en": ((), ENGLISH), "ru": (("--version-text", "5.10R"), RUSSIAN)}


class DescriptionTest(harness.HostTestCase):

    def setUp(self):
        super().setUp()
        self.host.copy_data_files()

    def describe(self, language, index, *extra, size=None):
        """The run and the words its text should be made of."""
        options, locale = RUN_OPTIONS[language]
        sizes = () if size is None else (str(size),)
        run = self.run_ok(*options, *extra, "describe", str(index), *sizes, locale=locale)
        self.assertEqual(run.field("guard"), b"intact", run.describe())
        separator = run.field("decimal-separator")
        self.assertIn(separator, (b".", b","))
        return run, Words(language, separator)

    def test_the_letter_designation_star_qualifies(self):
        # The rule's conditions, checked on the catalogue line itself.
        for hr, letters in ((85, "T"), (88, "BE")):
            with self.subTest(hr=hr):
                line = CatalogStar(hr).line
                self.assertEqual(line[7:10].strip(), "")            # no Bayer letter
                variable = line[51:60].strip()
                self.assertEqual(variable, letters + " Cet")
                self.assertFalse(variable.startswith("V"))

    def test_descriptions_match_in_both_languages(self):
        for hr, expected in STARS:
            index = star_index(hr)
            for language in ("en", "ru"):
                with self.subTest(hr=hr, language=language):
                    run, words = self.describe(language, index)
                    self.assertEqual(run.field("lines"), b"6")
                    self.assertEqual(run.hex_field("text"), expected(words), run.describe())

    def test_proper_name_adds_a_line(self):
        names = str(harness.shared_data() / "star-names" / "IAU-CSN.txt")
        for language in ("en", "ru"):
            with self.subTest(language=language):
                run, words = self.describe(language, 1, "--star-names", names)
                self.assertEqual(run.field("lines"), b"7")
                self.assertEqual(run.hex_field("text"), sirius(words, name=b"Sirius"))

    def test_readable_lines(self):
        run, words = self.describe("ru", star_index(4057))
        lines = [line.decode("utf-8") for line in run.fields("line")]
        comma = words.separator.decode("ascii")
        self.assertEqual(lines[:3], ["Звезда", "γ^1  Лев  (41;  4823;  HR 4057)",
                                     "Экват. координаты (J2000):"])
        self.assertEqual(lines[3], "α: 10ч19м58.3с   δ: 19°50'30\"")
        self.assertEqual(lines[5], f"Спектр:  K1-IIIbFe-0.5;  B-V: 1{comma}15 ^m   сп-дв.")

    def test_buffer_size_limit(self):
        length = len(sirius(Words("en", b".")))  # the same with either separator
        # (size, lines, whether the text is written): exactly its length, one
        # byte short, nothing.
        cases = [(length, b"6", True), (length - 1, b"0", False), (0, b"0", False)]
        for size, lines, written in cases:
            with self.subTest(size=size):
                run, words = self.describe("en", 1, size=size)
                self.assertEqual(run.field("lines"), lines)
                self.assertEqual(run.hex_field("text"), sirius(words) if written else b"")

    def test_refusals(self):
        # (options, index): out of range, or a catalogue the chart does not show.
        cases = [((), 0), ((), star_count() + 1), (("--catalogue-hidden",), 1)]
        for options, index in cases:
            with self.subTest(options=options, index=index):
                run = self.run_ok(*options, "describe", str(index))
                self.assertEqual(run.field("lines"), b"0")
                self.assertEqual(run.hex_field("text"), b"")


if __name__ == "__main__":
    harness.main()
