#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Adds to the kept corpus of fuzz_saved_game a version-2 twin of every
version-1 game file in it: the version byte raised and the fields version 2
adds after the undo entries appended empty (no step to redo, no hint, nothing
ruled out, no entry joined to the one before; a file too damaged to count its
undo entries gets no joined flags). The version-1 files stay, as the files players kept before the
upgrade. Each twin is named by the SHA-1 of its bytes, as libFuzzer names
corpus files, so running it again changes nothing.

    python3 fuzz/upgrade_game_corpus.py [CORPUS_FOLDER]
"""
import hashlib
import os
import sys

MAGIC = bytes.fromhex("56d5a7e3")
CELLS = 81
# Redo count (4), hints used (4), the ruled-out candidates of every cell (2 each).
VERSION_2_TAIL = bytes(4 + 4 + 2 * CELLS)
HEADER_AND_GIVENS = 16 + CELLS


def undo_count(data):
    """The undo count of a version-1 file, or 0 where it cannot be read."""
    at = HEADER_AND_GIVENS
    for _ in range(CELLS):
        if at + 2 > len(data):
            return 0
        at += 2 + data[at + 1]  # digit, mark count, the marks
    if at + 4 > len(data):
        return 0
    count = int.from_bytes(data[at:at + 4], "big")
    return count if count <= 100000 else 0


def upgraded(data):
    """The version-2 twin of a version-1 file, or None for any other file."""
    if len(data) < 5 or data[:4] != MAGIC or data[4] != 1:
        return None
    return data[:4] + bytes([2]) + data[5:] + VERSION_2_TAIL + bytes(undo_count(data))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "corpus", "fuzz_saved_game")
    added = 0
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            twin = upgraded(f.read())
        if twin is None:
            continue
        path = os.path.join(folder, hashlib.sha1(twin).hexdigest())
        if not os.path.exists(path):
            with open(path, "wb") as f:
                f.write(twin)
            added += 1
    print(f"upgrade_game_corpus: {added} version-2 files added to {folder}")


if __name__ == "__main__":
    main()
