#!/usr/bin/env bash
# The menus with the real binary: the splash hands over to the title, the
# title waits for its loading pass and then a click, the main menu opens the
# rules, the box there is unchecked, Escape returns, and the quit question
# answered with Return saves the players and ends the game with status 0.
source "$(dirname "$0")/lib.sh"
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

# Largest channel value of a screenshot, 0..1 (0 = all black).
brightest() {
    convert "$SHOTS/$1.png" -format '%[fx:maxima]' info:
}

start_desktop 1024x768
write_player
[ "$(show_how_to_play_byte)" = 1 ] || fail "the test profile is not as meant"
start_game
sleep 1.5
screenshot splash
awk "BEGIN {exit !($(brightest splash) > 0.5)}" || fail "the splash shows no logo"
sleep 5  # the rest of the splash, the fade in and the loading pass
screenshot title
xdotool mousemove 512 384 click 1
sleep 1.5
screenshot main-menu
xdotool mousemove 512 510 sleep 0.1 mousemove 512 517 click 1
sleep 1.5
screenshot how-to-play
xdotool mousemove 120 715 click 1  # the caption beside the box
sleep 0.3
screenshot how-to-play-unchecked
xdotool key Escape
sleep 1.5
xdotool key Escape
sleep 0.8
screenshot quit-question
xdotool key Return
wait_for_exit 10
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC"
[ "$(show_how_to_play_byte)" = 0 ] || fail "the unchecked box was not saved for the player"
echo "menus: ok"
