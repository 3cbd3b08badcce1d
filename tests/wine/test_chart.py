"""The host's sky chart with the real plug-in and the real catalogue: the
plug-in projects through the host's stereographic projection, draws discs and
labels with the host's GDI services, and the host writes the PNG.

The expected pixels come from the public catalogue's J2000 positions and the
same projection formula as the host's, computed here; the chart date is
J2000 itself, so proper motion plays no part."""

import math
import struct
import unittest
import zlib

import harness

J2000 = "2000-01-01"
LABEL_FONT_HEIGHT = 12

# The Orion stars of the tests: HR number, name.
ORION = [
    (2061, "Betelgeuse"),
    (1713, "Rigel"),
    (1790, "Bellatrix"),
    (1852, "Mintaka"),
    (1903, "Alnilam"),
    (1948, "Alnitak"),
    (2004, "Saiph"),
]


def read_catalogue():
    """HR number -> (RA degrees, Dec degrees, V magnitude) from the public catalogue."""
    stars = {}
    with open(harness.shared_data() / "bsc5" / "catalog", "rb") as catalogue:
        for raw in catalogue:
            line = raw.decode("latin-1").rstrip("\r\n").ljust(197)
            if not line[75:90].strip() or not line[102:107].strip():
                continue
            hr = int(line[0:4])
            ra = (int(line[75:77]) + int(line[77:79]) / 60 + float(line[79:83]) / 3600) * 15
            dec = int(line[84:86]) + int(line[86:88]) / 60 + int(line[88:90]) / 3600
            if line[83] == "-":
                dec = -dec
            stars[hr] = (ra, dec, float(line[102:107]))
    return stars


CATALOGUE = read_catalogue()


def plane(ra, dec, centre_ra, centre_dec, field, width, height):
    """Unrounded pixel of a position: stereographic, north up, east left,
    `field` degrees across the width. None on the far hemisphere."""
    d_ra = math.radians(ra - centre_ra)
    dec, dec0 = math.radians(dec), math.radians(centre_dec)
    cos_c = math.sin(dec0) * math.sin(dec) + math.cos(dec0) * math.cos(dec) * math.cos(d_ra)
    if cos_c <= 0:
        return None
    k = 2 / (1 + cos_c)
    east = k * math.cos(dec) * math.sin(d_ra)
    north = k * (math.cos(dec0) * math.sin(dec) - math.sin(dec0) * math.cos(dec) * math.cos(d_ra))
    scale = (width / 2) / (2 * math.tan(math.radians(field) / 4))
    return width / 2 - east * scale, height / 2 - north * scale


def chart_pixel(ra, dec, view):
    """The pixel the chart pass gets: the plug-in hands the host whole arc
    minutes, truncated."""
    ra_arcmin = int(round(ra * 3600)) // 60
    dec_arcmin = int(abs(round(dec * 3600)) // 60) * (1 if dec >= 0 else -1)
    x, y = plane(ra_arcmin / 60, dec_arcmin / 60, *view)
    return math.floor(x), math.floor(y)


def read_png(data):
    """(width, height, rows of (r, g, b)) of an 8-bit RGB PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError("not a PNG file")
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour_type = header[:4]
    if (depth, colour_type) != (8, 2):
        raise AssertionError(f"expected 8-bit RGB, got depth {depth} colour type {colour_type}")
    raw = zlib.decompress(idat)
    stride = width * 3
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 3] if i >= 3 else 0
            up = previous[i]
            up_left = previous[i - 3] if i >= 3 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                line[i] = (line[i] + predictor) & 255
        rows.append([tuple(line[x * 3:x * 3 + 3]) for x in range(width)])
        previous = line
    return width, height, rows


class Star:
    """A "star:" line: index hr x y sizeCode diameter rrggbb left top right bottom."""

    def __init__(self, value):
        parts = value.decode("ascii").split()
        self.index, self.hr, self.x, self.y, self.size_code, self.diameter = map(int, parts[:6])
        self.colour = tuple(bytes.fromhex(parts[6]))
        self.rect = tuple(map(int, parts[7:11]))
        self.label = None  # (x, y, width, bytes)

    def centre(self):
        return self.x + self.diameter // 2, self.y + self.diameter // 2


class Chart:
    """What one chart or detail run printed and drew."""

    def __init__(self, run, png_bytes):
        self.run = run
        self.stars = {}
        by_index = {}
        for value in run.fields("star"):
            star = Star(value)
            self.stars[star.hr] = star
            by_index[star.index] = star
        for value in run.fields("star-label"):
            index, x, y, width, text = value.decode("ascii").split()
            by_index[int(index)].label = (int(x), int(y), int(width), bytes.fromhex(text))
        self.width, self.height, self.rows = read_png(png_bytes)

    def pixel(self, x, y):
        return self.rows[y][x]

    def drawn_over(self, star):
        """True when a star drawn later (a higher index) covers this one's
        disc centre with its symbol box or label box."""
        x, y = star.centre()
        for other in self.stars.values():
            if other.index > star.index:
                left, top, right, bottom = other.rect
                if left <= x < right and top <= y < bottom:
                    return True
        return False

    def disc_colour_mismatches(self, stars):
        """Stars whose disc centre in the picture is not their symbol's colour."""
        return [(star.hr, self.pixel(*star.centre()), star.colour) for star in stars
                if not self.drawn_over(star) and self.pixel(*star.centre()) != star.colour]


class ChartTestCase(harness.HostTestCase):

    def setUp(self):
        super().setUp()
        self.host.copy_data_files()
        self.host.copy_in(harness.shared_data() / "star-names" / "IAU-CSN.txt")

    def chart(self, *options, command=("chart",)):
        run = self.run_ok("--star-names", "IAU-CSN.txt", "--date", J2000, "--list-stars",
                          "--font-height", str(LABEL_FONT_HEIGHT), *options, "--out", "sky.png",
                          *command)
        return Chart(run, self.host.path("sky.png").read_bytes())


class OrionChartTest(ChartTestCase):

    # (options, the view they give: centre RA, centre Dec, field, width, height)
    VIEWS = [
        ((), (83.5, 0.0, 36.0, 800, 600)),
        (("--centre", "85", "-1", "--field", "30", "--size", "640x480"),
         (85.0, -1.0, 30.0, 640, 480)),
    ]

    def test_bright_stars_at_the_projected_pixels(self):
        for options, view in self.VIEWS:
            with self.subTest(options=options):
                chart = self.chart(*options)
                self.assertEqual((chart.width, chart.height), view[3:])
                for hr, name in ORION:
                    star = chart.stars.get(hr)
                    self.assertIsNotNone(star, f"{name} not shown\n{chart.run.describe()}")
                    ra, dec, _ = CATALOGUE[hr]
                    expected = chart_pixel(ra, dec, view)
                    self.assertEqual(star.diameter, 2 * star.size_code + 1)
                    for got, want in zip(star.centre(), expected):
                        self.assertLessEqual(abs(got - want), 1, f"{name}: {star.centre()} "
                                             f"against {expected}")

    def test_discs_drawn_in_their_colours(self):
        chart = self.chart("--star-colours", "on")
        self.assertEqual(chart.disc_colour_mismatches(chart.stars.values()), [])
        # Alnitak's companion (HR 1949) is drawn on top of it.
        self.assertTrue(chart.drawn_over(chart.stars[1948]))
        red, green, blue = chart.pixel(*chart.stars[2061].centre())
        self.assertTrue(red > 200 and green < 160 and blue < 80, f"Betelgeuse {red, green, blue}")
        red, green, blue = chart.pixel(*chart.stars[1713].centre())
        self.assertTrue(green > 200 and blue > 200, f"Rigel {red, green, blue}")

    def test_hit_rectangle_covers_symbol_and_label(self):
        label_height = LABEL_FONT_HEIGHT * 5 // 4
        chart = self.chart("--label-magnitude", "4.00")
        labelled = [star for star in chart.stars.values() if star.label]
        self.assertGreater(len(labelled), 10)
        for star in labelled:
            with self.subTest(hr=star.hr):
                label_x, label_y, label_width, _ = star.label
                # The pass measured the label (mode 0), the drawing drew it
                # (mode 1): the widths must agree for the box to hold it.
                self.assertEqual(star.rect, (star.x,
                                             star.y - max(0, label_height - star.diameter),
                                             star.x + star.diameter + label_width + 1,
                                             star.y + star.diameter))
                self.assertEqual((label_x, label_y), (star.x + star.diameter + 1, star.rect[1]))
                self.assertGreater(label_width, 0)
        unlabelled = [star for star in chart.stars.values() if not star.label]
        for star in unlabelled:
            self.assertEqual(star.rect, (star.x, star.y, star.x + star.diameter,
                                         star.y + star.diameter))

    def test_proper_names_switch_the_labels(self):
        named = self.chart("--names", "on").stars[2061]
        plain = self.chart("--names", "off").stars[2061]
        self.assertEqual(named.label[3], b"\x01\x05Betelgeuse\x06")
        self.assertEqual(plain.label[3], b"\x02a")  # alpha in the Symbol font
        self.assertGreater(named.label[2], 3 * plain.label[2])
        for star in (named, plain):
            self.assertEqual(star.rect[2], star.x + star.diameter + star.label[2] + 1)

    def test_greek_letters_use_the_symbol_font(self):
        chart = self.chart("--names", "off", "--label-magnitude", "4.00")
        self.assertEqual(chart.run.field("label-fonts").split(b" / ")[1], b"Symbol")
        self.assertEqual(chart.run.field("missing-glyphs"), b"0")
        # Greek letter with and without a superscript index: pi 3 Ori (Tabit).
        self.assertEqual(chart.stars[1543].label[3], b"\x02p\x033\x04")
        # A label in the Symbol font leaves ink beside its star.
        star = chart.stars[1790]  # gamma Ori
        x, y, width, text = star.label
        self.assertEqual(text, b"\x02g")
        ink = [chart.pixel(px, py) for px in range(x, x + width)
               for py in range(y, y + LABEL_FONT_HEIGHT)]
        self.assertTrue(any(min(p) > 150 for p in ink), "no label drawn beside Bellatrix")

    def test_default_colour_without_star_colours(self):
        # (options, whether every symbol is in the default colour)
        cases = [
            (("--star-colours", "on"), False),
            (("--star-colours", "on", "--one-bit-device"), True),
            (("--star-colours", "off"), True),
        ]
        default = (0xff, 0xcc, 0x00)
        for options, all_default in cases:
            with self.subTest(options=options):
                chart = self.chart("--default-colour", "ffcc00", *options)
                colours = {star.colour for star in chart.stars.values()}
                if all_default:
                    self.assertEqual(colours, {default})
                    self.assertEqual(chart.pixel(*chart.stars[2061].centre()), default)
                else:
                    self.assertGreater(len(colours), 3)

    def test_hidden_catalogue_shows_no_stars(self):
        chart = self.chart("--catalogue-hidden", "--object-rect", "10")
        self.assertEqual(chart.run.field("stars-shown"), b"0")
        self.assertEqual(chart.run.field("runs"), b"0")
        self.assertEqual(chart.run.field("symbols-drawn"), b"0")
        self.assertEqual(chart.stars, {})
        # GetObjectRect refuses and leaves the host's rectangle alone.
        self.assertEqual(chart.run.field("object-rect"), b"10 false -1 -1 -1 -1")
        self.assertTrue(chart.run.field("png").endswith(b"sky.png"))

    def test_object_rect_of_stars_not_shown(self):
        # Index 7 is Rigel, on the chart but fainter than a 0.10 limit; index
        # 1 is Sirius, below the picture; index 0 is no star.
        chart = self.chart("--limit-magnitude", "0.10", "--object-rect", "7",
                           "--object-rect", "1", "--object-rect", "0")
        ra, dec, _ = CATALOGUE[1713]
        x, y = (math.floor(v) for v in plane(ra, dec, 83.5, 0.0, 36.0, 800, 600))
        rects = chart.run.fields("object-rect")
        self.assertEqual(rects[1], b"1 false 0 0 0 0")
        self.assertEqual(rects[2], b"0 false -1 -1 -1 -1")
        index, result, *rect = rects[0].split()
        self.assertEqual((index, result), (b"7", b"false"))
        left, top, right, bottom = map(int, rect)
        self.assertEqual((right - left, bottom - top), (1, 1))
        self.assertLessEqual(abs(left - x), 1)
        self.assertLessEqual(abs(top - y), 1)

    def test_runs_cover_the_stars_drawn(self):
        chart = self.chart()
        runs = [tuple(map(int, value.split())) for value in chart.run.fields("run")]
        indices = [i for first, last in runs for i in range(first, last + 1)]
        self.assertEqual(sorted(star.index for star in chart.stars.values()), indices)
        self.assertEqual(int(chart.run.field("stars-shown")), len(indices))
        self.assertEqual(int(chart.run.field("symbols-drawn")), len(indices))
        # Runs are maximal: two never touch.
        for (_, last), (first, _) in zip(runs, runs[1:]):
            self.assertGreater(first, last + 1)


class DetailViewTest(ChartTestCase):

    def test_detail_view_shows_the_window_stars(self):
        ra_from, ra_to, dec_from, dec_to = 82.0, 86.5, -3.0, 1.0
        chart = self.chart(command=("detail", str(ra_from), str(ra_to), str(dec_from),
                                    str(dec_to)))
        margin = 1 / 3600  # positions in the table are whole arc seconds
        inside = {hr for hr, (ra, dec, mag) in CATALOGUE.items()
                  if mag <= 6.0 and ra_from + margin <= ra <= ra_to - margin
                  and dec_from + margin <= dec <= dec_to - margin}
        near_edge = {hr for hr, (ra, dec, mag) in CATALOGUE.items()
                     if mag <= 6.0 and ra_from - margin <= ra <= ra_to + margin
                     and dec_from - margin <= dec <= dec_to + margin} - inside
        shown = set(chart.stars)
        self.assertTrue({1852, 1903, 1948} <= shown)  # the belt
        self.assertEqual(shown - near_edge, inside)
        self.assertEqual(int(chart.run.field("objects-drawn")), len(shown))
        for star in chart.stars.values():
            x, y = star.centre()
            self.assertTrue(0 <= x < chart.width and 0 <= y < chart.height)
        self.assertEqual(chart.disc_colour_mismatches(chart.stars.values()), [])


class ChartFailureTest(ChartTestCase):

    def test_missing_data_files_fail_clearly(self):
        self.host.path("STARSA.DAT").unlink()
        run = self.run_host("--answer-message-boxes", "chart", display=True)
        self.assertEqual(run.returncode, 3, run.describe())
        self.assertIn(b"InitCatalog failed", run.stderr)
        self.assertFalse(self.host.path("chart.png").exists())

    def test_bad_chart_options_are_usage_errors(self):
        for options in (("--size", "800"), ("--date", "2000-02-30"), ("--names", "maybe"),
                        ("--region", "atlantis"), ("--centre", "400", "0")):
            with self.subTest(options=options):
                run = self.run_host(*options, "chart")
                self.assertEqual(run.returncode, 1, run.describe())


if __name__ == "__main__":
    harness.main()
