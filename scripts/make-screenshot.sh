#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshot that the AppStream metadata shows in software centres,
# packaging/screenshots/play-screen.png: the real game full screen on a
# 1024x768 desktop under Xvfb, a Medium puzzle (the first of the shipped
# library) a third solved, with pencil marks in two cells. The board is the same on every run;
# only the clock may read a second or two apart.
#   bash scripts/make-screenshot.sh
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j"$(nproc)" --target velmora-sudoku read_board
export E2E_READ_BOARD="$ROOT/build/tests/e2e/read_board"
source tests/e2e/lib.sh
source tests/e2e/journey.sh
source tests/e2e/one_puzzle.sh
e2e_init build/velmora-sudoku resources

install_first_medium_puzzle

# A player "Ada" in slot 0, current, on Medium, who has seen the rules.
write_profile Ada 1 3 2

start_desktop 1024x768
start_game
window_layout
through_splash_and_title s "$BG_MAIN_MENU"
click_at $MENU_PLAY
wait_for_screen s-difficulty "$BG_DIFFICULTY"
click_at $LEAVE_BUTTON
wait_for_board s-board "$RESOURCES/data/1.dat"

# cell_at K: the logical middle of cell K (row by row).
cell_at() { echo "$(( 29 + 72 * ($1 % 9) + 35 )) $(( 60 + 72 * ($1 / 9) + 35 ))"; }
# Every third open cell gets its digit, in reading order.
open=0
for k in $(seq 0 80); do
    [ "${GIVENS:$k:1}" = . ] || continue
    open=$(( open + 1 ))
    [ $(( open % 3 )) = 0 ] || continue
    click_at $(cell_at "$k")
    press "${SOLUTION:$k:1}"
done
# Pencil marks in the last two open cells: the digit and a wrong neighbour.
marks=0
for k in $(seq 80 -1 0); do
    [ "${GIVENS:$k:1}" = . ] || continue
    digit=${SOLUTION:$k:1}
    click_at $(cell_at "$k") 3
    press "$digit" $(( digit % 9 + 1 ))
    marks=$(( marks + 1 ))
    [ "$marks" = 2 ] && break
done
# The cursor on an open cell in the middle, the pointer off the board.
for k in 40 39 41 31 49; do
    [ "${GIVENS:$k:1}" = . ] && { click_at $(cell_at "$k"); break; }
done
move_to 1000 740
sleep 0.5
window_shot screenshot
cp "$SHOTS/screenshot.png" "$ROOT/packaging/screenshots/play-screen.png"
quit_game
echo "make-screenshot: packaging/screenshots/play-screen.png $(identify -format '%wx%h' "$ROOT/packaging/screenshots/play-screen.png")"
