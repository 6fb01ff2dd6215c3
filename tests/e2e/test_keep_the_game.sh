#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Nothing a player does by a slip loses the game: Clear, then Ctrl+Z, gives
# back the board pixel for pixel; New puzzle asks first and Escape keeps the
# board; Change difficulty, then Escape, comes back to the same board with
# the clock stopped meanwhile (the game file's time tells). E2E_SHOTS=FOLDER
# keeps the question's shot among the others.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/one_puzzle.sh"
source "$(dirname "$0")/journey.sh"
e2e_init "$@"

install_one_puzzle
write_tester_profile

BOARD="29 60 640 640"
CLEAR_BUTTON="848 589"
CHANGE_DIFFICULTY="848 639"
cell_at() { echo "$(( 29 + 72 * $1 + 35 )) $(( 60 + 72 * $2 + 35 ))"; }
game_time() { u32_at "$USER_FOLDER/game0.dat" 10; }
# settled NAME: the board's shot once the cursor's frame, which shows for 2 s
# after the last key or a return to the board and then fades over 1 s (a
# time the game keeps), has gone and nothing moves.
settled() {
    local since
    since=$(date +%s%N)
    until [ $(( ($(date +%s%N) - since) / 1000000 )) -ge 3000 ]; do sleep 0.2; done
    wait_for_still "$1" $BOARD
}
# identical SHOT_A SHOT_B LX LY W H: not one pixel of the rectangle differs.
identical() {
    local geometry
    geometry=$(region "$3" "$4" "$5" "$6")
    [ "$(compare -metric AE "$1[$geometry]" "$2[$geometry]" null: 2>&1 || true)" = 0 ]
}

start_desktop 1024x768
start_game
wait_for_geometry 1024x768+0+0
window_layout
through_splash_and_title keep "$BG_MAIN_MENU"
double_click_easy keep-difficulty
wait_for_play_screen keep-board

# Three marks in the top-left cell, a digit in the middle one.
click_at $(cell_at 0 0) 3
press 3 7 9
click_at $(cell_at 4 4)
press "$(solution 4 4)"
move_to $OUT_OF_THE_WAY
wait_for_change entered "$SHOTS/keep-board.png" $BOARD 0.005
settled entered

# ---- Clear, then Ctrl+Z: the very same board
click_at $CLEAR_BUTTON
move_to $OUT_OF_THE_WAY
wait_for_change cleared "$SHOTS/entered.png" $BOARD 0.005
press ctrl+z
wait_for_change restored "$SHOTS/cleared.png" $BOARD 0.005
# The undo shows the cursor's frame again: compared once it has faded.
settled restored
identical "$SHOTS/entered.png" "$SHOTS/restored.png" $BOARD \
    || fail "Ctrl+Z after Clear does not give back the board as it was"
echo "clear and undo: ok"

# ---- New puzzle asks; Escape keeps the game
click_at $NEW_PUZZLE_BUTTON
wait_for_dialog new-puzzle-question .i/menu/popup_newpuzzle_bg.png
press Escape
wait_for_change question-gone "$SHOTS/new-puzzle-question.png" 120 162 784 420
move_to $OUT_OF_THE_WAY
wait_for_still after-question $BOARD
identical "$SHOTS/restored.png" "$SHOTS/after-question.png" $BOARD \
    || fail "the board changed under the new-puzzle question"
echo "new puzzle, escape: ok"

# ---- Change difficulty, Escape: back to the board, the clock stopped meanwhile
click_at $CHANGE_DIFFICULTY
wait_for_screen away "$BG_DIFFICULTY"
t1=$(game_time)
away_since=$(date +%s%N)
below "$(differing "$SHOTS/away.png" .i/menu/backtogame_up.png 100 670)" 0.3 \
    || fail "no Back to game on the difficulty screen"
until [ $(( ($(date +%s%N) - away_since) / 1000000 )) -ge 4000 ]; do sleep 0.2; done
press Escape
wait_for_play_screen back
move_to $OUT_OF_THE_WAY
settled back-still
identical "$SHOTS/restored.png" "$SHOTS/back-still.png" $BOARD \
    || fail "the board after Change difficulty and Escape is not the one left"
press Escape
wait_for_screen menu "$BG_MAIN_MENU"
wall=$(( ($(date +%s%N) - away_since) / 1000000 ))
t2=$(game_time)
echo "game time $t1 ms on leaving, $t2 ms after 4 s away and back, $wall ms in all"
# The time back on the board counts; the 4 s on the difficulty screen (but
# for the moments of its fades) do not.
[ "$t2" -ge "$t1" ] && [ $(( t2 - t1 )) -lt $(( wall - 3000 )) ] \
    || fail "the clock ran while the difficulty screen showed"
echo "change difficulty, escape: ok"
quit_by_dialog keep
