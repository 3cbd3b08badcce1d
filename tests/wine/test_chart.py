"""The host's sky chart with the real plug-in and the real catalogue: the
plug-in projects through the host's stereographic projection, draws discs and
labels with the host's GDI services, and the host writes the PNG.

The expected pixels come from the public catalogue's J2000 positions and the
same projection formula as the host's, computed here; the chart date is
J2000 itself, so proper motion plays no part.

The host draws the labels after every symbol, each on a dark rim and at a
place of its own choosing, and over the stars a legend, grid labels, an N/E
marker and a caption; with --list-stars it prints where it put them."""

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
    COLOUR_INDEX.clear()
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
            if line[109:114].strip():
                COLOUR_INDEX[hr] = float(line[109:114])
    return stars


COLOUR_INDEX = {}  # HR number -> B-V, where the catalogue gives one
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
        self.label = None  # (x, y, width, bytes) as the plug-in asked
        self.placed = None  # (left, top, right, bottom) of the label as the host drew it
        self.left_out = False  # asked for, but no place was clear of the chart's panels

    def centre(self):
        return self.x + self.diameter // 2, self.y + self.diameter // 2

    def symbol_box(self):
        return self.x, self.y, self.x + self.diameter, self.y + self.diameter

    def label_box(self):
        """The drawn label's box, its one-pixel rim included."""
        left, top, right, bottom = self.placed
        return left - 1, top - 1, right + 1, bottom + 1


def inside(point, box):
    x, y = point
    left, top, right, bottom = box
    return left <= x < right and top <= y < bottom


def overlap(a, b):
    return min(a[2], b[2]) > max(a[0], b[0]) and min(a[3], b[3]) > max(a[1], b[1])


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
        labels = {}
        for value in run.fields("star-label-bytes"):
            index, *text = value.decode("ascii").split()
            labels[int(index)] = bytes.fromhex(text[0] if text else "")  # an empty label
        for value in run.fields("star-label"):
            # The label itself, readable, is the rest of the line.
            index, x, y, width, _ = value.decode("utf-8").split(" ", 4)
            by_index[int(index)].label = (int(x), int(y), int(width), labels[int(index)])
        for value in run.fields("label-placed"):
            index, *box = map(int, value.split())
            by_index[index].placed = tuple(box)
        for value in run.fields("label-left-out"):
            by_index[int(value)].left_out = True
        self.panels = [tuple(map(int, value.split())) for value in run.fields("panel")]
        self.width, self.height, self.rows = read_png(png_bytes)

    def labelled(self):
        return [star for star in self.stars.values() if star.placed]

    def pixel(self, x, y):
        return self.rows[y][x]

    def drawn_over(self, star):
        """True when something drawn after this star's disc covers its
        centre: a later star's symbol, any label, or a panel of the chart."""
        centre = star.centre()
        return (any(other.index > star.index and inside(centre, other.symbol_box())
                    for other in self.stars.values())
                or any(inside(centre, other.label_box()) for other in self.labelled())
                or any(inside(centre, panel) for panel in self.panels))

    def disc_colour_mismatches(self, stars):
        """Stars whose disc centre in the picture is not their symbol's colour."""
        return [(star.hr, self.pixel(*star.centre()), star.colour) for star in stars
                if not self.drawn_over(star) and self.pixel(*star.centre()) != star.colour]


class ChartTestCase(harness.HostTestCase):

    def setUp(self):
        super().setUp()
        self.host.copy_data_files()
        self.host.copy_in(harness.shared_data() / "star-names" / "IAU-CSN.txt")

    def chart(self, *options, command=("chart",), locale=harness.ENGLISH):
        run = self.run_ok("--star-names", "IAU-CSN.txt", "--date", J2000, "--list-stars",
                          "--font-height", str(LABEL_FONT_HEIGHT), *options, "--out", "sky.png",
                          *command, locale=locale)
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
        # A label in the Symbol font leaves ink where the host put it.
        star = chart.stars[1790]  # gamma Ori
        _, _, width, text = star.label
        x, y = star.placed[:2]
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


INK = (0xff, 0xcc, 0x00)  # a label colour that no star class has


def is_ink(pixel):
    """A pixel that a glyph covers wholly."""
    return pixel == INK


def on_the_halo(pixel):
    """A blend of the label's ink with the black rim, and nothing else: no
    blue (ink and rim have none) and green to red as in the ink."""
    red, green, blue = pixel
    return blue <= 8 and abs(green - red * INK[1] / INK[0]) <= 12


class LabelDrawingTest(ChartTestCase):

    def halo_faults(self, chart):
        """Pixels next to a label's full ink that are not ink on the rim
        (the chart's panels, drawn over everything, aside)."""
        # Stars without a B-V are drawn in the labels' colour too.
        same_colour = [star.symbol_box() for star in chart.stars.values() if star.colour == INK]
        faults = []
        for star in chart.labelled():
            left, top, right, bottom = star.placed
            for y in range(max(top, 1), min(bottom, chart.height - 1)):
                for x in range(max(left, 1), min(right, chart.width - 1)):
                    if not is_ink(chart.pixel(x, y)) or any(inside((x, y), box)
                                                             for box in same_colour):
                        continue
                    for dy in (-1, 0, 1):
                        for dx in (-1, 0, 1):
                            near = chart.pixel(x + dx, y + dy)
                            if any(inside((x + dx, y + dy), panel) for panel in chart.panels):
                                continue
                            if not on_the_halo(near):
                                faults.append((star.hr, x + dx, y + dy, near))
        return faults

    def test_labels_over_every_symbol_on_a_dark_rim(self):
        # Orion small and crowded: the labels cannot all miss the discs.
        chart = self.chart("--field", "50", "--size", "500x400", "--label-magnitude", "5.50",
                           "--default-colour", "ffcc00", "--star-colours", "on")
        labelled = chart.labelled()
        self.assertGreater(len(labelled), 10)
        covered = [(star.hr, other.hr) for star in labelled for other in chart.stars.values()
                   if other.index > star.index and overlap(star.label_box(), other.symbol_box())]
        self.assertTrue(covered, "no label crosses a fainter star's disc: the test proves nothing")
        ink = sum(is_ink(chart.pixel(x, y)) for star in labelled
                  for y in range(star.placed[1], star.placed[3])
                  for x in range(star.placed[0], star.placed[2]))
        self.assertGreater(ink, 5 * len(labelled))
        self.assertEqual(self.halo_faults(chart)[:10], [])

    def test_labels_stay_inside_the_picture(self):
        # Alzirr (HR 2484) sits at the top edge of the Orion chart: the
        # plug-in asks for its label above the picture.
        cases = [
            ((), 2484),
            (("--centre", "98.5", "7.4", "--field", "20"), 2061),  # Betelgeuse at the right edge
        ]
        for options, hr in cases:
            with self.subTest(options=options):
                chart = self.chart("--default-colour", "ffcc00", "--label-magnitude", "4.00",
                                   *options)
                for star in chart.labelled():
                    left, top, right, bottom = star.label_box()
                    self.assertTrue(0 <= left and 0 <= top and right <= chart.width
                                    and bottom <= chart.height, f"HR {star.hr}: {star.placed}")
                star = chart.stars[hr]
                asked_x, asked_y, width, _ = star.label
                self.assertTrue(asked_y < 0 or asked_x + width > chart.width,
                                f"the plug-in asked for HR {hr}'s label inside: {star.label}")
                left, top, right, bottom = star.placed
                self.assertTrue(any(is_ink(chart.pixel(x, y)) for y in range(top, bottom)
                                    for x in range(left, right)), f"no ink in HR {hr}'s label")

    # Charts crowded with labels, near the legend, caption, grid labels and
    # N/E marker (Meissa beside "5h30m" at 23 degrees).
    CROWDED = [
        (),
        ("--label-magnitude", "7"),
        ("--field", "23", "--label-magnitude", "7"),
        ("--centre", "84", "9", "--field", "23", "--label-magnitude", "5"),
        ("--region", "crux"),
        ("--region", "scorpius", "--label-magnitude", "6"),
        ("--region", "ursa-major", "--label-magnitude", "7"),
    ]
    CLEARANCE = 2  # free pixels between a label's rim and a panel
    # The full ink of caption, legend texts and N/E marker, and of grid labels.
    PANEL_INKS = ((170, 180, 210), (120, 134, 190))

    def test_labels_keep_clear_of_the_charts_panels(self):
        moved = 0
        for options in self.CROWDED:
            with self.subTest(options=options):
                chart = self.chart(*options)
                self.assertGreaterEqual(len(chart.panels), 4)  # legend, caption, marker, grid
                # The panels the labels keep clear of hold all that they draw.
                stray = [(x, y) for y in range(chart.height) for x in range(chart.width)
                         if chart.pixel(x, y) in self.PANEL_INKS
                         and not any(inside((x, y), panel) for panel in chart.panels)]
                self.assertEqual(stray[:10], [])
                for star in chart.labelled():
                    near = tuple(edge + grow for edge, grow in
                                 zip(star.label_box(), (-self.CLEARANCE, -self.CLEARANCE,
                                                        self.CLEARANCE, self.CLEARANCE)))
                    for panel in chart.panels:
                        self.assertFalse(overlap(near, panel),
                                         f"HR {star.hr}'s label {star.placed} on {panel}")
                    x, y, width, _ = star.label
                    height = star.placed[3] - star.placed[1]
                    asked = (x - 1, y - 1, x + width + 1, y + height + 1)
                    moved += any(overlap(asked, panel) for panel in chart.panels)
                # A label is left out only where its star lies under a panel
                # or hard by one.
                for star in chart.stars.values():
                    if star.left_out:
                        reach = star.label[2] + 20
                        box = star.symbol_box()
                        near = (box[0] - reach, box[1] - reach, box[2] + reach, box[3] + reach)
                        self.assertTrue(any(overlap(near, panel) for panel in chart.panels),
                                        f"HR {star.hr} left out far from any panel")
        self.assertGreaterEqual(moved, 3, "no asked place met a panel: the test proves nothing")

    def test_close_pairs_keep_their_labels_apart(self):
        # (options, the brighter star, the fainter one)
        cases = [
            (("--region", "scorpius"), 6527, 6508),  # Shaula, Lesath
            (("--centre", "215", "-60", "--field", "30"), 5459, 5460),  # Rigil Kentaurus, Toliman
        ]
        for options, bright, faint in cases:
            with self.subTest(options=options):
                chart = self.chart(*options)
                a, b = chart.stars[bright], chart.stars[faint]
                self.assertTrue(a.placed and b.placed)
                self.assertFalse(overlap(a.label_box(), b.label_box()), (a.placed, b.placed))
                self.assertFalse(overlap(a.label_box(), b.symbol_box()))
                self.assertFalse(overlap(b.label_box(), a.symbol_box()))

    def test_the_pointers_labelled_on_either_side(self):
        # Rigil Kentaurus and Toliman on one pixel in the crux region: one
        # label left of the pair, the other right of it.
        chart = self.chart("--region", "crux")
        a, b = chart.stars[5459], chart.stars[5460]
        left = min(a.x, b.x)
        right = max(a.x + a.diameter, b.x + b.diameter)
        sides = sorted(("left" if star.placed[2] <= left else
                        "right" if star.placed[0] >= right else "over")
                       for star in (a, b))
        self.assertEqual(sides, ["left", "right"], (a.placed, b.placed, left, right))


class LabelDepthTest(ChartTestCase):

    def test_labels_deepen_as_the_field_narrows(self):
        # (options, the faintest star labelled): 3.50 at a 36-degree field,
        # 0.75 magnitudes fainter for each halving of the field, never
        # fainter than the stars drawn.
        cases = [
            ((), 3.50),
            (("--centre", "56.8", "24.1", "--field", "5", "--limit-magnitude", "6.5"), 5.64),
            (("--field", "72", "--size", "800x400"), 2.75),
            (("--field", "9", "--label-magnitude", "4"), 5.50),
            (("--field", "9", "--label-magnitude", "5.5"), 6.00),
        ]
        for options, deepest in cases:
            with self.subTest(options=options):
                chart = self.chart(*options)
                caption = chart.run.field("caption").decode("utf-8")
                self.assertIn(f"labels to mag {deepest:.2f}", caption)
                wrong = [(star.hr, CATALOGUE[star.hr][2]) for star in chart.stars.values()
                         if (star.label is not None) != (CATALOGUE[star.hr][2] <= deepest)]
                self.assertEqual(wrong, [])
        # The Pleiades at 5 degrees: Alcyone, Atlas, Electra, Maia, Merope,
        # Taygeta, Pleione, Celaeno labelled.
        chart = self.chart(*cases[1][0])
        self.assertTrue({1165, 1178, 1142, 1149, 1156, 1145, 1180, 1140}
                        <= {star.hr for star in chart.labelled()})


def parse_range(text):
    """B-V bounds (low inclusive, high exclusive) of a legend text."""
    text = text.replace("\u2212", "-")
    if text.startswith("< "):
        return -99.0, float(text[2:])
    if text.startswith("\u2265 "):
        return float(text[2:]), 99.0
    low, high = text.split("\u2013")
    return float(low), float(high) + 0.01


class LegendTest(ChartTestCase):

    def legend(self, chart):
        sizes = [tuple(map(int, value.split())) for value in chart.run.fields("legend-size")]
        colours = []
        for value in chart.run.fields("legend-colour"):
            colour, x, y, text = value.decode("utf-8").split(" ", 3)
            colours.append((tuple(bytes.fromhex(colour)), int(x), int(y), text))
        return sizes, colours

    def test_colour_samples_are_the_plug_ins_colour_classes(self):
        chart = self.chart("--star-colours", "on", "--limit-magnitude", "6.50")
        _, colours = self.legend(chart)
        self.assertEqual(len(colours), 5)
        # Each sample is drawn in its colour...
        for colour, x, y, text in colours:
            self.assertEqual(chart.pixel(x, y), colour, text)
        # ...and is the colour the plug-in gave every star whose catalogue
        # B-V falls in the sample's range.
        checked = 0
        for star in chart.stars.values():
            if star.hr not in COLOUR_INDEX:
                continue
            bv = COLOUR_INDEX[star.hr]
            matching = [colour for colour, _, _, text in colours
                        if parse_range(text)[0] <= bv < parse_range(text)[1]]
            self.assertEqual(matching, [star.colour], f"HR {star.hr}, B-V {bv}")
            checked += 1
        self.assertGreater(checked, 150)

    def test_legend_in_the_corner_hiding_the_least(self):
        # Each star the legend meets counts with its disc's area.
        for options in (("--region", "scorpius"), ("--region", "crux"), ()):
            with self.subTest(options=options):
                chart = self.chart(*options)
                left, top, right, bottom = map(int, chart.run.field("legend").split())
                width, height = right - left, bottom - top

                def hidden(box):
                    return sum(star.diameter ** 2 for star in chart.stars.values()
                               if overlap(box, star.symbol_box()))
                corners = [(x, y) for x in (3, chart.width - 3 - width)
                           for y in (3, chart.height - 3 - height)]
                self.assertIn((left, top), corners)
                least = min(hidden((x, y, x + width, y + height)) for x, y in corners)
                self.assertEqual(hidden((left, top, right, bottom)), least)

    def test_no_colour_samples_for_stars_in_one_colour(self):
        chart = self.chart("--star-colours", "off")
        self.assertEqual(self.legend(chart)[1], [])
        self.assertTrue(chart.run.fields("legend-size"))

    def test_size_samples_are_the_plug_ins_sizes(self):
        for limit in ("6.00", "4.50"):
            with self.subTest(limit=limit):
                chart = self.chart("--limit-magnitude", limit)
                sizes, _ = self.legend(chart)
                magnitudes = [magnitude for magnitude, *_ in sizes]
                self.assertEqual(magnitudes, list(range(-100, int(float(limit)) * 100 + 1, 100)))
                by_magnitude = {magnitude: code for magnitude, code, *_ in sizes}
                # A star between two whole magnitudes has a size between theirs.
                for star in chart.stars.values():
                    magnitude = CATALOGUE[star.hr][2]
                    low = math.floor(magnitude) * 100
                    if low in by_magnitude and low + 100 in by_magnitude:
                        self.assertTrue(by_magnitude[low + 100] <= star.size_code
                                        <= by_magnitude[low], (star.hr, magnitude))
                # The sample in the picture is a disc 2k + 1 pixels across.
                left, top, _, _ = map(int, chart.run.field("legend").split())
                background = chart.pixel(left + 2, top + 2)
                for _, code, x, y in sizes:
                    across = sum(chart.pixel(px, y) != background
                                 for px in range(x - code - 2, x + code + 3))
                    self.assertEqual(across, 2 * code + 1, (code, x, y))


class GridAndCaptionTest(ChartTestCase):

    def test_caption_names_centre_field_date_limit_and_frame(self):
        chart = self.chart("--region", "orion", "--limit-magnitude", "5.50")
        caption = chart.run.field("caption").decode("utf-8")
        scale = (800 / 2) / (2 * math.tan(math.radians(36) / 4))
        height = math.degrees(4 * math.atan((600 / 2) / scale / 2))
        for part in ("Orion", "centre 5h34.0m +0\u00b000'", f"field 36.0\u00b0 \u00d7 {height:.1f}\u00b0",
                     J2000, "stars to mag 5.50", "J2000"):
            self.assertIn(part, caption)

    def test_grid_labels_where_their_lines_meet_the_edge(self):
        view = (83.5, 0.0, 36.0, 800, 600)
        chart = self.chart()
        labels = {}
        for value in chart.run.fields("grid-label"):
            left, top, right, bottom, text = value.decode("utf-8").split(" ", 4)
            labels[text] = (int(left), int(top), int(right), int(bottom))
        self.assertTrue({"+10\u00b0", "0\u00b0", "\u221210\u00b0", "5h", "6h"} <= set(labels),
                        labels)
        # A declination's label sits on its line at the left edge.
        for text, dec in (("+10\u00b0", 10), ("0\u00b0", 0), ("\u221210\u00b0", -10)):
            ys = [plane(ra / 10, dec, *view) for ra in range(600, 1100)]
            crossing = min(ys, key=lambda point: abs(point[0]))[1]
            self.assertLessEqual(abs(labels[text][3] - crossing), 2, text)
            self.assertLess(labels[text][0], 6)
        # A right ascension's label starts just right of its line at the top.
        for text, ra in (("5h", 75), ("6h", 90)):
            xs = [plane(ra, dec / 10, *view) for dec in range(0, 300)]
            crossing = min(xs, key=lambda point: abs(point[1]))[0]
            self.assertLessEqual(abs(labels[text][0] - 3 - crossing), 2, text)
            self.assertLess(labels[text][1], 4)


class LanguageTest(ChartTestCase):
    """The host's own texts on the chart follow its language, as every text
    it draws does, and the chart's font has a glyph for each character."""

    # (locale, options, caption, legend headings, compass, a grid label of
    # right ascension, the first colour range)
    LANGUAGES = [
        (harness.ENGLISH, (),
         "Orion · centre 5h34.0m +0°00' · field 36.0° × {height}° · 2000-01-01 · "
         "stars to mag 5.50 · labels to mag 3.50 · J2000",
         ["Magnitude", "B\u2212V colour"], "N E", "5h", "< 0.00"),
        (harness.RUSSIAN, ("--version-text", "5.10R"),
         "Орион · центр 5ч34,0м +0°00' · поле 36,0° × {height}° · 2000-01-01 · "
         "звёзды до 5,50 зв. вел. · подписи до 3,50 зв. вел. · J2000",
         ["Звёздная величина", "Показатель цвета B\u2212V"], "С В", "5ч", "< 0,00"),
    ]

    def test_chart_texts_in_the_hosts_language(self):
        scale = (800 / 2) / (2 * math.tan(math.radians(36) / 4))
        height = math.degrees(4 * math.atan((600 / 2) / scale / 2))
        for locale, options, caption, headings, compass, ra_label, first_range in self.LANGUAGES:
            with self.subTest(locale=locale):
                chart = self.chart(*options, "--region", "orion", "--limit-magnitude", "5.50",
                                   "--star-colours", "on", locale=locale)
                run = chart.run
                decimal = "," if locale == harness.RUSSIAN else "."
                self.assertEqual(run.field("caption").decode("utf-8"),
                                 caption.format(height=f"{height:.1f}".replace(".", decimal)))
                self.assertEqual([text.decode("utf-8") for text in run.fields("legend-title")],
                                 headings)
                self.assertEqual(run.field("compass").decode("utf-8"), compass)
                grid = [text.decode("utf-8") for text in run.fields("grid-text")]
                self.assertIn(ra_label, grid)
                colours = [value.decode("utf-8").split(" ", 3)[3]
                           for value in run.fields("legend-colour")]
                self.assertEqual(colours[0], first_range)
                self.assertEqual(run.field("overlay-missing-glyphs"), b"0")
                self.assertEqual(run.field("missing-glyphs"), b"0")


BOUNDARY_COLOUR = (120, 96, 60)


class BoundaryTest(ChartTestCase):
    """The IAU boundaries: drawn from constbnd.dat beside the host, or from
    the file given; the geometry itself is checked by the native suite."""

    def boundary_pixels(self, chart):
        return sum(chart.rows[y][x] == BOUNDARY_COLOUR
                   for y in range(chart.height) for x in range(chart.width))

    def test_drawn_from_the_file_beside_the_host(self):
        self.assertEqual(self.chart().run.field("boundaries"), b"none")
        self.host.copy_in(harness.shared_data() / "constellations" / "constbnd.dat")
        chart = self.chart()
        self.assertTrue(chart.run.field("boundaries").endswith(b"constbnd.dat"))
        self.assertGreater(self.boundary_pixels(chart), 500)
        # The stars are drawn over them.
        self.assertEqual(chart.disc_colour_mismatches(chart.stars.values()), [])
        off = self.chart("--boundaries", "off")
        self.assertEqual(off.run.field("boundaries"), b"none")
        self.assertEqual(self.boundary_pixels(off), 0)

    def test_a_file_that_cannot_be_used_is_an_error(self):
        self.host.write("broken.dat", b"5.0 +10.0 Ori\n5.5 +10.0 Ori Tau\nfive +11 Ori Tau\n")
        for path, message in (("missing.dat", b"missing.dat"), ("broken.dat", b"line 3")):
            with self.subTest(path=path):
                run = self.run_host("--boundaries", path, "--out", "sky.png", "chart")
                self.assertNotEqual(run.returncode, 0, run.describe())
                self.assertIn(message, run.stderr)
                self.assertFalse(self.host.path("sky.png").exists())


class ChartFailureTest(ChartTestCase):

    def test_missing_data_files_fail_clearly(self):
        self.host.path("STARSA.DAT").unlink()
        run = self.run_host("--answer-message-boxes", "chart", display=True)
        self.assertEqual(run.returncode, 1, run.describe())
        self.assertIn(b"InitCatalog failed", run.stderr)
        self.assertFalse(self.host.path("chart.png").exists())

    def test_bad_chart_options_are_usage_errors(self):
        for options in (("--size", "800"), ("--date", "2000-02-30"), ("--names", "maybe"),
                        ("--region", "atlantis"), ("--centre", "400", "0"), ("--field", "121"),
                        ("--field", "0"), ("--field", "100", "--size", "600x800")):
            with self.subTest(options=options):
                run = self.run_host(*options, "chart")
                self.assertEqual(run.returncode, 2, run.describe())
                self.assertNotEqual(run.stderr, b"")
        # A detail window wider than the chart shows well.
        run = self.run_host("detail", "0", "200", "-10", "10")
        self.assertEqual(run.returncode, 2, run.describe())
        self.assertIn(b"120", run.stderr)


if __name__ == "__main__":
    harness.main()
