#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A player's data survives a kill, a closed terminal and a second copy:
#  - three rounds of a journey (a new player, back to Tester, Play, digits
#    typed one at a time) each ended by kill -9 at a random moment among the
#    digits: every digit typed at least a second before the kill is in
#    game0.dat, every player created that long before in its playerN.dat, and
#    the next start brings the kept game back (the seed is printed;
#    E2E_SEED=N repeats the rounds);
#  - SIGHUP and SIGQUIT right after a digit, before the autosave: the game
#    ends with status 0 and the digit is in the file;
#  - a second copy on the same folder shows its window of the already-open
#    picture and ends with status 1 and "already open" on stderr on a key, a
#    click and after 20 s, every file of the folder byte for byte as before;
#    once the first copy is killed, a third starts normally on its data.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/one_puzzle.sh"
source "$(dirname "$0")/journey.sh"
source "$(dirname "$0")/games_kept.sh"
e2e_init "$@"

# Four open rows: more cells than the rounds fill, so the puzzle is never solved.
OPEN_CELLS=()
for r in 0 1 2 3; do for c in 0 1 2 3 4 5 6 7 8; do OPEN_CELLS+=("$c $r"); done; done
install_one_puzzle
write_tester_profile
# options.dat: windowed (a full-screen first copy holds the keyboard and the
# pointer, and a second copy's window could take no key), sound 80, music 60,
# effects 100.
printf '\xb1\x76\x90\xae\x00\x00\x00\x00\x50\x00\x00\x00\x3c\x00\x00\x00\x64' >"$USER_FOLDER/options.dat"
GEOMETRY=922x691+51+38

SEED=${E2E_SEED:-$(( $(date +%s%N) % 32768 ))}
echo "seed $SEED (E2E_SEED=$SEED repeats the kill moments)"
RANDOM=$SEED

cell_at() { echo "$(( 29 + 72 * $1 + 35 )) $(( 60 + 72 * $2 + 35 ))"; }
now_ms() { local t=${EPOCHREALTIME/./}; echo $(( t / 1000 )); }

# kept_digits FILE: the 81 digits of a game file (version 3: a 16-byte
# header, 81 givens, then each cell's digit, its count of marks and the marks).
kept_digits() {
    local -a b
    read -r -a b < <(od -An -tu1 -v "$1" | tr -s ' \n' '  ')
    [ "${#b[@]}" -gt 97 ] || { printf -- "-%.0s" $(seq 81); echo; return; }  # no game kept
    local off=97 k out=""
    for k in $(seq 0 80); do
        out+=${b[$off]}
        off=$(( off + 2 + b[off + 1] ))
    done
    echo "$out"
}

# start_to_menu PREFIX: a start of the game on the kept folder, to the main menu.
start_to_menu() {
    start_game
    wait_for_geometry "$GEOMETRY"
    window_layout
    through_splash_and_title "$1" "$BG_MAIN_MENU"
}

# The digits typed: the open cell's index (0..35), its digit and when.
TYPED_CELL=()
TYPED_DIGIT=()
TYPED_AT=()
NEXT_OPEN=0
# type_next: a click on the next open cell and its digit; notes the time.
type_next() {
    click_next
    key_next
}
click_next() {
    click_at $(cell_at $(( NEXT_OPEN % 9 )) $(( NEXT_OPEN / 9 )))
}
key_next() {
    local c=$(( NEXT_OPEN % 9 )) r=$(( NEXT_OPEN / 9 )) d
    d=$(solution "$c" "$r")
    xdotool key "$d"
    TYPED_CELL+=($(( r * 9 + c )))
    TYPED_DIGIT+=("$d")
    TYPED_AT+=("$(now_ms)")
    NEXT_OPEN=$(( NEXT_OPEN + 1 ))
    sleep 0.1
}
# The players made: slot, name and when.
MADE_SLOT=()
MADE_NAME=()
MADE_AT=()

# check_kept KILLED_AT: what was typed or made a second before KILLED_AT is kept.
check_kept() {
    local digits i checked=0 lost=0
    digits=$(kept_digits "$(game_file 0)")
    for i in "${!TYPED_CELL[@]}"; do
        if [ $(( $1 - TYPED_AT[i] )) -ge 1000 ]; then
            expect "cell ${TYPED_CELL[i]} typed $(( $1 - TYPED_AT[i] )) ms before the kill" \
                "${digits:${TYPED_CELL[i]}:1}" "${TYPED_DIGIT[i]}"
            checked=$(( checked + 1 ))
        elif [ "${digits:${TYPED_CELL[i]}:1}" = 0 ]; then
            lost=$(( lost + 1 ))
        fi
    done
    for i in "${!MADE_SLOT[@]}"; do
        [ $(( $1 - MADE_AT[i] )) -ge 1000 ] || continue
        expect "player ${MADE_NAME[i]} made $(( $1 - MADE_AT[i] )) ms before the kill" \
            "$(profile_name "$(player_file "${MADE_SLOT[i]}")")" "${MADE_NAME[i]}"
    done
    echo "  $checked digits kept of those a second old, $lost younger ones lost"
    # A younger digit lost is no longer typed: later rounds do not look for it.
    local cells=() typed=() at=()
    for i in "${!TYPED_CELL[@]}"; do
        [ "${digits:${TYPED_CELL[i]}:1}" = "${TYPED_DIGIT[i]}" ] || continue
        cells+=("${TYPED_CELL[i]}"); typed+=("${TYPED_DIGIT[i]}"); at+=("${TYPED_AT[i]}")
    done
    TYPED_CELL=("${cells[@]}"); TYPED_DIGIT=("${typed[@]}"); TYPED_AT=("${at[@]}")
}

start_desktop 1024x768

# ---- three rounds, each ended by kill -9 among the digits
NAMES=(Tester bob cy dee)
for round in 1 2 3; do
    p=round$round
    start_to_menu "$p"
    create_player "$p-new" "$round" "${NAMES[$round]}"
    MADE_SLOT+=("$round"); MADE_NAME+=("${NAMES[$round]}"); MADE_AT+=("$(now_ms)")
    change_player_to "$p-back" 0
    if [ "$round" = 1 ]; then
        double_click_easy "$p-difficulty"
        wait_for_play_screen "$p-board"
        # A dealt game is kept from its first digit on: one, before the
        # random part, so that every later round has a game to come back to.
        type_next
        wait_until "$p: the first digit is not kept" test -s "$(game_file 0)"
    else
        resume "$p-resumed"  # the kept game, not the difficulty screen
    fi
    moves=$(( RANDOM % 6 + 1 ))
    pause=$(( RANDOM % 1500 ))
    for _ in $(seq "$moves"); do type_next; done
    sleep "$(awk -v m="$pause" 'BEGIN {printf "%.3f", m / 1000}')"
    game_alive "$p: before the kill"
    kill -KILL "$GAME_PID"
    KILLED_AT=$(now_ms)
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=""
    echo "round $round: killed $pause ms after the last of $moves digits"
    check_kept "$KILLED_AT"
done
echo "kill -9 at random moments: ok"

# ---- SIGHUP and SIGQUIT right after a digit: saved on the way out
# cell_shows NAME CELL: the window shot NAME shows a digit in the open cell
# (its rectangle differs from the shot NAME-before, taken with the cursor
# already on it).
cell_shows() {
    window_shot "$1"
    ! below "$(region_difference "$SHOTS/$1-before.png" "$SHOTS/$1.png" \
        $(( 29 + 72 * ($2 % 9) + 10 )) $(( 60 + 72 * ($2 / 9) + 10 )) 50 50)" 0.05
}
for sig in HUP QUIT; do
    p=sig$sig
    start_to_menu "$p"
    resume "$p-board"
    saved_by_signal=""
    for _ in 1 2 3; do
        click_next
        sleep 0.3
        window_shot "$p-before"
        key_next
        cell=${TYPED_CELL[-1]}
        WAIT_SECONDS=5 wait_until "$p: the digit does not show" cell_shows "$p" "$cell"
        digits=$(kept_digits "$(game_file 0)")
        if [ "${digits:$cell:1}" = 0 ]; then
            kill -"$sig" "$GAME_PID"
            saved_by_signal=$cell
            break
        fi
        # The autosave came first (a slow machine): once more, with the next cell.
        cursor_faded "$p-again" $BOARD_AREA
    done
    [ -n "$saved_by_signal" ] || fail "$p: the autosave came before every SIG$sig"
    wait_for_exit
    expect "exit status after SIG$sig" "$GAME_RC" 0
    [ ! -s "$WORK/game.err" ] || fail "$p: the game said on stderr: $(cat "$WORK/game.err")"
    digits=$(kept_digits "$(game_file 0)")
    expect "the digit typed right before SIG$sig" "${digits:$saved_by_signal:1}" "${TYPED_DIGIT[-1]}"
    echo "SIG$sig saves the digit typed right before it: ok"
done

# ---- a second copy on the same folder
folder_state() {
    (cd "$USER_FOLDER" && find . -mindepth 1 -printf '%y %p\n' | sort && find . -type f -print0 | sort -z |
        xargs -0 sha256sum)
}
PICTURE="$WORK/alreadyopen.png"
tail -c +9 "$RESOURCES/.i/menu/popup_alreadyopen_bg.png" >"$PICTURE"
read -r PIC_W PIC_H < <(identify -format "%w %h\n" "$PICTURE")

# second_window PID: SECOND_WINDOW is the window of that process, once it has one.
second_window() {
    SECOND_WINDOW=$(xdotool search --all --pid "$1" --name "^Velmora Sudoku$" 2>/dev/null | head -n1)
    [ -n "$SECOND_WINDOW" ]
}
# second_window_shows NAME: the second copy's window holds its picture (at
# most an eighth of its pixels differ clearly, 7 % measured: the picture is painted without
# its four lines, which the copy writes over it in the player's language;
# a window without the picture differs nearly everywhere).
second_window_shows() {
    local geometry x y count
    geometry=$(xwininfo -id "$SECOND_WINDOW" | awk '/-geometry/ {print $2}')
    [ "${geometry%%+*}" = "${PIC_W}x${PIC_H}" ] || return 1
    x=$(xwininfo -id "$SECOND_WINDOW" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$SECOND_WINDOW" | awk '/Absolute upper-left Y/ {print $4}')
    SECOND_X=$x; SECOND_Y=$y
    import -window root -crop "${PIC_W}x${PIC_H}+$x+$y" +repage "$SHOTS/$1.png"
    count=$(compare -metric AE -fuzz 10% "$SHOTS/$1.png" "$PICTURE" null: 2>&1 || true)
    [ "${count%% *}" -le $(( PIC_W * PIC_H / 8 )) ]
}

# second_copy HOW: a second copy, its window, then HOW (key, click or
# nothing); it must end with status 1 and the line, the folder untouched.
second_copy() {
    local how=$1 pid rc=0 started shown limit
    started=$(now_ms)
    (cd "$RESOURCES" && exec "$GAME_BIN" >"$WORK/second.out" 2>"$WORK/second.err") &
    pid=$!
    WAIT_SECONDS=15 wait_until "$how: the second copy shows no window ($(cat "$WORK/second.err"))" second_window "$pid"
    WAIT_SECONDS=10 wait_until "$how: the second copy's window is not its picture" second_window_shows "second-$how"
    shown=$(now_ms)
    xdotool mousemove $(( SECOND_X + PIC_W / 2 )) $(( SECOND_Y + PIC_H / 2 ))
    sleep 0.1
    case "$how" in
        key) xdotool key space; limit=5 ;;
        click) xdotool click 1; limit=5 ;;
        wait) limit=35 ;;
    esac
    WAIT_SECONDS=$limit wait_until "$how: the second copy did not end" game_gone "$pid"
    wait "$pid" || rc=$?
    expect "$how: the second copy's status" "$rc" 1
    grep -q "the game is already open for this user" "$WORK/second.err" ||
        fail "$how: the second copy said: $(cat "$WORK/second.err")"
    [ ! -s "$WORK/second.out" ] || fail "$how: the second copy said on stdout: $(cat "$WORK/second.out")"
    if [ "$how" = wait ]; then
        [ $(( $(now_ms) - started )) -ge 19500 ] || fail "the second copy left alone closed after $(( $(now_ms) - started )) ms"
    fi
    [ "$(folder_state)" = "$BEFORE" ] || fail "$how: the second copy changed the folder: $(diff <(echo "$BEFORE") <(folder_state))"
    echo "a second copy, closed by $how $(( $(now_ms) - shown )) ms after its window showed: ok"
}

start_to_menu first
KEPT=$(kept_digits "$(game_file 0)")
sleep 1.5  # the first copy's own autosave of the title's click is done
BEFORE=$(folder_state)
second_copy key
second_copy click
second_copy wait
game_alive "the first copy beside the second ones"

# ---- the first copy killed: its lock goes with it, a third copy starts normally
kill -KILL "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=""
start_to_menu third
resume third-board
expect "the kept digits after the third start" "$(kept_digits "$(game_file 0)")" "$KEPT"
boards_alike "$SHOTS/sigQUIT-board.png" "$SHOTS/third-board.png" &&
    fail "the third copy's board does not hold the digit typed before SIGQUIT"
quit_game
expect "the third copy's exit status" "$GAME_RC" 0
grep -q "already open" "$WORK/game.err" && fail "the third copy found the folder held: $(cat "$WORK/game.err")"
echo "two copies on one folder: ok"
