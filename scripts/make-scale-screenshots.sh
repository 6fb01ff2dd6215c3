#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screenshots of the game at 1x, 1.5x and 2x in docs/screenshots/: the
# title, the main menu and the play screen with digits and pencil marks,
# each taken from the real game full screen on a desktop of 1024x768,
# 1536x1152 and 2048x1536 under Xvfb (full screen is the default, at the
# desktop's own size). The boards are the same on every run.
#   bash scripts/make-scale-screenshots.sh     # after a build into build/
# Needs what the end-to-end tests need (Xvfb, xdotool, ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
export E2E_READ_BOARD="$ROOT/build/tests/e2e/read_board"
source tests/e2e/lib.sh
source tests/e2e/journey.sh
source tests/e2e/one_puzzle.sh
e2e_init build/velmora-sudoku resources

install_first_medium_puzzle

# cell_at K: the logical middle of cell K (row by row).
cell_at() { echo "$(( 29 + 72 * ($1 % 9) + 35 )) $(( 60 + 72 * ($1 / 9) + 35 ))"; }

# keep NAME SCALE: the last window shot as docs/screenshots/NAME-SCALE.png,
# fully compressed and without time stamps.
keep() {
    convert "$SHOTS/$1.png" -strip -define png:compression-level=9 "$ROOT/docs/screenshots/$1-$2.png"
    echo "docs/screenshots/$1-$2.png $(identify -format '%wx%h' "$ROOT/docs/screenshots/$1-$2.png")"
}

mkdir -p docs/screenshots
for shape in 1024x768:1x 1536x1152:1.5x 2048x1536:2x; do
    size=${shape%%:*} scale=${shape##*:}
    rm -rf "$USER_FOLDER"
    write_profile Ada 1 3 2
    start_desktop "$size"
    start_game
    wait_for_geometry "$size+0+0"
    window_layout
    through_splash_and_title "t$scale" "$BG_MAIN_MENU"
    cp "$SHOTS/t$scale-title.png" "$SHOTS/title.png"
    keep title "$scale"
    move_to 1000 740
    wait_for_still "t$scale-menu" 0 0 1024 768
    window_shot main-menu
    keep main-menu "$scale"
    click_at $MENU_PLAY
    wait_for_screen "d$scale" "$BG_DIFFICULTY"
    click_at $LEAVE_BUTTON
    wait_for_board "b$scale" "$RESOURCES/data/1.dat"
    # Every third open cell gets its digit, in reading order.
    open=0 filled=" "
    for k in $(seq 0 80); do
        [ "${GIVENS:$k:1}" = . ] || continue
        open=$(( open + 1 ))
        [ $(( open % 3 )) = 0 ] || continue
        click_at $(cell_at "$k")
        press "${SOLUTION:$k:1}"
        filled+=" $k "
    done
    # Pencil marks in three open cells near the middle, put in with the
    # Pencil button and the pad; the last cell keeps the pencil cursor, so
    # the button shows lit.
    marks=0
    for k in 40 39 41 31 49 30 32 48 50 $(seq 80 -1 0); do
        [ "${GIVENS:$k:1}" = . ] && [[ $filled != *" $k "* ]] || continue
        digit=${SOLUTION:$k:1}
        click_at $(cell_at "$k")
        click_at $PENCIL_TOGGLE
        for d in "$digit" $(( digit % 9 + 1 )) $(( (digit + 3) % 9 + 1 )); do click_at $(pad_key "$d"); done
        marks=$(( marks + 1 ))
        [ "$marks" = 3 ] && break
    done
    move_to 1000 740
    wait_for_still "b$scale-marks" 0 0 1024 768
    window_shot play-screen
    keep play-screen "$scale"
    quit_game
done
