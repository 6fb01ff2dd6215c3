#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game opens a real window titled as it should be, full screen at the
# desktop's own size by default on every desktop shape, or a window of a step
# of scale that fits; a window the player resizes shows the same screen
# scaled, and its size is kept for the next start. It exits with status 0
# when asked to quit.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey.sh"
e2e_init "$@"

WINDOWED='\xb1\x76\x90\xae\x00\x00\x00\x00\x50\x00\x00\x00\x3c\x00\x00\x00\x64'

# check_mode DESKTOP GEOMETRY: the first start's window, and its title screen
# whole (nothing cut off, the picture scaled to the window).
check_mode() {
    start_desktop "$1"
    start_game
    [ "$(window_title)" = "Velmora Sudoku" ] || fail "title is '$(window_title)'"
    # A busy X server may place the window a moment after mapping it.
    wait_for_geometry "$2"
    window_layout
    wait_for_screen "title-$1" "$BG_TITLE"
    quit_game
    [ "$GAME_RC" = 0 ] || fail "desktop $1: exit status $GAME_RC"
    stop_desktop
}

# Default options (full screen) on the small, the wide and the 4K desktop.
check_mode 800x600 "800x600+0+0"
check_mode 1920x1080 "1920x1080+0+0"
check_mode 3840x2160 "3840x2160+0+0"
# A window chosen in the options: nine tenths of a 1024x768 desktop's height.
mkdir -p "$USER_FOLDER"
printf "$WINDOWED" >"$USER_FOLDER/options.dat"
check_mode 1024x768 "922x691+51+38"

# A window on a 2560x1440 desktop is 1.5x; resized by the test, it shows the
# title screen at the new size, and the next start has that size again.
start_desktop 2560x1440
start_game
wait_for_geometry "1536x1152+512+144"
xdotool windowsize "$GAME_WINDOW" 1300 700
wait_for_geometry "1300x700+512+144"
window_layout
wait_for_screen resized-title "$BG_TITLE"
[ "$WIN_W" = 933 ] || fail "the screen in a 1300x700 window is $WIN_W wide"
quit_game
expect "window.dat" "$(cat "$USER_FOLDER/window.dat")" "1300x700"
start_game
wait_for_geometry "1300x700+630+370"
quit_game
stop_desktop
rm -f "$USER_FOLDER/window.dat" "$USER_FOLDER/options.dat"

# No display at all: one clear line on stderr and a failure status, never a
# silent success.
rc=0
(cd "$RESOURCES" && DISPLAY=:maybe-not-there SDL_VIDEODRIVER=x11 "$GAME_BIN") 2>"$WORK/nodisplay.err" || rc=$?
[ "$rc" != 0 ] || fail "without a display the game reported success"
grep -q "cannot open display ':maybe-not-there'" "$WORK/nodisplay.err" || fail "no clear message: $(cat "$WORK/nodisplay.err")"
echo "no display: ok"
echo "window modes: ok"
