#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game against a damaged world. A missing user-data folder, FIFOs
# where its files should be, no puzzle libraries and no audio device: the
# game runs, plays and says nothing, and quits with 0. A folder that cannot be
# made (a file stands in its way): the same, with one line on stderr for each
# save that fails. A missing picture ends it with one clear line naming the
# file and a non-zero status.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey.sh"
e2e_init "$@"
SHIPPED="$RESOURCES"

# A test installation: symbolic links to the shipped files, so single files
# can be left out.
test_installation() {  # FOLDER
    mkdir -p "$1"
    cp -rs "$SHIPPED/.i" "$SHIPPED/.a" "$SHIPPED/data" "$1/"
}

# silent_run PREFIX NEXT_BG [STDERR_LINE]: start, the title, on to NEXT_BG,
# quit from there (Escape, the question answered with Return); status 0,
# nothing on stdout, and nothing on stderr but lines matching the extended
# regular expression STDERR_LINE (at least one, when it is given).
silent_run() {
    start_game
    wait_for_geometry 1024x768+0+0
    window_layout
    through_splash_and_title "$1" "$2"
    if [ "$2" = "$BG_NEW_PLAYER" ]; then
        name_new_player "$1" eve
    fi
    press Escape
    wait_for_dialog "$1-quit-question" "$POPUP_QUIT"
    press Return
    wait_for_exit
    expect "$1: exit status" "$GAME_RC" 0
    if [ -n "${3:-}" ]; then
        [ -s "$WORK/game.err" ] || fail "$1: nothing said on stderr"
        ! grep -Evq "$3" "$WORK/game.err" || fail "$1: the game said on stderr: $(grep -Ev "$3" "$WORK/game.err")"
    else
        [ ! -s "$WORK/game.err" ] || fail "$1: the game said on stderr: $(cat "$WORK/game.err")"
    fi
    [ ! -s "$WORK/game.out" ] || fail "$1: the game said on stdout: $(cat "$WORK/game.out")"
}

start_desktop 1024x768

# ---- no audio device at all, and no user-data folder yet: the folder is
# made on the way
rm -rf "$XDG_DATA_HOME"
SDL_AUDIODRIVER=no-such-driver silent_run no-audio-no-folder "$BG_NEW_PLAYER"
[ -f "$USER_FOLDER/player0.dat" ] || fail "no-audio-no-folder: the player was not saved"
echo "no audio device, missing user-data folder: ok"

# ---- the user-data folder cannot be made: a file has its name
rm -rf "$XDG_DATA_HOME"
mkdir -p "$XDG_DATA_HOME"
echo "not a folder" >"$XDG_DATA_HOME/Quorvane"
silent_run blocked-folder "$BG_NEW_PLAYER" \
    "^velmora-sudoku: could not save $USER_FOLDER/(player[0-4]|options|highscores)\.dat: Not a directory\$"
grep -q "could not save $USER_FOLDER/player0.dat: Not a directory" "$WORK/game.err" \
    || fail "blocked-folder: the failed save of the new player is not reported"
expect "blocked-folder: the file in the way" "$(cat "$XDG_DATA_HOME/Quorvane")" "not a folder"
expect "blocked-folder: files written" "$(find "$XDG_DATA_HOME" -mindepth 1 | wc -l)" 1
rm -f "$XDG_DATA_HOME/Quorvane"
echo "user-data folder that cannot be made: ok"

# ---- FIFOs where the options, two profiles and the hall of fame should be:
# read as missing files (no black screen waiting for a writer), replaced by
# the game's own files when it saves, and nothing kept of them
rm -rf "$XDG_DATA_HOME"
mkdir -p "$USER_FOLDER"
FIFOS="options.dat player0.dat player3.dat highscores.dat"
for f in $FIFOS; do mkfifo "$USER_FOLDER/$f"; done
silent_run fifos "$BG_NEW_PLAYER"
for f in player0.dat player3.dat; do
    [ -f "$USER_FOLDER/$f" ] && [ ! -p "$USER_FOLDER/$f" ] || fail "fifos: $f was not saved as a file"
done
expect "fifos: the new player" "$(profile_name "$USER_FOLDER/player0.dat")" eve
[ -z "$(find "$USER_FOLDER" -name '*.damaged')" ] || fail "fifos: a FIFO was kept aside"
rm -rf "$XDG_DATA_HOME"
mkdir -p "$XDG_DATA_HOME"
echo "FIFOs in place of the user files: ok"

# ---- no puzzle libraries: an empty grid that still takes digits
test_installation "$WORK/no-libraries"
rm -f "$WORK/no-libraries/data/"*.dat
RESOURCES="$WORK/no-libraries"
start_game
wait_for_geometry 1024x768+0+0
window_layout
through_splash_and_title no-lib "$BG_NEW_PLAYER"
name_new_player no-lib eve
click_at $MENU_PLAY
wait_for_screen no-lib-difficulty "$BG_DIFFICULTY"
click_at $LEAVE_BUTTON
wait_for_screen no-lib-how-to-play "$BG_HOW_TO_PLAY"
click_at $LEAVE_BUTTON
wait_for_play_screen no-lib-board
givens=$(read_board "$SHOTS/no-lib-board.png" 2>/dev/null | awk '/^givens/ {print $2}' || true)
expect "no-lib: givens" "$givens" "$(printf '.%.0s' $(seq 81))"
click_at $(( 29 + 35 )) $(( 60 + 35 ))
press 7
move_to $OUT_OF_THE_WAY
wait_for_change no-lib-typed "$SHOTS/no-lib-board.png" 29 60 70 70 0.05
press Escape
wait_for_screen no-lib-menu "$BG_MAIN_MENU"
press Escape
wait_for_dialog no-lib-quit-question "$POPUP_QUIT"
press Return
wait_for_exit
expect "no-lib: exit status" "$GAME_RC" 0
[ ! -s "$WORK/game.err" ] || fail "no-lib: the game said on stderr: $(cat "$WORK/game.err")"
echo "no puzzle libraries: ok"

# ---- a missing picture: one line naming it, a failure status. A fresh user
# folder: the game left on the empty grid above is no puzzle of the shipped
# libraries, and setting it aside would be a line of its own.
rm -rf "$XDG_DATA_HOME"
mkdir -p "$XDG_DATA_HOME"
test_installation "$WORK/no-picture"
rm -f "$WORK/no-picture/.i/menu/mainmenu_bg.jpg"
# A run that could not reach the (busy) X server at all says so and nothing
# of the picture; that run proves nothing here and is made again.
for _ in 1 2 3; do
    rc=0
    (cd "$WORK/no-picture" && timeout "$E2E_DEADLINE" "$GAME_BIN" >"$WORK/no-picture.out" 2>"$WORK/no-picture.err") ||
        rc=$?
    grep -q "Couldn't open X11 display" "$WORK/no-picture.err" || break
done
[ "$rc" != 0 ] && [ "$rc" != 124 ] || fail "missing picture: exit status $rc"
expect "missing picture: stderr lines" "$(wc -l <"$WORK/no-picture.err")" 1
grep -q "mainmenu_bg.jpg" "$WORK/no-picture.err" || fail "missing picture: the line does not name it: $(cat "$WORK/no-picture.err")"
echo "missing picture: ok ($(cat "$WORK/no-picture.err"), status $rc)"
