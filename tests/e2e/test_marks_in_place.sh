#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pencil marks stand at their digit's own place in the cell, whatever the
# order they were typed in: the same three marks typed in order and in a
# scrambled order give the same cell, pixel for pixel, and one of them
# removed leaves the others where they were.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/one_puzzle.sh"
source "$(dirname "$0")/journey.sh"
e2e_init "$@"
install_one_puzzle
write_tester_profile

cell_spot() { echo "$(( 29 + 72 * $1 + 35 )) $(( 60 + 72 * $2 + 35 ))"; }
read -r c r <<<"${OPEN_CELLS[0]}"
CELL="$(( 29 + 72 * c )) $(( 60 + 72 * r )) 70 70"
# The cursor goes to another open cell, sharing no row, column or box with
# this one, and the shot is taken once its frame has faded.
read -r away_c away_r <<<"${OPEN_CELLS[1]}"
# marks_shot NAME DIGIT...: the digits typed as marks into the cell in this
# order, then the cell's picture once the board is still.
marks_shot() {
    local name=$1 before
    shift
    click_at $(cell_spot "$c" "$r") 3
    press "$@"
    click_at $(cell_spot "$away_c" "$away_r")
    move_to $OUT_OF_THE_WAY
    before=$(date +%s%N)
    until [ $(( ($(date +%s%N) - before) / 1000000 )) -ge 3000 ]; do sleep 0.2; done
    wait_for_still "$name" $CELL
}
# same_pixels SHOT_A SHOT_B [LX LY W H]: not one pixel of the cell (or of
# the rectangle) differs.
same_pixels() {
    local geometry
    geometry=$(region ${3:-$CELL} ${4:-} ${5:-} ${6:-})
    [ "$(compare -metric AE "$1[$geometry]" "$2[$geometry]" null: 2>&1 || true)" = 0 ]
}
# The place of the 8 in the cell's grid of three by three: middle, bottom.
PLACE_8="$(( 29 + 72 * c + 24 )) $(( 60 + 72 * r + 47 )) 22 22"

start_desktop 1024x768
start_game
wait_for_geometry 1024x768+0+0
window_layout
through_splash_and_title marks "$BG_MAIN_MENU"
double_click_easy difficulty
wait_for_play_screen board

marks_shot in-order 2 5 8
# Erasing in pencil mode clears the cell's marks as one step.
click_at $(cell_spot "$c" "$r") 3
press BackSpace
marks_shot scrambled 8 2 5
same_pixels "$SHOTS/in-order.png" "$SHOTS/scrambled.png" \
    || fail "marks typed as 8 2 5 do not look like 2 5 8"
echo "marks typed in another order: the same cell"

# Only the 2 and the 8: typed alone, and left over when the 5 is toggled off.
click_at $(cell_spot "$c" "$r") 3
press BackSpace
marks_shot pair 8 2
click_at $(cell_spot "$c" "$r") 3
press BackSpace
marks_shot three 2 5 8
marks_shot toggled 5
same_pixels "$SHOTS/pair.png" "$SHOTS/toggled.png" \
    || fail "toggling the 5 off moved the other marks"
! same_pixels "$SHOTS/pair.png" "$SHOTS/three.png" || fail "the 5 never showed"
same_pixels "$SHOTS/pair.png" "$SHOTS/three.png" $PLACE_8 \
    || fail "the 8 stands elsewhere beside a 5 than without one"
echo "a mark toggled off: the others stay in their places"
quit_game
echo "PASS"
