#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game opens a real window titled as it should be, picks its mode by the
# desktop (a window on a wide desktop, full screen on a 1024x768 one) and
# exits with status 0 when asked to quit.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

check_mode() {  # desktop, expected geometry
    start_desktop "$1"
    start_game
    [ "$(window_title)" = "Quorvane - Velmora Sudoku!" ] || fail "title is '$(window_title)'"
    # A busy X server may place the window a moment after mapping it.
    wait_for_geometry "$2"
    screenshot "desktop-$1"
    quit_game
    [ "$GAME_RC" = 0 ] || fail "desktop $1: exit status $GAME_RC"
    stop_desktop
}

# Wide desktop: full screen is switched off, a centred 1024x768 window.
check_mode 1920x1080 "1024x768+448+156"
# A 1024x768 desktop with the default full screen: the whole screen.
check_mode 1024x768 "1024x768+0+0"
# The same desktop once the window was chosen in the options: a 1024x768
# window would not fit, so it is 800x600.
mkdir -p "$USER_FOLDER"
printf '\xb1\x76\x90\xae\x00\x00\x00\x00\x50\x00\x00\x00\x3c\x00\x00\x00\x64' >"$USER_FOLDER/options.dat"
check_mode 1024x768 "800x600+112+84"


# No display at all: one clear line on stderr and a failure status, never a
# silent success.
rc=0
(cd "$RESOURCES" && DISPLAY=:maybe-not-there SDL_VIDEODRIVER=x11 "$GAME_BIN") 2>"$WORK/nodisplay.err" || rc=$?
[ "$rc" != 0 ] || fail "without a display the game reported success"
grep -q "cannot open display ':maybe-not-there'" "$WORK/nodisplay.err" || fail "no clear message: $(cat "$WORK/nodisplay.err")"
echo "no display: ok"
