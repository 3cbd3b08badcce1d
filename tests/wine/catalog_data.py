"""What the Wine tests expect of a star, worked out from the public catalogue
(BSC5P_SHARED_DATA/bsc5/catalog) and from the data files' own layout, apart
from the plug-in.

Positions go through the same steps as the data: the catalogue's text, the
six-byte real of STARSA.DAT, the whole arc seconds of the star table.
"""

import math
import struct

import harness

STARS_A_RECORD_SIZE = 34
STARS_A_HR_OFFSET = 10  # after the label's length byte and its 9 characters

_lines = None


def catalog_lines():
    """HR number -> the catalogue's 197-column line, blanks restored."""
    global _lines
    if _lines is None:
        _lines = {}
        path = harness.shared_data() / "bsc5" / "catalog"
        for raw in path.read_bytes().decode("latin-1").splitlines():
            line = raw.ljust(197)
            _lines[int(line[0:4])] = line
    return _lines


def column(line, first, last):
    """Bytes first..last of a line, counted from 1 as the catalogue's byte table does."""
    return line[first - 1:last]


def star_index(hr):
    """The star's index (from 1, STARSA.DAT order) in the real data files."""
    data = (harness.data_dir() / "STARSA.DAT").read_bytes()
    for number in range(len(data) // STARS_A_RECORD_SIZE):
        offset = number * STARS_A_RECORD_SIZE + STARS_A_HR_OFFSET
        if struct.unpack_from("<h", data, offset)[0] == hr:
            return number + 1
    raise AssertionError(f"HR {hr} is not in STARSA.DAT")


def star_count():
    return (harness.data_dir() / "STARSA.DAT").stat().st_size // STARS_A_RECORD_SIZE


def real48(value):
    """A double rounded as a six-byte real stores it: 40 significant bits,
    a remainder of one half rounding up."""
    if value == 0:
        return 0.0
    mantissa, exponent = math.frexp(abs(value))  # 0.5 <= mantissa < 1
    rounded = math.floor(mantissa * 2 ** 40 + 0.5) / 2 ** 40
    return math.copysign(math.ldexp(rounded, exponent), value)


class CatalogStar:
    """One catalogue line, decoded the way the data tool reads it."""

    def __init__(self, hr):
        self.hr = hr
        line = self.line = catalog_lines()[hr]
        self.ra_hours = int(column(line, 76, 77))
        self.ra_minutes = int(column(line, 78, 79))
        self.ra_seconds_text = column(line, 80, 83).strip()  # "08.9"
        self.dec_sign = column(line, 84, 84)
        self.dec_degrees = int(column(line, 85, 86))
        self.dec_minutes = int(column(line, 87, 88))
        self.dec_seconds = int(column(line, 89, 90))
        tenths = (self.ra_hours * 36000 + self.ra_minutes * 600
                  + round(float(self.ra_seconds_text) * 10))
        dec_arcsec = self.dec_degrees * 3600 + self.dec_minutes * 60 + self.dec_seconds
        self.ra_degrees = tenths / 2400  # 2400 tenths of a time second make a degree
        self.dec_degrees_value = (-dec_arcsec if self.dec_sign == "-" else dec_arcsec) / 3600
        pm_ra_text = column(line, 149, 154).strip()
        self.pm_ra_great_circle_mas = round(float(pm_ra_text) * 1000) if pm_ra_text else 0
        pm_dec_text = column(line, 155, 160).strip()
        self.pm_dec_mas = round(float(pm_dec_text) * 1000) if pm_dec_text else 0

    # The full form's position: the six-byte reals of STARSA.DAT.
    @property
    def ra_full(self):
        return real48(self.ra_degrees)

    @property
    def dec_full(self):
        return real48(self.dec_degrees_value)

    # The star table's whole arc seconds (Python's round() halves to even,
    # as the load does).
    @property
    def ra_arcsec(self):
        arcsec = round(self.ra_full * 3600)
        return arcsec - 1296000 if arcsec > 1296000 else arcsec

    @property
    def dec_arcsec(self):
        return round(self.dec_full * 3600)

    @property
    def pm_ra_mas(self):
        """The rate of the coordinate itself, as the data tool stores it."""
        if self.pm_ra_great_circle_mas == 0:
            return 0
        rate = self.pm_ra_great_circle_mas / math.cos(math.radians(self.dec_degrees_value))
        return int(math.copysign(math.floor(abs(rate) + 0.5), rate))  # halves away from zero
