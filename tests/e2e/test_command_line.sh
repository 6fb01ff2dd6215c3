#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line of the real binary: --help and --version answer on stdout
# with status 0, the version is the Debian changelog's; an unknown option and
# a puzzle without exactly one solution are refused with status 2 and leave
# no trace; `--puzzle FILE` opens that puzzle on the play screen right after
# the title, named "Custom", and the player's own game file is left alone.
# P pauses it: the board is hidden and the clock stands until P again.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/one_puzzle.sh"
e2e_init "$@"
SOURCE=$(readlink -f "$(dirname "$0")/../..")
READ_BOARD="${E2E_READ_BOARD:?the path of read_board}"

# ---- answers that need no window
out=$("$GAME_BIN" --version) || fail "--version exited $?"
changelog=$(head -n1 "$SOURCE/debian/changelog" | sed -E 's/^[^(]*\(([^)]*)\).*/\1/')
[ "$out" = "velmora-sudoku $changelog" ] || fail "--version says '$out', the changelog $changelog"
"$GAME_BIN" --help >"$WORK/help.out" 2>"$WORK/help.err" || fail "--help exited $?"
grep -q -- "--puzzle" "$WORK/help.out" || fail "--help does not name --puzzle"
[ ! -s "$WORK/help.err" ] || fail "--help wrote to stderr"

refused() {  # expected-stderr-part ARGS...: status 2, the part on stderr, nothing on stdout
    local part=$1 rc=0
    shift
    "$GAME_BIN" "$@" >"$WORK/refused.out" 2>"$WORK/refused.err" || rc=$?
    [ "$rc" = 2 ] || fail "$* exited $rc, expected 2"
    grep -q -- "$part" "$WORK/refused.err" || fail "$*: stderr lacks '$part': $(cat "$WORK/refused.err")"
    [ ! -s "$WORK/refused.out" ] || fail "$*: wrote to stdout"
}
refused "unknown option" --fullscreen
refused "Usage:" --fullscreen
refused "no solution" --puzzle "55$(printf '.%.0s' $(seq 79))"
refused "more than one solution" --puzzle "$(printf '.%.0s' $(seq 81))"
refused "81 cells" --puzzle "123"
[ ! -e "$XDG_DATA_HOME/Quorvane" ] || fail "a refused command line made the user folder"

# ---- a player with a game of their own, and a puzzle in a file
write_tester_profile
PUZZLE="53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"
mkdir -p "$WORK/elsewhere"
echo "$PUZZLE" >"$WORK/elsewhere/mine.txt"

start_desktop 1024x768
# The file is named from the folder the launcher was called in.
(cd "$RESOURCES" && VELMORA_CALLER_DIR="$WORK/elsewhere" exec "$GAME_BIN" --puzzle mine.txt \
    >"$WORK/game.out" 2>"$WORK/game.err") &
GAME_PID=$!
wait_for_window
window_layout

# click_to_play NAME: a click on the title's "click to begin", then true once
# the play screen shows (the title takes a click only after its loading pass).
click_to_play() {
    click_at 512 205
    window_shot "$1"
    on_play_screen "$SHOTS/$1.png"
}
wait_until "no play screen after the title (see $SHOTS)" click_to_play navigating
wait_for_board custom
[ "$GIVENS" = "$PUZZLE" ] || fail "the board holds $GIVENS, not the puzzle"
echo "custom puzzle on the board"

# P hides the board behind the paused picture and stops the clock; P again
# brings both back.
board_hidden() {
    window_shot "$1"
    [ "$(read_board "$SHOTS/$1.png" 2>/dev/null | awk '/^givens/ {print $2}' || true)" != "$PUZZLE" ]
}
clock() { convert "$SHOTS/$1.png[$(region 788 604 120 32)]" +repage "$WORK/clock-$1.png"; }
press p
wait_until "the board shows while paused" board_hidden paused
sleep 2  # long enough for a running clock to show another second
window_shot paused-later
clock paused
clock paused-later
changed=$(compare -metric AE "$WORK/clock-paused.png" "$WORK/clock-paused-later.png" null: 2>&1 || true)
[ "${changed%%.*}" = 0 ] || fail "the clock moved while paused ($changed pixels)"
press p
wait_for_board going-on
[ "$GIVENS" = "$PUZZLE" ] || fail "the board did not come back after the pause"
echo "paused: board hidden, clock still; back after P"
quit_game
[ "$GAME_RC" = 0 ] || fail "the game exited $GAME_RC: $(cat "$WORK/game.err")"
[ ! -e "$USER_FOLDER/game0.dat" ] || fail "the custom game was written as the player's game"
echo "PASS"
