#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the autosave costs, measured on the real game under Xvfb and strace:
# a kept game is given MEASURE_MOVES moves (60) at a brisk pace, then a move
# every 2 s for MEASURE_SECONDS (60); the figures are those of that window:
#   - saves (bursts of file calls on the user folder), files renamed, bytes
#     written to the user folder's files, and the storage layer's write_bytes
#     of /proc/PID/io;
#   - the time of one save, from its first open of a temporary file to its
#     last rename (strace's own cost included: an upper bound), and of its
#     fsync calls.
# Usage: bash scripts/measure-saves.sh [build-dir]   (build first)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(readlink -f "${1:-$ROOT/build}")
MOVES=${MEASURE_MOVES:-60}
WINDOW=${MEASURE_SECONDS:-60}
[ -x "$BUILD/velmora-sudoku" ] || { echo "no $BUILD/velmora-sudoku: build first" >&2; exit 1; }
command -v strace >/dev/null || { echo "strace is needed (apt-get install strace)" >&2; exit 1; }

source "$ROOT/tests/e2e/lib.sh"
source "$ROOT/tests/e2e/one_puzzle.sh"
source "$ROOT/tests/e2e/journey.sh"
e2e_init "$BUILD/velmora-sudoku" "$ROOT/resources"
OPEN_CELLS=()
for r in 0 1 2 3; do for c in 0 1 2 3 4 5 6 7 8; do OPEN_CELLS+=("$c $r"); done; done
install_one_puzzle
write_tester_profile
REAL_BIN=$GAME_BIN
TRACE="$WORK/strace.log"
GAME_BIN="$WORK/traced-game"
printf '#!/bin/sh\nexec strace -f -ttt -T -y -o "%s" -e trace=openat,write,fsync,fdatasync,rename,renameat,renameat2,unlink "%s" "$@"\n' \
    "$TRACE" "$REAL_BIN" >"$GAME_BIN"
chmod +x "$GAME_BIN"

start_desktop 1024x768
start_game
STRACE_PID=$GAME_PID
wait_until "the traced game did not start" pgrep -P "$STRACE_PID" >/dev/null
PID=$(pgrep -P "$STRACE_PID" | head -n1)
wait_for_geometry 1024x768+0+0
window_layout
through_splash_and_title saves "$BG_MAIN_MENU"
double_click_easy saves-difficulty
wait_for_play_screen saves-board

# move I: a digit in open cell I % 35 (the 36th stays open), a wrong one on the first pass over the
# cells and the right one on the second, so the puzzle is never solved.
move() {
    local k=$(( $1 % 35 )) c r d
    c=$(( k % 9 )); r=$(( k / 9 ))
    d=$(solution "$c" "$r")
    [ $(( $1 / 35 % 2 )) = 0 ] && d=$(( d % 9 + 1 ))
    click_at $(( 29 + 72 * c + 35 )) $(( 60 + 72 * r + 35 ))
    xdotool key "$d"
}
for i in $(seq 0 $(( MOVES - 1 ))); do move "$i"; done
sleep 2  # the last autosave of the brisk moves
io_bytes() { awk '/^write_bytes/ {print $2}' "/proc/$PID/io"; }
FROM=$(date +%s.%N)
IO0=$(io_bytes)
i=$MOVES
end=$(( SECONDS + WINDOW ))
while [ "$SECONDS" -lt "$end" ]; do
    t=$(date +%s%N)
    move "$i"
    i=$(( i + 1 ))
    while [ $(( $(date +%s%N) - t )) -lt 2000000000 ]; do sleep 0.05; done
done
sleep 1  # the window's last autosave
TO=$(date +%s.%N)
IO1=$(io_bytes)
kill -TERM "$PID"
wait "$STRACE_PID" || true
GAME_PID=""

awk -v from="$FROM" -v to="$TO" -v folder="$USER_FOLDER" -v moves=$(( i - MOVES )) -v io=$(( IO1 - IO0 )) '
    function dur(line) { if (match(line, /<[0-9.]+>$/)) return substr(line, RSTART + 1, RLENGTH - 2) + 0; return 0 }
    $2 + 0 < from || $2 + 0 > to { next }
    index($0, folder) == 0 { next }
    {
        t = $2 + 0
        if (last == "" || t - last > 0.2) { saves++; if (start != "") spans[saves - 1] = end_t - start; start = t }
        last = t; end_t = t + dur($0)
    }
    / write\(/ { n = $0; sub(/.*= /, "", n); sub(/ .*/, "", n); bytes += n }
    / rename/ { renamed++ }
    / fsync\(| fdatasync\(/ { syncs++; sync_t += dur($0) }
    END {
        if (start != "") spans[saves] = end_t - start
        m = 0; for (k = 1; k <= saves; k++) { total += spans[k]; if (spans[k] > m) m = spans[k] }
        printf "moves in the window:      %d in %.0f s\n", moves, to - from
        printf "saves:                    %d\n", saves
        printf "files renamed into place: %d\n", renamed
        printf "bytes written (write()):  %d\n", bytes
        printf "storage write_bytes:      %d\n", io
        if (saves) printf "one save, mean / longest: %.2f / %.2f ms (under strace)\n", 1000 * total / saves, 1000 * m
        if (syncs) printf "fsync calls, mean:        %d, %.2f ms\n", syncs, 1000 * sync_t / syncs
    }' "$TRACE"
echo "game file: $(stat -c %s "$USER_FOLDER/game0.dat") bytes; profile: $(stat -c %s "$USER_FOLDER/player0.dat") bytes"
echo "a save of the window, as strace saw it:"
awk -v from="$FROM" -v folder="$USER_FOLDER" '$2 + 0 > from + 10 && index($0, folder) { print; n++; if (n >= 12) exit }' "$TRACE" |
    sed "s|$USER_FOLDER|USER|g" | cut -c1-150
