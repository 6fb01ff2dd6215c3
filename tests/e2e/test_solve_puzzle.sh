#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game with the real binary: a prepared player goes through the menus
# to a nearly solved puzzle (from a one-puzzle test library), the missing
# digits are typed into their cells, the celebration appears over the dimmed
# board, the time enters the hall of fame in "highscores.dat", closing the
# celebration leaves the solved board in view with its clock stopped, New
# puzzle deals the next puzzle, Escape and Play on the main menu come back
# to it, and at exit the player's new best rank is saved.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/one_puzzle.sh"
source "$(dirname "$0")/journey.sh"
e2e_init "$@"

install_one_puzzle
write_tester_profile

hexdump_of() { od -An -tx1 -v "$1" | tr -d ' \n'; }
# mean brightness (0..1) of a logical rectangle of a window shot
brightness() { convert "$1[$(region $2)]" -colorspace Gray -format "%[fx:mean]" info:; }
# true when a is clearly darker than b (the dimmer is black at 20 %)
darker() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b * 0.92) }'; }
# Rows 5 and 6 hold only givens, so only the dimmer changes them.
GIVEN_ROWS="40 422 600 130"

cell_click() {  # column row: the middle of the cell's 70x70 square
    move_to $(( 29 + 72 * $1 + 35 )) $(( 60 + 72 * $2 + 35 ))
    sleep 0.05
    xdotool click 1
    sleep 0.05
}

# not_dimmed NAME: a window shot whose given rows are as bright as before the solve.
not_dimmed() {
    window_shot "$1"
    ! darker "$(brightness "$SHOTS/$1.png" "$GIVEN_ROWS")" "$board_before"
}

start_desktop 1024x768
start_game
wait_for_geometry 1024x768+0+0
window_layout
# Through the splash, the title, the main menu's Play and a double click on
# Easy in the difficulty selection (Tester skips the how-to-play screen).
through_splash_and_title solve "$BG_MAIN_MENU"
double_click_easy difficulty
wait_for_play_screen before
[ ! -e "$USER_FOLDER/highscores.dat" ] || fail "a hall of fame exists before any solve"

for cell in "${OPEN_CELLS[@]}"; do
    read -r c r <<<"$cell"
    cell_click "$c" "$r"
    [ "$cell" = "${OPEN_CELLS[-1]}" ] && window_shot almost  # givens shown, no dialog yet
    xdotool key "$(solution "$c" "$r")"
    sleep 0.1
done

# The board is dimmed and the congratulations picture stands over it.
wait_for_celebration celebration
board_before=$(brightness "$SHOTS/almost.png" "$GIVEN_ROWS")
board_after=$(brightness "$SHOTS/celebration.png" "$GIVEN_ROWS")
darker "$board_after" "$board_before" || fail "board not dimmed: $board_before -> $board_after"
echo "celebration: board brightness $board_before -> $board_after"

# The hall of fame: row 0 is Tester's Easy time, the defaults below.
SCORES="$USER_FOLDER/highscores.dat"
wait_until "no highscores.dat in the user folder" test -s "$SCORES"
hex=$(hexdump_of "$SCORES")
[ "${hex:0:8}" = a5743714 ] || fail "wrong magic: ${hex:0:8}"
[ "${hex:8:8}" = 00000007 ] || fail "row 0 name length ${hex:8:8}"
[ "${hex:16:14}" = "$(printf 'Tester\0' | od -An -tx1 -v | tr -d ' \n')" ] || fail "row 0 is not Tester: $hex"
elapsed=$(( 16#${hex:30:8} ))
[ "$elapsed" -gt 0 ] && [ "$elapsed" -lt 120000 ] || fail "row 0 time $elapsed ms"
[ "${hex:38:8}" = 00000000 ] || fail "row 0 difficulty ${hex:38:8}"
[ "$(grep -a -c Quorvane! "$SCORES")" -ge 1 ] || fail "default rows are gone"
echo "hall of fame: row 0 Tester, $elapsed ms"

# Return closes the celebration: the solved board stays, clock and all, and
# a digit typed changes nothing.
xdotool key Return
wait_until "still dimmed after closing the celebration" not_dimmed solved
move_to 512 755
wait_for_still solved-still 0 0 1024 768
closed=$(date +%s%N)
cell_click 0 0
xdotool key 5 BackSpace
move_to 512 755
# Three seconds later the whole window, the clock among it, is as it was.
until [ $(( ($(date +%s%N) - closed) / 1000000 )) -ge 3000 ]; do sleep 0.2; done
window_shot solved-later
same_region "$SHOTS/solved-still.png" "$SHOTS/solved-later.png" 29 60 640 640 \
    || fail "the solved board changed after the celebration"
same_region "$SHOTS/solved-still.png" "$SHOTS/solved-later.png" 696 48 304 130 \
    || fail "the clock ran on after the solve"
echo "the solved board stays in view: ok"

# New puzzle deals the next puzzle (the same one again).
click_at $NEW_PUZZLE_BUTTON
wait_for_change next-puzzle "$SHOTS/solved-later.png" 29 60 640 640
wait_for_play_screen next-puzzle

# Escape leads to the main menu and keeps the game: Play there comes back to
# the same board, the digit typed into it still in its cell.
cell_click 0 0
xdotool key "$(solution 0 0)"
cell_click 4 4  # the cursor goes elsewhere, the pointer off the board
move_to 512 755
wait_for_change typed "$SHOTS/next-puzzle.png" 29 60 70 70 0.05
wait_for_still kept-game 29 60 640 640
press Escape
wait_for_screen escaped "$BG_MAIN_MENU"
click_at $MENU_PLAY
wait_for_play_screen resumed
same_region "$SHOTS/kept-game.png" "$SHOTS/resumed.png" 29 60 70 70 ||
    fail "the resumed board differs in cell (0, 0)"
echo "escape and resume: ok"

quit_game
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC"
# Saved at exit: the best Easy rank is now 5 stars, the background moved on.
profile=$(hexdump_of "$USER_FOLDER/player0.dat")
[ "${profile:60:8}" = 00000001 ] || fail "backgroundIndex ${profile:60:8}"
[ "${profile:68:8}" = 00000005 ] || fail "best Easy rank ${profile:68:8}"
echo "solve puzzle: ok"
