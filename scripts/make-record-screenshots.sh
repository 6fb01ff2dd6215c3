#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The hall of fame's four tables and the statistics screen in
# docs/screenshots/, taken from the real game under Xvfb at 1024x768 over a
# made-up record of play (scripts/sample_records.py: rows at every
# difficulty, a player's fourteen solves of the last weeks ending today).
#   bash scripts/make-record-screenshots.sh     # after a build into build/
# Needs what the end-to-end tests need (Xvfb, xdotool, ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/.."
OUT="$PWD/docs/screenshots"
source tests/e2e/lib.sh
source tests/e2e/one_puzzle.sh
source tests/e2e/journey.sh
e2e_init build/velmora-sudoku resources

keep() {
    # Full compression and no time stamps, so the same pictures make the same files.
    convert "$SHOTS/$1.png" -strip -define png:compression-level=9 "$OUT/$2.png"
    echo "docs/screenshots/$2.png"
}

mkdir -p "$OUT"
write_tester_profile
/usr/bin/python3 scripts/sample_records.py "$USER_FOLDER"
start_desktop 1024x768
start_game
wait_for_geometry 1024x768+0+0
window_layout
through_splash_and_title records "$BG_MAIN_MENU"
click_at $MENU_HIGH_SCORES
wait_for_screen fame "$BG_HIGH_SCORES"
names=(easy medium difficult expert)
for d in 0 1 2 3; do
    click_at $(hall_tab $d)
    move_to $OUT_OF_THE_WAY
    wait_for_still "fame-$d" 112 178 800 472
    keep "fame-$d" "hall-of-fame-${names[$d]}"
done
click_at $FOOT_RIGHT
wait_for_screen statistics "$BG_STATISTICS"
move_to $OUT_OF_THE_WAY
wait_for_still statistics 60 108 904 544
keep statistics statistics
quit_game
