#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The menus with the real binary: the splash hands over to the title, the
# title waits for its loading pass and then a click, the main menu opens the
# rules, the box there is unchecked, Escape returns, and the quit question
# answered with Return saves the players and ends the game with status 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey.sh"
e2e_init "$@"

# A player "ann" in slot 0 who wants the rules shown (a short profile file:
# what is missing reads as 0).
write_player() {
    mkdir -p "$USER_FOLDER"
    printf '\x50\x70\xB6\xF4\0\0\0\0\0\0\0\x04ann\0\0\0\0\0\0\x01\x01' >"$USER_FOLDER/player0.dat"
}

# The byte of slot 0's file that holds showHowToPlay.
show_how_to_play_byte() {
    od -An -tu1 -j22 -N1 "$USER_FOLDER/player0.dat" | tr -d ' '
}

start_desktop 1024x768
write_player
[ "$(show_how_to_play_byte)" = 1 ] || fail "the test profile is not as meant"
start_game
wait_for_geometry 1024x768+0+0
window_layout
through_splash_and_title menus "$BG_MAIN_MENU"
click_at $MENU_HELP
wait_for_screen how-to-play "$BG_HOW_TO_PLAY"
click_at 120 715  # the caption beside the box
wait_for_change how-to-play-unchecked "$SHOTS/how-to-play.png" 13 692 40 40 0.1
press Escape
wait_for_screen main-menu "$BG_MAIN_MENU"
press Escape
wait_for_dialog quit-question "$POPUP_QUIT"
press Return
wait_for_exit
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC"
[ "$(show_how_to_play_byte)" = 0 ] || fail "the unchecked box was not saved for the player"
echo "menus: ok"
