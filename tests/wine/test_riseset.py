"""Rising and setting through the real host: AdvancedInfo opens the host's
dialog with the plug-in's altitude and position callback, and the host's
times agree with an independent computation; GetAdvancedInfoStrings gives
the command's text."""

import datetime
import math
import struct
from fractions import Fraction

import harness
from harness import ENGLISH, RUSSIAN
from catalog_data import CatalogStar, star_count, star_index

SIRIUS, BETELGEUSE, CANOPUS, POLARIS = 2491, 2061, 2326, 424
MJD_EPOCH = datetime.date(1858, 11, 17)
MINUTE_HOURS = 1 / 60
SECOND_HOURS = 1 / 3600


def mjd(iso_date):
    return (datetime.date.fromisoformat(iso_date) - MJD_EPOCH).days


def epoch_years(iso_date):
    """Whole Julian years from J2000 (MJD 51544) to the chart date."""
    return round((mjd(iso_date) - 51544) / 365.25)


class Sky:
    """Altitude of a star over a day, worked out differently from the host:
    the IAU 1976 precession (J. H. Lieske's angles zeta, z, theta, as
    J. Meeus, Astronomical Algorithms, 21.4, gives them; the host uses the
    IAU 2006 model, 0.3" a century apart), sidereal time from the U.S. Naval
    Observatory's approximate formula GMST = 18.697374558 +
    24.06570982441908 D hours (D days from J2000.0, good to 0.1 s a century;
    aa.usno.navy.mil "Computing Greenwich Apparent Sidereal Time"), and the
    events found by bisection on the altitude itself rather than from the
    hour-angle formula. Mean place of date, no nutation or aberration, as
    the host."""

    def __init__(self, ra_deg, dec_deg, latitude, longitude_east):
        self.ra, self.dec = ra_deg, dec_deg
        self.lat, self.lon = latitude, longitude_east

    def place_of_date_deg(self, jd):
        t = (jd - 2451545.0) / 36525
        zeta = math.radians((2306.2181 * t + 0.30188 * t ** 2 + 0.017998 * t ** 3) / 3600)
        z = math.radians((2306.2181 * t + 1.09468 * t ** 2 + 0.018203 * t ** 3) / 3600)
        theta = math.radians((2004.3109 * t - 0.42665 * t ** 2 - 0.041833 * t ** 3) / 3600)
        ra, dec = math.radians(self.ra), math.radians(self.dec)
        a = math.cos(dec) * math.sin(ra + zeta)
        b = (math.cos(theta) * math.cos(dec) * math.cos(ra + zeta)
             - math.sin(theta) * math.sin(dec))
        c = (math.sin(theta) * math.cos(dec) * math.cos(ra + zeta)
             + math.cos(theta) * math.sin(dec))
        return math.degrees(math.atan2(a, b) + z), math.degrees(math.asin(c))

    def hour_angle_deg(self, jd):
        gmst_hours = 18.697374558 + 24.06570982441908 * (jd - 2451545.0)
        ra, _ = self.place_of_date_deg(jd)
        return ((gmst_hours * 15 + self.lon - ra + 180) % 360) - 180

    def altitude_deg(self, jd):
        _, dec_deg = self.place_of_date_deg(jd)
        lat, dec = math.radians(self.lat), math.radians(dec_deg)
        h = math.radians(self.hour_angle_deg(jd))
        return math.degrees(math.asin(math.sin(lat) * math.sin(dec)
                                      + math.cos(lat) * math.cos(dec) * math.cos(h)))

    def crossings(self, start_jd, function, level):
        """Hours after start_jd, within a day, where function - level changes
        sign: (hours, rising?) pairs."""
        found = []
        step = 1 / 1440
        previous = function(start_jd) - level
        for minute in range(1, 1441):
            jd = start_jd + minute * step
            value = function(jd) - level
            if previous < 0 <= value or previous >= 0 > value:
                low, high = jd - step, jd
                for _ in range(40):
                    middle = (low + high) / 2
                    if (function(middle) - level < 0) == (previous < 0):
                        low = middle
                    else:
                        high = middle
                found.append(((low - start_jd) * 24, previous < 0))
            previous = value
        return found

    def times(self, start_jd, altitude):
        events = self.crossings(start_jd, self.altitude_deg, altitude)
        rise = [hours for hours, up in events if up]
        set_ = [hours for hours, up in events if not up]
        # Transit: the hour angle passes 0 going up (not its jump at 180).
        transit = [hours for hours, up in self.crossings(start_jd, self.hour_angle_deg, 0)
                   if up and abs(self.hour_angle_deg(start_jd + hours / 24)) < 1]
        return rise, transit, set_


def clock_hours(text):
    hours, minutes = text.split(b":")
    return int(hours) + int(minutes) / 60


class RiseSetTest(harness.HostTestCase):

    def setUp(self):
        super().setUp()
        self.host.copy_data_files()

    def riseset(self, hr, *options):
        return self.run_ok(*options, "riseset", str(star_index(hr)))

    def test_dialog_gets_the_altitude_and_rise_set_value(self):
        run = self.riseset(SIRIUS, "--date", "2000-01-01")
        self.assertEqual(run.field("dialog-openings"), b"1")
        self.assertEqual(run.field("altitude-bits"), b"bfe2222222222222")
        self.assertEqual(run.field("altitude"), b"%.17g" % (-34 / 60))
        self.assertEqual(struct.pack(">d", -34 / 60).hex(), "bfe2222222222222")
        self.assertEqual(run.field("rise-set-value"), b"0")

    def test_position_at_the_chart_epoch(self):
        # (star, chart date): J2000 itself, then 24 years of proper motion
        # (Polaris moves fastest in RA).
        cases = [(SIRIUS, "2000-01-01"), (CANOPUS, "2000-06-30"),
                 (POLARIS, "2024-06-01"), (SIRIUS, "2024-06-01"), (SIRIUS, "1975-03-01")]
        for hr, date in cases:
            with self.subTest(hr=hr, date=date):
                star = CatalogStar(hr)
                years = epoch_years(date)
                run = self.riseset(hr, "--date", date)
                ra, dec = float(run.field("ra")), float(run.field("dec"))
                if years == 0:
                    # The J2000 place exactly, as the host's %.17g shows it.
                    self.assertEqual(run.field("ra"), b"%.17g" % (star.ra_arcsec / 3600))
                    self.assertEqual(run.field("dec"), b"%.17g" % (star.dec_arcsec / 3600))
                # The sum is formed in at least double precision (the x87 may
                # round once, from its wider registers): within one unit of the
                # last place of the exact value.
                exact_ra = Fraction(star.ra_arcsec, 3600) + Fraction(star.pm_ra_mas * years,
                                                                     3600000)
                exact_dec = Fraction(star.dec_arcsec, 3600) + Fraction(star.pm_dec_mas * years,
                                                                       3600000)
                self.assertLessEqual(abs(Fraction(ra) - exact_ra), Fraction(math.ulp(ra)))
                self.assertLessEqual(abs(Fraction(dec) - exact_dec), Fraction(math.ulp(dec)))
                if years:
                    self.assertNotEqual(ra, star.ra_arcsec / 3600)  # the motion shows

    def test_times_agree_with_an_independent_computation(self):
        # (star, latitude, east longitude, date, UTC offset): Greenwich; Moscow
        # in its own zone; Sydney, south of the equator; then dates far from
        # J2000, where precession moves the times by minutes.
        cases = [
            (SIRIUS, 51.4769, 0.0, "2000-02-15", 0),
            (BETELGEUSE, 55.7558, 37.6173, "2000-03-01", 3),
            (CANOPUS, -33.8688, 151.2093, "2000-01-20", 10),
            (BETELGEUSE, 51.4769, 0.0, "2026-12-22", 0),
            (SIRIUS, -33.8688, 151.2093, "2100-06-01", 10),
            (CANOPUS, -0.1807, -78.4678, "1900-03-15", -5),
        ]
        for hr, latitude, longitude, date, offset in cases:
            with self.subTest(hr=hr, date=date):
                run = self.riseset(hr, "--date", date, "--latitude", str(latitude),
                                   "--longitude", str(longitude), "--utc-offset", str(offset))
                self.assertEqual(run.field("rise-set"), b"rises and sets")
                # The place the plug-in handed over: J2000, moved by proper motion.
                sky = Sky(float(run.field("ra")), float(run.field("dec")), latitude, longitude)
                local_midnight_jd = mjd(date) + 2400000.5 - offset / 24
                rise, transit, set_ = sky.times(local_midnight_jd, -34 / 60)
                for label, expected in (("rise", rise), ("transit", transit), ("set", set_)):
                    self.assertEqual(len(expected), 1, (label, expected))
                    hours = float(run.field(label + "-hours"))
                    self.assertAlmostEqual(hours, expected[0], delta=5 * SECOND_HOURS,
                                           msg=label)
                    # Shown to the minute, rounded.
                    shown = clock_hours(run.field(label))
                    self.assertAlmostEqual(shown, expected[0],
                                           delta=MINUTE_HOURS / 2 + 5 * SECOND_HOURS, msg=label)

    def test_times_match_the_almanac(self):
        # Almanac times, UT for Greenwich and Moscow time (UT+3) for Moscow,
        # at -34' altitude: Sirius culminates at Greenwich near local midnight
        # on 1 January and about four minutes earlier each day after, so near
        # 21:04 on 15 February; the figures were taken from the altitude
        # search above and are kept here as plain numbers. Betelgeuse in 2026
        # from the IAU's SOFA routines (ERFA's eraAtco13, with aberration and
        # nutation, -34' for the refraction): 17:10:13.9, 23:50:28.7 and
        # 06:34:39.4; the host's mean place of date is 1 to 2 s earlier.
        almanac = [
            (SIRIUS, "51.4769", "0", "2000-02-15", "0",
             {"rise": "16:30", "transit": "21:04", "set": "01:43"}, {}),
            (BETELGEUSE, "55.7558", "37.6173", "2000-03-01", "3",
             {"rise": "12:58", "transit": "19:46", "set": "02:37"}, {}),
            (BETELGEUSE, "51.4769", "0", "2026-12-22", "0",
             {"rise": "17:10", "transit": "23:50", "set": "06:35"},
             {"rise": 17 + 10 / 60 + 13.9 / 3600, "transit": 23 + 50 / 60 + 28.7 / 3600,
              "set": 6 + 34 / 60 + 39.4 / 3600}),
        ]
        for hr, latitude, longitude, date, offset, times, seconds in almanac:
            with self.subTest(hr=hr, date=date):
                run = self.riseset(hr, "--date", date, "--latitude", latitude,
                                   "--longitude", longitude, "--utc-offset", offset)
                for label, text in times.items():
                    self.assertEqual(run.field(label), text.encode(), label)
                for label, hours in seconds.items():
                    self.assertAlmostEqual(float(run.field(label + "-hours")), hours,
                                           delta=5 * SECOND_HOURS, msg=label)

    def test_circumpolar_and_never_rising(self):
        cases = [(POLARIS, "51.4769", b"always above"), (CANOPUS, "51.4769", b"never rises"),
                 (CANOPUS, "-40", b"always above"), (SIRIUS, "80", b"never rises")]
        for hr, latitude, kind in cases:
            with self.subTest(hr=hr, latitude=latitude):
                run = self.riseset(hr, "--date", "2000-01-01", "--latitude", latitude)
                self.assertEqual(run.field("rise-set"), kind)
                self.assertEqual(run.fields("rise"), [])
                self.assertEqual(len(run.fields("transit")), 1)

    def test_refused_index_or_hidden_catalogue_opens_no_dialog(self):
        cases = [((), "0"), ((), str(star_count() + 1)), (("--catalogue-hidden",), "1")]
        for options, index in cases:
            with self.subTest(options=options, index=index):
                run = self.run_ok(*options, "riseset", index)
                self.assertEqual(run.field("init"), b"1")
                self.assertEqual(run.field("dialog-openings"), b"0")
                self.assertEqual(run.fields("rise-set-dialog"), [])


class AdvancedTextTest(harness.HostTestCase):

    def test_text_written_only_when_it_fits_with_its_zero(self):
        english = b"Rising/Setting"
        russian = "Восход/Заход".encode("cp1251")
        # (options, locale, size, result, text)
        cases = [
            ((), ENGLISH, 14, b"0", None),
            ((), ENGLISH, 15, b"1", english),
            ((), ENGLISH, 0, b"0", None),
            (("--version-text", "5.10R"), RUSSIAN, 12, b"0", None),
            (("--version-text", "5.10R"), RUSSIAN, 13, b"1", russian),
        ]
        for options, locale, size, result, text in cases:
            with self.subTest(size=size, locale=locale):
                run = self.run_ok(*options, "advanced-text", str(size), locale=locale)
                self.assertEqual(run.field("result"), result)
                written = b"" if text is None else text + b"\0"
                untouched = b"\xcc" * (size + 4 - len(written))
                self.assertEqual(run.hex_field("buffer"), written + untouched)
                if text is not None:
                    self.assertEqual(run.field("text"), text)


if __name__ == "__main__":
    harness.main()
