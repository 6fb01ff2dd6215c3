#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A hint in the real game: on a one-puzzle library a prepared player's
# board shows the soft highlights of an empty cell's area and of a digit
# under the cursor; four presses of H name the step, mark the cells that
# prove it, show the digit it places and place it. The game kept at the main
# menu holds that digit in its cell and a time one minute ahead of the clock.
# Then, on another puzzle with every pencil mark filled in, a hint rings the
# mark it removes and takes it out; on it again without marks, the hint
# draws its candidates and M keeps them; a wrong digit is named, taken out
# and put back by undo; a chain is walked press by press. E2E_SHOTS=FOLDER keeps the shots of every
# step (scripts/make-hint-screenshots.sh picks those of docs/screenshots/).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/one_puzzle.sh"
source "$(dirname "$0")/journey.sh"
e2e_init "$@"

# The shared test installation and player, then libraries of our puzzles.
install_one_puzzle
write_tester_profile

# Its first hint is a hidden single: a 2 in row 1, column 5 (cell 4).
PUZZLE=".917.8.43.24.5..87..39.....35.2....64..685..99....1.52.....62..26..1.53.14.5.276."
HINT_CELL=4
HINT_DIGIT=2
# Here the first hint removes the 4 from row 9, column 3 (locked candidates in box 9).
LOCKED="521369847387451692.9.728135..28..3...58913.2...3..2..8879234561.1..9728323.18..7."
# Here it is a chain on the 4s that removes the 4 from row 6, column 2.
CHAIN=".8..2675.....8..247.295.1.8.2.37.5.....812..7..76.5.8..73..1..595..6......153..7."

# install_puzzle ROWS: the puzzle (81 characters, '.' for an open cell) as
# every difficulty's one-puzzle library.
install_puzzle() {
    local k ch d
    for d in 0 1 2 3; do
        {
            printf '\x3b\xf7\xcb\xc8\x00\x00\x00\x00\x00\x00\x00\x01'
            for k in $(seq 0 80); do
                ch=${1:$k:1}
                if [ "$ch" = . ]; then printf '\x00'; else printf "\\x0$ch"; fi
            done
        } >"$RESOURCES/data/$d.dat"
    done
}
install_puzzle "$PUZZLE"

BOARD="29 60 640 640"
cell_at() { echo "$(( 29 + 72 * $1 + 35 )) $(( 60 + 72 * $2 + 35 ))"; }

# hint NAME WHERE...: presses H and waits until the rectangle WHERE changed
# from the shot before; the new shot is $SHOTS/NAME.png.
LAST=""
hint() {
    local name=$1
    shift
    press h
    wait_for_change "$name" "$SHOTS/$LAST.png" "$@"
    wait_for_still "$name" $BOARD
    LAST=$name
}

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
# to_new_board PREFIX: the game started, through the menus to a new Easy
# game; PLAY_START is the moment before the clock can start.
to_new_board() {
    start_game
    wait_for_geometry 1024x768+0+0
    window_layout
    through_splash_and_title "$1" "$BG_MAIN_MENU"
    click_at $MENU_PLAY
    wait_for_screen "$1-difficulty" "$BG_DIFFICULTY"
    move_to $(difficulty_spot 0)
    sleep 0.2  # the pointer rests a moment before the clicks
    PLAY_START=$(now_ms)
    xdotool click --repeat 2 --delay 120 1
    wait_for_play_screen "$1-board"
}

start_desktop 1024x768
to_new_board hint
play_start=$PLAY_START
cp "$SHOTS/hint-board.png" "$SHOTS/board.png"

# The empty cell where the hint will go: its row, column and box lit.
click_at $(cell_at 4 0)
move_to $OUT_OF_THE_WAY
wait_for_change highlight-area "$SHOTS/board.png" $BOARD 0.03
wait_for_still highlight-area $BOARD
# An arrow onto the given 7 beside it: every 7 lit.
press Left
wait_for_change highlight-same-digit "$SHOTS/highlight-area.png" $BOARD 0.03
wait_for_still highlight-same-digit $BOARD
press Right
wait_for_change back-on-the-cell "$SHOTS/highlight-same-digit.png" $BOARD 0.03
wait_for_still back-on-the-cell $BOARD
LAST=back-on-the-cell

hint hint-1-named $HINT_LINE
hint hint-2-proof $BOARD 0.02
hint hint-3-shown $(cell_at 4 0 | awk '{print $1 - 35, $2 - 35}') 70 70
hint hint-4-made $HINT_LINE

# The made digit is the player's white 2, where the shown one was green.
same_region "$SHOTS/hint-3-shown.png" "$SHOTS/hint-4-made.png" 317 60 70 70 &&
    fail "the digit shown did not become the player's"

# The game kept at the main menu: the digit in its cell, a minute on the clock.
press Escape
wait_for_screen main-menu "$BG_MAIN_MENU"
GAME_FILE="$USER_FOLDER/game0.dat"
wait_until "no game file" test -s "$GAME_FILE"
time_played=$(u32_at "$GAME_FILE" 10)
# Cells from offset 97: a digit and a mark count each (no marks were typed).
digit=$(byte_at "$GAME_FILE" $(( 97 + 2 * HINT_CELL )))
expect "the digit in cell $HINT_CELL" "$digit" "$HINT_DIGIT"
most=$(( 60000 + $(now_ms) - play_start ))
[ "$time_played" -ge 60000 ] && [ "$time_played" -le "$most" ] ||
    fail "time played $time_played ms, expected 60000 .. $most"
echo "hint: digit $digit in cell $HINT_CELL, time played $time_played ms (at most $most)"

# Back on the board, every mark filled in (M): a digit's marks are lit too.
click_at $MENU_PLAY
wait_for_play_screen resumed
press m
press Left
move_to $OUT_OF_THE_WAY
wait_for_change highlight-marks "$SHOTS/resumed.png" $BOARD 0.03
wait_for_still highlight-marks $BOARD

quit_game
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC"

# A hint that removes pencil marks: on a new game of the other puzzle with
# every mark filled in, the third press rings the 4 it removes and the
# fourth takes it out of its cell.
rm "$GAME_FILE"
install_puzzle "$LOCKED"
to_new_board locked
REMOVED_CELL="173 636 70 70"  # row 9, column 3
press m
move_to $OUT_OF_THE_WAY
wait_for_change locked-marks "$SHOTS/locked-board.png" $REMOVED_CELL
wait_for_still locked-marks $BOARD
LAST=locked-marks
hint hint-elimination-1-named $HINT_LINE
hint hint-elimination-2-proof $BOARD 0.01
hint hint-elimination-3-shown $REMOVED_CELL
hint hint-elimination-4-made $REMOVED_CELL
quit_game
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC"
# Saved at exit: the 4 is gone from the cell's marks, the 5 and 6 stay.
cell=$(( 9 * 8 + 2 ))
offset=97
for (( k = 0; k < cell; k++ )); do offset=$(( offset + 2 + $(byte_at "$GAME_FILE" $(( offset + 1 ))) )); done
count=$(byte_at "$GAME_FILE" $(( offset + 1 )))
marks=""
for (( m = 0; m < count; m++ )); do marks+=$(byte_at "$GAME_FILE" $(( offset + 2 + m ))); done
expect "the marks of row 9, column 3" "$marks" 56

# Locked candidates again, on a board without marks: the first press lights
# box 9 and row 9 and draws the 4s it speaks of faintly, the fourth shows
# the removed 4 going, and M keeps the other two as the player's marks.
rm "$GAME_FILE"
to_new_board bare
move_to $OUT_OF_THE_WAY
LAST=bare-board
KEPT_CELL="461 636 70 70"  # row 9, column 7
hint hint-bare-1-named $BOARD 0.01
hint hint-bare-2-why $HINT_LINE
hint hint-bare-3-shown $REMOVED_CELL
hint hint-bare-4-made $REMOVED_CELL
press m
wait_for_change hint-bare-kept "$SHOTS/hint-bare-4-made.png" $HINT_LINE
wait_for_still hint-bare-kept $BOARD
same_region "$SHOTS/hint-bare-4-made.png" "$SHOTS/hint-bare-kept.png" $KEPT_CELL &&
    fail "the faint 4 kept did not become the player's mark"
quit_game
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC"
cell=$(( 9 * 8 + 6 ))
offset=97
for (( k = 0; k < cell; k++ )); do offset=$(( offset + 2 + $(byte_at "$GAME_FILE" $(( offset + 1 ))) )); done
expect "the marks kept in row 9, column 7" "$(byte_at "$GAME_FILE" $(( offset + 1 )))/$(byte_at "$GAME_FILE" $(( offset + 2 )))" 1/4

# A wrong digit: the first press names it, the second takes it out and shows
# it going, and undo puts it back.
rm "$GAME_FILE"
install_puzzle "$PUZZLE"
to_new_board wrong
WRONG_CELL="317 60 70 70"  # row 1, column 5
click_at $(cell_at 4 0)
press 8
move_to $OUT_OF_THE_WAY
wait_for_change wrong-typed "$SHOTS/wrong-board.png" $WRONG_CELL
wait_for_still wrong-typed $BOARD
LAST=wrong-typed
hint hint-wrong-1-named $HINT_LINE
hint hint-wrong-2-removed $WRONG_CELL
press ctrl+z
wait_for_change hint-wrong-3-undone "$SHOTS/hint-wrong-2-removed.png" $WRONG_CELL
wait_for_still hint-wrong-3-undone $BOARD
quit_game
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC"
digit=$(byte_at "$GAME_FILE" $(( 97 + 2 * 4 )))
expect "the digit put back in row 1, column 5" "$digit" 8

# A chain, press by press, on a board without marks.
rm "$GAME_FILE"
install_puzzle "$CHAIN"
to_new_board chain
move_to $OUT_OF_THE_WAY
LAST=chain-board
CHAIN_CELL="101 420 70 70"  # row 6, column 2
hint hint-chain-1-named $BOARD 0.005
hint hint-chain-2-why $HINT_LINE
hint hint-chain-3-shown $CHAIN_CELL
hint hint-chain-4-made $CHAIN_CELL
quit_game
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC"

# Hints alone solve the shared nearly solved puzzle, three open cells, four
# presses each; the celebration says how many hints were used above its OK.
rm "$GAME_FILE"
for d in 0 1 2 3; do write_library "$RESOURCES/data/$d.dat"; done
to_new_board solved
move_to $OUT_OF_THE_WAY
for _ in 1 2 3; do press h h h h; done
wait_for_celebration solved-celebration
# Stars and a new rank always; the hall of fame when the time got in.
room=331
[ -s "$USER_FOLDER/highscores.dat" ] && room=$(( room + 38 ))
wait_for_picture celebration-hints .i/game/congrats2.png 312 $(( room + 44 + 60 )) 0.3
quit_game
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC"
echo "hint: ok"
