#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares every picture with its 2x twin, halved: they should be near-identical.

    /usr/bin/python3 tools/pictures/compare_scales.py [--res DIR] [--worst N] [--max LEVELS]

The twin under .i2x/ is halved by averaging each 2 x 2 block and compared
with the picture under .i/: the mean and the 99th percentile of the absolute
difference, in levels of 0..255, over the colour (weighted by coverage, so
that the colour of transparent pixels does not count) and the alpha. A twin
drawn differently from its picture (a shape in another place, a line of
another width, text of another size) stands out at the top of the list.
With --max, exits 1 when a picture's mean difference is above LEVELS.
"""

import argparse
import io
import os
import sys

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as C  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def load(path, prefix):
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == prefix, path + " lacks the prefix"
    return np.asarray(Image.open(io.BytesIO(data[8:])).convert("RGBA"), float)


def premultiplied(px):
    out = px.copy()
    out[..., :3] *= px[..., 3:4] / 255.0
    return out


def difference(one, two):
    """(mean, 99th percentile) of |one - two halved| over premultiplied RGBA."""
    h, w = one.shape[:2]
    if two.shape[:2] != (2 * h, 2 * w):
        raise ValueError("twin is %dx%d, not %dx%d" % (two.shape[1], two.shape[0], 2 * w, 2 * h))
    half = premultiplied(two).reshape(h, 2, w, 2, 4).mean(axis=(1, 3))
    d = np.abs(premultiplied(one) - half)
    return float(d.mean()), float(np.percentile(d, 99))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--res", default=os.path.join(REPO, "resources"))
    ap.add_argument("--worst", type=int, default=20, help="how many of the worst to list (0: all)")
    ap.add_argument("--max", type=float, help="fail when a mean difference is above this")
    a = ap.parse_args()
    prefix, entries = C.read_manifest()
    rows = []
    for rel, _w, _h in entries:
        one = load(os.path.join(a.res, rel), prefix)
        two = load(os.path.join(a.res, C.scaled_path(rel, 2)), prefix)
        rows.append((rel,) + difference(one, two))
    rows.sort(key=lambda r: -r[1])
    shown = rows if a.worst <= 0 else rows[:a.worst]
    print("%-46s %8s %8s" % ("picture", "mean", "p99"))
    for rel, mean, p99 in shown:
        print("%-46s %8.2f %8.1f" % (rel, mean, p99))
    means = [r[1] for r in rows]
    print("%d pictures: worst mean %.2f (%s), median %.2f" % (len(rows), means[0], rows[0][0],
                                                              float(np.median(means))))
    if a.max is not None and means[0] > a.max:
        print("compare_scales: %s differs from its 2x twin by %.2f > %.2f" % (rows[0][0], means[0], a.max),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
