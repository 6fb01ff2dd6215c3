#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Paints the desktop icon at the hicolor theme's usual sizes into
packaging/icons/ (plain PNG files, no prefix: the desktop reads them).

    /usr/bin/python3 tools/pictures/make_icons.py [--out DIR]

The 32-pixel one is the same picture as the window icon .i/icon.png without
its prefix. The output is deterministic.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common as C  # noqa: E402
import decor  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(REPO, "packaging", "icons"))
    a = ap.parse_args()
    for n in SIZES:
        rel = "%dx%d/apps/velmora-sudoku.png" % (n, n)
        out = os.path.join(a.out, rel)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        data = C.encode(decor.icon(n, n), out)
        with open(out, "wb") as f:
            f.write(data)
        print("%-46s %8d bytes" % (rel, len(data)))


if __name__ == "__main__":
    main()
