#!/usr/bin/env python3
"""Builds the release zip from files given on the command line.

The zip is the same bytes on every run for the same inputs: entries in the
order given, one fixed date (1980-01-01 00:00), fixed permissions, and a fixed
compression level. Usage: package.py OUT.zip NAME=PATH [NAME=PATH ...]
"""
import sys
import zipfile

FIXED_DATE = (1980, 1, 1, 0, 0, 0)


def main(argv):
    if len(argv) < 3:
        sys.exit("usage: package.py OUT.zip NAME=PATH [NAME=PATH ...]")
    out = argv[1]
    with zipfile.ZipFile(out, "w") as package:
        for item in argv[2:]:
            name, _, path = item.partition("=")
            info = zipfile.ZipInfo(name, date_time=FIXED_DATE)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            info.create_system = 3  # Unix, whatever the machine
            with open(path, "rb") as source:
                package.writestr(info, source.read(), compresslevel=9)
    print(out)


if __name__ == "__main__":
    main(sys.argv)
