#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole way from the title to a solved game with the keyboard alone: a
# key begins, the main menu opens on Play and Tab and Return open the
# options, which open on Main menu, where Tab and Right raise the music
# slider (the options file shows it), Escape goes back, Return at once
# presses Play, Tab from Continue and Return twice pick Easy on the
# difficulty selection, an arrow brings the board's
# cursor, the arrows and digits fill the open cells of a one-puzzle library,
# and the solve enters the hall of fame. The pointer never moves.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey.sh"
source "$(dirname "$0")/one_puzzle.sh"
e2e_init "$@"

install_one_puzzle
write_tester_profile

start_desktop 1024x768
start_game
wait_for_geometry 1024x768+0+0
window_layout
keys() { xdotool key --window "$GAME_WINDOW" --delay 60 "$@"; }

# key_leaves_title NAME: Return on the title screen, then true once the
# window no longer shows the title's background (the title takes a key only
# once its loading pass is over).
key_leaves_title() {
    keys Return
    window_shot "$1"
    ! below "$(differing "$SHOTS/$1.png" "$BG_TITLE" 0 0)" 0.25
}

wait_until "the splash shows no logo" splash_shown keys-splash
wait_for_screen keys-title "$BG_TITLE"
wait_until "the title screen takes no key" key_leaves_title keys-after-title
wait_for_screen keys-main-menu "$BG_MAIN_MENU"
keys Tab Return          # from Play the focus comes to Options
wait_for_screen keys-options "$BG_OPTIONS"
keys Tab Right Right     # from Main menu round to the music slider, from 60 to 70 hundredths
keys Escape              # back; leaving writes the options file
music_at() { [ -f "$USER_FOLDER/options.dat" ] && [ "$(u32_at "$USER_FOLDER/options.dat" 9)" = "$1" ]; }
wait_until "the options file holds no music volume of 70 (see $SHOTS)" music_at 70
wait_for_screen keys-main-menu-again "$BG_MAIN_MENU"
keys Return              # the menu opens on Play: Return presses it
wait_for_screen keys-difficulty "$BG_DIFFICULTY"
keys Tab Return Return   # from Continue round to Easy, chosen, then again, as a double click
wait_for_play_screen board

# An arrow puts the cursor on the top-left cell, then arrows and digits.
col=0 row=0
keys Left
for cell in "${OPEN_CELLS[@]}"; do
    read -r c r <<<"$cell"
    while [ "$col" -lt "$c" ]; do keys Right; col=$(( col + 1 )); done
    while [ "$row" -lt "$r" ]; do keys Down; row=$(( row + 1 )); done
    keys "$(solution "$c" "$r")"
done
wait_until "the keyboard did not solve the puzzle (see $SHOTS)" test -f "$USER_FOLDER/highscores.dat"
wait_for_celebration celebration
keys Return  # closes the celebration
wait_for_play_screen next-game
quit_game
[ "$GAME_RC" = 0 ] || fail "the game exited $GAME_RC: $(cat "$WORK/game.err")"
echo "PASS: title to a solved game with the keyboard alone"
