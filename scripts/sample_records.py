#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a made-up record of play into a user folder, for screenshots:
"halloffame.dat" with rows at every difficulty and "stats0.dat" for the
player in slot 0 with a few weeks of solves ending today, in the layouts
src/playerdata/hall_of_fame.h and player_statistics.h describe.

    /usr/bin/python3 scripts/sample_records.py USER_FOLDER [SOLVES]

The same day gives the same files (a fixed seed; the days count back from
today, so the run of days is a current one).
"""

import datetime
import random
import struct
import sys

HALL_MAGIC, HALL_VERSION = 0x5648414C, 1
STATS_MAGIC, STATS_VERSION = 0x56535441, 1
KEPT_SOLVES = 100


def u32(v):
    return struct.pack(">I", v)


def name_record(name):
    data = name.encode("utf-8")
    return u32(len(data) + 1) + data + b"\0" if data else u32(0)


def today():
    return (datetime.date.today() - datetime.date(1970, 1, 1)).days


def hall(rng, day):
    names = ["Ada", "Zoë Núñez", "Bo", "Cyril", "Mireille", "Tomás", "Ingrid", "Kwame", "Lena", "Oskar"]
    # Each difficulty's times around its own typical pace, fastest first.
    paces = [(180, 420), (300, 720), (480, 1300), (900, 2600)]
    out = u32(HALL_MAGIC) + u32(HALL_VERSION)
    for d, (low, high) in enumerate(paces):
        rows = sorted((rng.randint(low, high) * 1000 + rng.randint(0, 999), rng.choice(names), day - rng.randint(0, 60))
                      for _ in range(7 + d % 2 * 3 - d // 2 * 2))
        for r in range(10):
            if r < len(rows):
                ms, name, when = rows[r]
                out += name_record(name) + u32(ms) + u32(when)
            else:
                out += name_record("") + u32(0) + u32(0)
    return out


def statistics(rng, day, solves):
    paces = [(200, 480), (330, 800), (560, 1500), (1100, 3300)]
    # Which difficulty each solve was at: mostly the easier two.
    kinds = [rng.choices([0, 1, 2, 3], [5, 4, 2, 1])[0] for _ in range(solves)]
    first = day - 20
    days = sorted(first + rng.randint(0, 14) for _ in range(solves - 6)) + list(range(day - 5, day + 1))
    per = [[] for _ in range(4)]
    for i, k in enumerate(kinds):
        low, high = paces[k]
        # Getting faster over the weeks.
        factor = 1.25 - 0.45 * i / max(1, solves - 1)
        ms = int(rng.randint(low, high) * factor * 1000) + rng.randint(0, 999)
        per[k].append((ms, days[i], rng.choice([0, 0, 0, 1, 2])))
    out = u32(STATS_MAGIC) + u32(STATS_VERSION) + u32(day) + u32(6) + u32(6)
    for k in range(4):
        kept = per[k][-KEPT_SOLVES:]
        abandoned = rng.randint(0, 2)
        hints = sum(h for _, _, h in per[k]) + abandoned
        best = min((ms for ms, _, _ in per[k]), default=0)
        out += u32(len(per[k]) + abandoned) + u32(len(per[k])) + u32(abandoned) + u32(hints) + u32(best)
        out += u32(len(kept)) + b"".join(u32(ms) + u32(d) + u32(h) for ms, d, h in kept)
    return out


def main():
    folder = sys.argv[1]
    solves = int(sys.argv[2]) if len(sys.argv) > 2 else 14
    day = today()
    rng = random.Random(day)
    with open(folder + "/halloffame.dat", "wb") as f:
        f.write(hall(rng, day))
    with open(folder + "/stats0.dat", "wb") as f:
        f.write(statistics(rng, day, solves))


if __name__ == "__main__":
    main()
