#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# velmora-puzzlegen check on a library whose count promises far more puzzles
# than it holds: it must report the damaged file and exit 1 (not abort).
set -u
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
{
    printf '\x3b\xf7\xcb\xc8\x00\x00\x00\x00\xff\xff\xff\xff'
    head -c 81 /dev/zero
} > "$dir/0.dat"
"$tool" check --quick "$dir/0.dat" > "$dir/out" 2> "$dir/err"
rc=$?
cat "$dir/out" "$dir/err"
[ "$rc" -eq 1 ] || { echo "exit status $rc, wanted 1"; exit 1; }
grep -q "damaged file: the header counts 4294967295 puzzles" "$dir/out" || { echo "no damage reported"; exit 1; }
grep -q "FAILED" "$dir/out" || { echo "no FAILED line"; exit 1; }
echo "reported as damaged"
