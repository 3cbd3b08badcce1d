#!/usr/bin/env python3
"""Writes the seed corpora of RecordReaderFuzz, DesignationSearchFuzz,
DescriptionFuzz and Real48Fuzz into corpus/<target>/. Each seed follows the
input layout described at the top of its target; run again after changing a
layout. Usage: make_seed_corpus.py [corpus folder]"""
import math
import os
import struct
import sys

CORPUS = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus")


def real48(x):
    """The six-byte real nearest to x (halves away from zero)."""
    if x == 0:
        return bytes(6)
    m, k = math.frexp(abs(x))  # abs(x) = m * 2^k, 0.5 <= m < 1
    m, k = m * 2, k - 1
    f = math.floor((m - 1) * 2**39 + 0.5)
    if f >= 2**39:
        f, k = 0, k + 1
    e = k + 129
    out = bytes([e]) + (f & 0xFFFFFFFF).to_bytes(4, "little")
    return out + bytes([(f >> 32) | (0x80 if x < 0 else 0)])


def stars_a(label=b"", hr=1, ra=0.0, dec=0.0, mag=0, pm_ra=0, pm_dec=0, offset=0, label_length=None):
    length = len(label) if label_length is None else label_length
    return (bytes([length]) + label.ljust(9, b"\0")[:9] + struct.pack("<h", hr) + real48(ra)
            + real48(dec) + struct.pack("<hhhi", mag, pm_ra, pm_dec, offset))


def stars_b(flamsteed=0, bayer=b"\0", index=b" ", constellation=1, mag_note=b" ", spectrum=b"",
            parallax=0, bv=-1000, bv_note=b" ", designation=b"", binary=0, sb=0, spectrum_length=None):
    l1 = len(spectrum) if spectrum_length is None else spectrum_length
    return (bytes([flamsteed]) + bayer + index + bytes([constellation]) + mag_note + bytes([l1])
            + spectrum + struct.pack("<hh", parallax, bv) + bv_note + bytes([len(designation)])
            + designation + bytes([binary, sb]))


def files(a, b):
    return struct.pack("<H", len(a)) + a + b


def catalogue(stars):
    """stars: list of (StarsA keyword arguments, StarsB bytes); B records in order."""
    a, b = b"", b""
    for a_args, b_record in stars:
        a += stars_a(offset=len(b), **a_args)
        b += b_record
    return a, b


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


SIRIUS = (dict(label=b"\2a", hr=2491, ra=101.2875, dec=-16.7161, mag=-146, pm_ra=-546, pm_dec=-1223),
          stars_b(9, b"a", b" ", 17, b" ", b"A1Vm", 379, 0, b" ", b"", 1, 0))
BETELGEUSE = (dict(label=b"\2a", hr=2061, ra=88.7929, dec=7.4071, mag=50, pm_ra=27, pm_dec=11),
              stars_b(58, b"a", b" ", 60, b"v", b"M1-M2Ia-Iab", 5, 185, b" ", b"Alp Ori", 1, 0))
LONG_TEXTS = (dict(label=b"\2p\0032\4", hr=9999, ra=359.99999, dec=89.9999, mag=650),
              stars_b(255, b"p", b"2", 89, b":", b"K0III-IV+A0V:Ba0.5", -12, -999, b"?", b"V1234 Ori", 1, 1))


def record_reader():
    a, b = catalogue([SIRIUS, BETELGEUSE, LONG_TEXTS])
    second_b = len(SIRIUS[1])

    # One value per star of the table, which its entry's facts are made of;
    # star i's full form reads record i - 1.
    def seed(record_index, offset_b, flags, values, asked, full, size, fill, a_bytes, b_bytes):
        head = struct.pack("<iiBB", record_index, offset_b, flags, len(values) - 1)
        head += b"".join(struct.pack("<i", v) for v in values)
        return head + struct.pack("<bBBB", asked, full, size, fill) + files(a_bytes, b_bytes)

    write("RecordReaderFuzz", "full-second-star", seed(1, second_b, 0, [0, 1, 2], 2, 1, 66, 0xCC, a, b))
    write("RecordReaderFuzz", "brief-with-room", seed(0, 0, 0, [0, 1], 1, 0, 75, 0x11, a, b))
    write("RecordReaderFuzz", "longest-texts", seed(2, len(b) - len(LONG_TEXTS[1]), 0, [0, 1, 2], 3, 2, 66, 0x77, a, b))
    write("RecordReaderFuzz", "size-65", seed(0, 0, 0, [0], 1, 1, 65, 0, a, b))
    write("RecordReaderFuzz", "starsb-missing", seed(0, 0, 2, [1], 1, 1, 66, 0, a, b))
    # detailOffset past STARSB.DAT, a spectrum length of 19, a record cut short.
    bad_a = (stars_a(hr=1, offset=4000) + stars_a(hr=2, offset=0) + stars_a(hr=3, offset=14))
    bad_b = stars_b(spectrum=b"X" * 19) + stars_b(designation=b"R Leo")[:-1]
    write("RecordReaderFuzz", "damaged-records", seed(-1, -5, 0, [0, 1, 2, 7], 3, 1, 66, 0x33, bad_a, bad_b))


def designation_search():
    a, b = catalogue([SIRIUS, BETELGEUSE, LONG_TEXTS,
                      (dict(hr=7142, mag=700), stars_b(63, b"\0", b" ", 69))])  # 63 Ser, Cauda

    def seed(star_count, mode, constellation, flamsteed, letter, index, serpens, flags, a_bytes, b_bytes):
        head = struct.pack("<iBBBccBB", star_count, mode, constellation, flamsteed, letter, index,
                           serpens, flags)
        return head + files(a_bytes, b_bytes)

    write("DesignationSearchFuzz", "bayer-any-index", seed(4, 2, 60, 0, b"a", b" ", 0, 0, a, b))
    write("DesignationSearchFuzz", "bayer-index-2", seed(4, 2, 89, 0, b"p", b"2", 0, 0, a, b))
    write("DesignationSearchFuzz", "flamsteed-serpens", seed(4, 1, 68, 63, b"\0", b" ", 1, 0, a, b))
    write("DesignationSearchFuzz", "count-beyond-file", seed(1000000, 1, 17, 200, b"\0", b" ", 0, 0, a, b))
    bad_a = stars_a(offset=len(b) - 2) + stars_a(offset=-7) + b"\1\2\3"
    write("DesignationSearchFuzz", "offsets-outside", seed(-3, 2, 1, 0, b"a", b"1", 0, 0, a + bad_a, b))
    write("DesignationSearchFuzz", "starsa-missing", seed(2, 1, 17, 9, b"\0", b" ", 0, 1, a, b))


def description():
    def seed(a_args, b_record, padding, russian, separator, cname_count, cname, names, size):
        data = stars_a(**a_args) + b_record  # the target reads the same field order
        data += bytes([padding, 1 if russian else 0, (ord(separator) - 0x20) % 95, cname_count])
        data += cname + bytes([len(names)])
        for hr, name in names:
            data += struct.pack("<i", hr) + name.ljust(30, b"\0")[:30]
        return data + struct.pack("<h", size)

    def cname(name, code):
        return bytes(20) + name.ljust(20, b"\0")[:20] + code.ljust(5, b"\0")[:5]

    names = [(1708, b"Capella"), (2061, b"Betelgeuse"), (2491, b"Sirius")]
    write("DescriptionFuzz", "sirius-named", seed(SIRIUS[0], SIRIUS[1], 0, False, ".", 17,
                                                cname(b"Canis Major", b"CMa"), names, 255))
    write("DescriptionFuzz", "betelgeuse-russian-comma", seed(BETELGEUSE[0], BETELGEUSE[1], 3, True, ",", 60,
                                                            cname(b"Orion", b"Ori"), names[:1], 120))
    leo = stars_b(0, b"\0", b" ", 45, b" ", b"M8IIIe", 0, 140, b":", b"R Leo", 0, 1)
    write("DescriptionFuzz", "letter-designation", seed(dict(hr=3882, ra=146.8896, dec=11.4283, mag=440), leo,
                                                      0, False, ".", 45, cname(b"Leo", b"Leo"), [], 200))
    write("DescriptionFuzz", "cut-at-255", seed(LONG_TEXTS[0], LONG_TEXTS[1], 15, False, ",", 89,
                                              cname(b"N" * 20, b"Ser2X"),
                                              [(9999, b"W" * 30)], 300))
    write("DescriptionFuzz", "no-cname-tiny-buffer", seed(dict(hr=15, mag=300), stars_b(21, b"a"), 0, False, ".",
                                                        0, cname(b"", b""), [(20, b"Later")], 10))


def real48_seeds():
    def seed(six, value):
        return bytes(six) + struct.pack("<d", value)

    write("Real48Fuzz", "one", seed(real48(1.0), 0.1))
    write("Real48Fuzz", "minus-half", seed(bytes.fromhex("800000000080"), -360.0))
    write("Real48Fuzz", "zero-exponent-junk", seed(bytes.fromhex("00123456789A"), 0.0))
    write("Real48Fuzz", "largest", seed(bytes.fromhex("FFFFFFFFFFFF"), 2.0**127 - 2.0**86))
    # 1 + 2^-40 lies halfway between two six-byte reals.
    write("Real48Fuzz", "tie-and-tiny", seed(bytes.fromhex("01000000007F"), 1.0 + 2.0**-40))
    write("Real48Fuzz", "below-smallest", seed(real48(-15.0), -(2.0**-129)))
    write("Real48Fuzz", "not-a-number", seed(real48(359.99999), float("nan")))


if __name__ == "__main__":
    record_reader()
    designation_search()
    description()
    real48_seeds()
