#!/usr/bin/env bash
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

start_desktop 1920x1080
# The file is named from the folder the launcher was called in.
(cd "$RESOURCES" && VELMORA_CALLER_DIR="$WORK/elsewhere" exec "$GAME_BIN" --puzzle mine.txt \
    >"$WORK/game.out" 2>"$WORK/game.err") &
GAME_PID=$!
wait_for_window
shot() { import -window "$GAME_WINDOW" "$SHOTS/$1.png"; }
# The play screen: black bars above and below a lit background picture.
on_play_screen() {
    [ "$(pixel 512 10 "$1")" = 0,0,0 ] && [ "$(pixel 512 760 "$1")" = 0,0,0 ] &&
        awk -v b="$(convert "$1" -crop 640x640+29+60 +repage -colorspace Gray -format "%[fx:mean]" info:)" \
            'BEGIN { exit !(b > 0.1) }'
}
start=$SECONDS
until shot navigating && on_play_screen "$SHOTS/navigating.png"; do
    [ $(( SECONDS - start )) -lt 60 ] || fail "no play screen after the title (see $SHOTS)"
    xdotool mousemove --window "$GAME_WINDOW" 512 205 click 1  # the title's "click to begin"
    sleep 0.8
done
sleep 1.5  # the givens fade in
shot custom
board=$("$READ_BOARD" "$SHOTS/custom.png" "$RESOURCES") || fail "read_board on the custom board: $?"
givens=$(awk '/^givens/ {print $2}' <<<"$board")
[ "$givens" = "$PUZZLE" ] || fail "the board holds $givens, not the puzzle"
echo "custom puzzle on the board"

# P hides the board behind the paused picture and stops the clock; P again
# brings both back.
xdotool key --window "$GAME_WINDOW" p
sleep 0.5
shot paused
sleep 2
shot paused-later
clock() { convert "$SHOTS/$1.png" -crop 120x32+788+604 +repage "$WORK/clock-$1.png"; }
clock paused
clock paused-later
changed=$(compare -metric AE "$WORK/clock-paused.png" "$WORK/clock-paused-later.png" null: 2>&1 || true)
[ "${changed%%.*}" = 0 ] || fail "the clock moved while paused ($changed pixels)"
hidden=$("$READ_BOARD" "$SHOTS/paused.png" "$RESOURCES" | awk '/^givens/ {print $2}' || true)
[ "$hidden" != "$PUZZLE" ] || fail "the board shows while paused"
xdotool key --window "$GAME_WINDOW" p
sleep 1
shot going-on
board=$("$READ_BOARD" "$SHOTS/going-on.png" "$RESOURCES") || fail "read_board after the pause: $?"
[ "$(awk '/^givens/ {print $2}' <<<"$board")" = "$PUZZLE" ] || fail "the board did not come back after the pause"
echo "paused: board hidden, clock still; back after P"
quit_game
[ "$GAME_RC" = 0 ] || fail "the game exited $GAME_RC: $(cat "$WORK/game.err")"
[ ! -e "$USER_FOLDER/game0.dat" ] || fail "the custom game was written as the player's game"
echo "PASS"
