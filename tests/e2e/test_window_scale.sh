#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game at other scales than 1x in a real window: a window resized by the
# player ends up exactly as sharp as one opened at that size (its pictures
# made again for the new scale, not left stretched); full screen chosen with
# F11 on a 16:9 desktop is still full screen at the next start; and at 1.5x a
# click on a board cell puts the cursor on that cell and a digit lands there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey.sh"
source "$(dirname "$0")/one_puzzle.sh"
e2e_init "$@"
install_one_puzzle
WINDOWED='\xb1\x76\x90\xae\x00\x00\x00\x00\x50\x00\x00\x00\x3c\x00\x00\x00\x64'
# The title's lettering: no pointer, no pulse, no animation over it.
LOGO="250 140 520 200"

# alike SHOT_A SHOT_B LX LY W H: at most 0.1 % of the rectangle's pixels
# differ by more than 1 % between two window shots.
alike() {
    local geometry count
    geometry=$(region "$3" "$4" "$5" "$6")
    count=$(compare -metric AE -fuzz 1% "$1[$geometry]" "$2[$geometry]" null: 2>&1 || true)
    awk -v c="${count%% *}" -v n=$(( $(physical "$5") * $(physical "$6") )) 'BEGIN {exit !(c <= n / 1000)}'
}
logo_as_opened() {
    window_shot resized
    alike "$SHOTS/opened.png" "$SHOTS/resized.png" $LOGO
}

# ---- a resized window: the title as a window opened at that size shows it
start_desktop 2560x1440
mkdir -p "$USER_FOLDER"
printf "$WINDOWED" >"$USER_FOLDER/options.dat"
printf '1800x1350' >"$USER_FOLDER/window.dat"
start_game
wait_for_geometry "1800x1350+380+45"
window_layout
wait_for_screen opened-title "$BG_TITLE"
wait_for_still opened $LOGO
quit_game
rm "$USER_FOLDER/window.dat"
start_game
wait_for_geometry "1536x1152+512+144"
wait_for_screen first-title "$BG_TITLE"
xdotool windowsize "$GAME_WINDOW" 1800 1350
sized() { [[ "$(window_geometry)" == 1800x1350+* ]]; }
wait_until "the window is $(window_geometry), not resized to 1800x1350" sized
window_layout
WAIT_SECONDS=20 wait_until "the resized window's title never became as sharp as a window opened at its size" \
    logo_as_opened
echo "resized window: as sharp as one opened at its size"

# ---- full screen by F11 on a 16:9 desktop, kept for the next start
press F11
wait_until "F11 gave no full screen" is_full_screen
quit_game
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC after F11"
start_game
wait_for_geometry "2560x1440+0+0"
window_layout
is_full_screen || fail "full screen chosen with F11 was not kept"
quit_game
stop_desktop
echo "full screen: kept"

# ---- at 1.5x (full screen on 1536x1152) a click lands on its cell
rm -f "$USER_FOLDER"/*
write_profile Ada 0 0 0
start_desktop 1536x1152
start_game
wait_for_geometry "1536x1152+0+0"
window_layout
through_splash_and_title s "$BG_MAIN_MENU"
click_at $MENU_PLAY
wait_for_screen s-difficulty "$BG_DIFFICULTY"
click_at $LEAVE_BUTTON
wait_for_board s-board
# The open cell in the middle, (4, 4): cell 40 of the game file.
click_at $(( 29 + 72 * 4 + 35 )) $(( 60 + 72 * 4 + 35 ))
press "$(solution 4 4)"
file="$USER_FOLDER/game0.dat"
# The cursor byte at 14; the players' digits at 97 + 2 * cell while no cell has marks.
cell_typed() { [ -f "$file" ] && [ "$(byte_at "$file" 14)" = 40 ] && [ "$(byte_at "$file" 177)" = "$(solution 4 4)" ]; }
wait_until "the click at 1.5x did not put the digit into cell (4, 4)" cell_typed
quit_game
echo "1.5x: the click landed on its cell"
echo "PASS"
