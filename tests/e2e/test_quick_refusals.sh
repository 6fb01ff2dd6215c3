#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the game refuses at once, each within a deadline of 5 seconds: without
# a display it ends with status 1 and "cannot open display" instead of
# drawing in the terminal (SDL_VIDEODRIVER unset, as a player has it);
# `--puzzle` with a FIFO, a device, a folder or a huge file ends with status 2
# and one line naming it, without waiting or reading; escape sequences in an
# argument reach stderr escaped; and started as the launcher starts it (in the
# data folder, VELMORA_CALLER_DIR naming where it was called from) a puzzle a
# cell short is told as such, under the argument's own name.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
LIMIT=5

# quick STATUS PART ENV-ARGS... -- GAME-ARGS...: runs the game from the data
# folder with `env ENV-ARGS`, waits at most LIMIT seconds for its end, and
# checks the status, PART on stderr and nothing on stdout.
quick() {
    local status=$1 part=$2 envs=() pid rc=0 start what
    shift 2
    while [ "$1" != "--" ]; do envs+=("$1"); shift; done
    shift
    what="${envs[*]} -- $*"
    start=$(date +%s%N)
    (cd "$RESOURCES" && exec env "${envs[@]}" "$GAME_BIN" "$@" >"$WORK/quick.out" 2>"$WORK/quick.err") &
    pid=$!
    local POLLS=0
    while kill -0 "$pid" 2>/dev/null; do
        if [ $(( ($(date +%s%N) - start) / 1000000 )) -ge $(( LIMIT * 1000 )) ]; then
            kill -KILL "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
            fail "$what: still running after $LIMIT s (stdout $(wc -c <"$WORK/quick.out") bytes)"
        fi
        poll_pause
    done
    wait "$pid" || rc=$?
    [ "$rc" = "$status" ] || fail "$what: exited $rc, expected $status: $(cat "$WORK/quick.err")"
    grep -qF -- "$part" "$WORK/quick.err" || fail "$what: stderr lacks '$part': $(cat "$WORK/quick.err")"
    [ ! -s "$WORK/quick.out" ] || fail "$what: wrote $(wc -c <"$WORK/quick.out") bytes to stdout"
    echo "$what: $rc in $(( ($(date +%s%N) - start) / 1000000 )) ms: $(head -n1 "$WORK/quick.err")"
}

# ---- no display: the driver a player's desktop has, not a terminal's
quick 1 "velmora-sudoku: cannot open display" -u DISPLAY -u SDL_VIDEODRIVER -- </dev/null
# A display number no server answers to.
n=4711
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
quick 1 "velmora-sudoku: cannot open display ':$n'" -u SDL_VIDEODRIVER DISPLAY=":$n" -- </dev/null

# ---- puzzle files refused before anything is read
mkfifo "$WORK/fifo"
mkdir "$WORK/folder"
truncate -s 1G "$WORK/huge.txt"
quick 2 "is not a regular file" -- --puzzle "$WORK/fifo"
quick 2 "is not a regular file" -- --puzzle /dev/zero
quick 2 "is a folder" -- --puzzle "$WORK/folder"
quick 2 "is larger than 64 KiB" -- --puzzle "$WORK/huge.txt"
[ ! -e "$XDG_DATA_HOME/Quorvane" ] || fail "a refused puzzle made the user folder"

# ---- an escape sequence in an argument is shown, not obeyed
quick 2 "unknown option '--\\x1b[2J'" -- $'--\e[2J'
! grep -q $'\e' "$WORK/quick.err" || fail "an escape character reached stderr"
quick 2 "'$WORK/\\x1b]0;title\\x07' is neither" -- --puzzle "$WORK/"$'\e]0;title\a'

# ---- as the launcher starts it
PUZZLE="53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"
mkdir -p "$WORK/caller"
quick 2 "a puzzle has 81 cells, this one has 80" VELMORA_CALLER_DIR="$WORK/caller" -- --puzzle "${PUZZLE:1}"
! grep -q "$WORK/caller" "$WORK/quick.err" || fail "the message names a path made up of the caller's folder"
quick 2 "'nothing.txt' is neither" VELMORA_CALLER_DIR="$WORK/caller" -- --puzzle nothing.txt
echo "PASS"
