#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The player, difficulty and options screens with the real binary. A first
# run asks for a name, the player selection creates a second player, the
# options switch to a window and store it, the difficulty selection starts a
# game through the rules; a second start then opens the 800x600 window that
# a 1024x768 desktop gets, with the same players.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey.sh"
e2e_init "$@"

OPTIONS="$USER_FOLDER/options.dat"

# Bytes of a file as spaced hex.
hex() { od -An -tx1 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# The name stored in slot i's profile: a length-prefixed string at offset 8.
stored_name() {
    local f="$USER_FOLDER/player$1.dat" len
    len=$(od -An -tu4 --endian=big -j8 -N4 "$f" | tr -d ' ')
    [ "$len" -gt 0 ] || return 0
    dd if="$f" bs=1 skip=12 count=$((len - 1)) 2>/dev/null
}

start_desktop 1024x768
start_game
wait_for_geometry 1024x768+0+0
window_layout
through_splash_and_title p1 "$BG_NEW_PLAYER"
name_new_player p1 ann

click_at $MENU_CHANGE_PLAYER
wait_for_screen choose-player "$BG_CHOOSE_PLAYER" 0.5
click_at $(player_end_button 2)  # create in the third row (slot 2)
wait_for_dialog choose-player-name-dialog "$POPUP_NAME"
type_text bob
press Return
wait_for_screen choose-player-dialog-closed "$BG_CHOOSE_PLAYER" 0.5
wait_for_change choose-player-bob "$SHOTS/choose-player.png" $(player_name 2)
click_at $(player_row 0)  # ann again
wait_for_change choose-player-ann-current "$SHOTS/choose-player-bob.png" $(player_mark 0)
click_at $(player_end_button 2)  # delete bob? No.
wait_for_dialog choose-player-delete-question "$POPUP_DELETE"
click_at $DIALOG_NO
wait_for_screen choose-player-kept "$BG_CHOOSE_PLAYER" 0.5
press Escape
wait_for_screen main-menu-ann "$BG_MAIN_MENU"

click_at $MENU_OPTIONS
wait_for_screen options "$BG_OPTIONS"
click_at 400 599  # the windowed box's label
wait_until "still full screen after choosing the window" is_windowed
wait_for_screen options-windowed "$BG_OPTIONS"
press Escape
wait_for_screen main-menu-windowed "$BG_MAIN_MENU"
[ "$(hex "$OPTIONS")" = "b1 76 90 ae 00 00 00 00 50 00 00 00 3c 00 00 00 64" ] ||
    fail "options.dat after choosing the window: $(hex "$OPTIONS")"

click_at $MENU_PLAY
wait_for_screen choose-game "$BG_DIFFICULTY"
move_to 430 230  # Medium, twice quickly: a double click
sleep 0.2  # the pointer rests a moment before the clicks
xdotool click --repeat 2 --delay 120 1
wait_for_screen after-double-click "$BG_HOW_TO_PLAY"
press Escape
wait_for_play_screen after-rules

# Quit from the main menu: Escape until the quit question, then yes.
press Escape
wait_for_screen back-to-main-menu "$BG_MAIN_MENU"
press Escape
wait_for_dialog quit-question "$POPUP_QUIT"
press Return
wait_for_exit
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC"
[ "$(stored_name 0)" = ann ] || fail "slot 0 holds '$(stored_name 0)'"
[ "$(stored_name 2)" = bob ] || fail "slot 2 holds '$(stored_name 2)'"

# Best ranks 5, 3, 0 and 1 for ann (after her 3-byte name, at offset 31).
printf '\0\0\0\x05\0\0\0\x03\0\0\0\0\0\0\0\x01' |
    dd of="$USER_FOLDER/player0.dat" bs=1 seek=31 conv=notrunc 2>/dev/null

# Second start on the same desktop: the stored window choice gives 800x600.
start_game
wait_for_geometry 922x691+51+38
window_layout
through_splash_and_title p2 "$BG_MAIN_MENU"
click_at $MENU_OPTIONS
wait_for_screen window-options "$BG_OPTIONS"
press Escape
wait_for_screen window-main-menu "$BG_MAIN_MENU"
click_at $MENU_CHANGE_PLAYER
wait_for_screen window-choose-player "$BG_CHOOSE_PLAYER" 0.5
press Escape
wait_for_screen window-main-menu-again "$BG_MAIN_MENU"
click_at $MENU_PLAY  # ann's Medium game from the first run comes back
wait_for_play_screen window-resumed-game
click_at $CHANGE_DIFFICULTY_BUTTON
wait_for_screen window-choose-game "$BG_DIFFICULTY"
move_to 760 230  # the pointer on Expert lights its hot spot
wait_for_change window-choose-game-expert "$SHOTS/window-choose-game.png" 680 161 160 140 0.05
quit_game
[ "$GAME_RC" = 0 ] || fail "second start: exit status $GAME_RC"
echo "player menus: ok"
