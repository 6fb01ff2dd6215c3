#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the running game and its peers side by side under Xvfb and prints
# the figures as a Markdown table (the README's performance table comes from
# it). The programs take turns, round after round: each run starts one
# program with fresh home folders on a fresh desktop, pinned to one core, and
# takes it through its own screens to a puzzle, measuring
#   - exec until its main window is mapped;
#   - for Velmora, exec until its title takes a click;
#   - bytes read through read() until its first screen stands;
#   - processor and wake-ups on the first screen at rest, on Velmora's main
#     menu at rest and on the puzzle at rest (its clock running);
#   - RSS / PSS and the peak (VmHWM) with the puzzle on screen;
#   - processor with the pointer circling over the board;
#   - processor time of going full screen (Velmora: F11, every picture made
#     again for the new scale) or of a resize to the whole desktop (peers);
# and prints each figure's median over the rounds with its spread (min–max),
# then our benchmarks. How each figure is taken is said where it is taken.
#
# Usage: bash scripts/measure.sh [build-dir]      (build first; Release is best)
#   MEASURE_PROGRAMS="velmora-1x velmora-2x gnome-sudoku ksudoku" (the default):
#       velmora-1x   a 1024x768 window on a 1920x1080 desktop;
#       velmora-2x   a 2048x1536 window (scale 2) on a 3840x2160 desktop;
#       velmora-1x-silent  as velmora-1x without any audio driver;
#       gnome-sudoku, ksudoku  the peers, found in /usr/games or on PATH (a
#       peer not installed is left out with a line saying so), their
#       windows sized to 1024x768 so every board is drawn at about one size.
#   MEASURE_ROUNDS=N     rounds (default 5)
#   MEASURE_SECONDS=S    length of each processor window (default 10)
#   MEASURE_CPU=N        core for the program measured (default 2; Xvfb gets
#                        N+1, the pointer mover N+2, the sound server N+3)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(readlink -f "${1:-$ROOT/build}")
CPU=${MEASURE_CPU:-2}
ROUNDS=${MEASURE_ROUNDS:-5}
SECONDS_EACH=${MEASURE_SECONDS:-10}
PROGRAMS=${MEASURE_PROGRAMS:-velmora-1x velmora-2x gnome-sudoku ksudoku}
[ -x "$BUILD/velmora-sudoku" ] || { echo "no $BUILD/velmora-sudoku: build first" >&2; exit 1; }
export PATH="$PATH:/usr/games"
# GTK's settings kept in memory, so no settings service is started.
export GSETTINGS_BACKEND=memory

source "$ROOT/tests/e2e/lib.sh"
source "$ROOT/tests/e2e/journey.sh"
e2e_init "$BUILD/velmora-sudoku" "$ROOT/resources"
READ_BOARD="$BUILD/tests/e2e/read_board"
RESULTS="$WORK/results"
mkdir -p "$RESULTS"
WATCHER_PID=""
PULSE_PID=""
measure_cleanup() {
    [ -z "$WATCHER_PID" ] || kill "$WATCHER_PID" 2>/dev/null || true
    [ -z "$PULSE_PID" ] || kill "$PULSE_PID" 2>/dev/null || true
    e2e_cleanup
}
trap measure_cleanup EXIT

# ---- samples of a running process, every thread read without forking -------
now_us() { echo "${EPOCHREALTIME/./}"; }

# snapshot PID FILE: the time, then "TID CPU_NS SWITCHES" for every thread
# (schedstat's time on a processor; voluntary + nonvoluntary context
# switches: each time a thread sleeps and wakes again is one).
snapshot() {
    local d run rest
    {
        echo "T $(now_us)"
        for d in /proc/"$1"/task/*; do
            read -r run rest 2>/dev/null <"$d/schedstat" || continue
            echo "${d##*/} $run $(switches_of "$d/status" 2>/dev/null || echo 0)"
        done
    } >"$2"
}
switches_of() {  # STATUS_FILE
    local key value total=0
    while read -r key value; do
        case $key in voluntary_ctxt_switches: | nonvoluntary_ctxt_switches:) total=$(( total + value )) ;; esac
    done <"$1"
    echo "$total"
}

# delta PID BEFORE AFTER: "US CPU_NS SWITCHES SWITCHES_MAIN" between two
# snapshots, thread by thread: a thread born between them counts from zero,
# one that ended between them is left out (the kernel keeps no per-thread
# figures of ended threads), so no figure goes down.
delta() {
    awk -v main="$1" '$1 == "T" {t[FILENAME == ARGV[1]] = $2; next}
        FILENAME == ARGV[1] {c[$1] = $2; s[$1] = $3; next}
        {dc += $2 - c[$1]; ds += $3 - s[$1]; if ($1 == main) dm = $3 - s[$1]}
        END {printf "%.0f %.0f %.0f %.0f\n", t[0] - t[1], dc, ds, dm}' "$2" "$3"
}

# rest_window PID SECONDS: "CPU% WAKEUPS/s WAKEUPS_MAIN/s" over SECONDS; CPU
# in % of one core.
rest_window() {
    local t c a m
    snapshot "$1" "$WORK/rest.0"
    sleep "$2"
    snapshot "$1" "$WORK/rest.1"
    read -r t c a m < <(delta "$1" "$WORK/rest.0" "$WORK/rest.1")
    awk -v t="$t" -v c="$c" -v a="$a" -v m="$m" \
        'BEGIN {printf "%.4f %.2f %.2f\n", 100 * c / 1000 / t, a * 1e6 / t, m * 1e6 / t}'
}

# settle PID QUIET_SECONDS [SNAPSHOT]: until the process has used under 5 % of
# a core in every tenth of a second for QUIET_SECONDS in a row. From SNAPSHOT
# (or from the call): SETTLED_US is the time until that quiet began, QUIET_US
# and QUIET_NS the time and processor time until it ended.
settle() {
    local need=$(( $2 * 10 )) run=0 start=$SECONDS t c a m us=0 ns=0
    if [ -n "${3:-}" ]; then cp "$3" "$WORK/settle.prev"; else snapshot "$1" "$WORK/settle.prev"; fi
    SETTLED_US=0
    while [ "$run" -lt "$need" ]; do
        sleep 0.1
        snapshot "$1" "$WORK/settle.now"
        read -r t c a m < <(delta "$1" "$WORK/settle.prev" "$WORK/settle.now")
        mv "$WORK/settle.now" "$WORK/settle.prev"
        if [ $(( c * 20 )) -lt $(( t * 1000 )) ]; then
            [ "$run" -gt 0 ] || SETTLED_US=$us
            run=$(( run + 1 ))
        else
            run=0
        fi
        us=$(( us + t )); ns=$(( ns + c ))
        [ $(( SECONDS - start )) -lt "$E2E_DEADLINE" ] || fail "the program never came to rest"
        game_alive "settling"
    done
    QUIET_US=$us; QUIET_NS=$ns
}

# ---- the desktop, the sound server and the programs -------------------------
# watch_maps: every MapNotify on the root window, stamped as it arrives, into
# $WORK/maps ("TIME_US WINDOW_ID"); xev prints each event at once.
watch_maps() {
    rm -f "$WORK/maps" "$WORK/xev.fifo"
    mkfifo "$WORK/xev.fifo"
    (while IFS= read -r line; do
        case $line in MapNotify*)
            read -r next
            next=${next#*window }
            echo "$(now_us) $(( ${next%%,*} ))" ;;
        esac
    done <"$WORK/xev.fifo" >"$WORK/maps") &
    xev -root -event substructure >"$WORK/xev.fifo" &
    WATCHER_PID=$!
    # Listening once xev holds its connection to the X server.
    wait_until "xev did not connect" xev_connected
}
xev_connected() { [ -n "$(find "/proc/$WATCHER_PID/fd" -lname "socket:*" 2>/dev/null)" ]; }
stop_watch() { kill "$WATCHER_PID" 2>/dev/null || true; wait "$WATCHER_PID" 2>/dev/null || true; WATCHER_PID=""; }

# mapped_ms WINDOW: ms from exec to the first map of WINDOW ("" when unseen).
mapped_ms() {
    awk -v w="$1" -v t0="$(cat "$WORK/t0")" '$2 == w {printf "%.1f\n", ($1 - t0) / 1000; exit}' "$WORK/maps"
}

# start_audio: a private PulseAudio server playing into a null sink, on its
# own core, for all the programs; without pulseaudio, SDL's disk driver.
start_audio() {
    if ! command -v pulseaudio >/dev/null; then
        AUDIO_LINE="Sound: pulseaudio is not installed, so Velmora mixes through SDL's disk driver into /dev/null (it wakes every 46 ms whatever a sound card would do)."
        export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null SDL_DISKAUDIODELAY=46
        return
    fi
    local dir="$WORK/pulse"
    mkdir -p "$dir/home" "$dir/run"
    chmod 700 "$dir/run"
    HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" taskset -c $(( CPU + 3 )) pulseaudio -n --daemonize=no \
        --exit-idle-time=-1 --disallow-exit --use-pid-file=no --load=module-null-sink \
        --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" >"$WORK/pulse.log" 2>&1 &
    PULSE_PID=$!
    wait_until "pulseaudio did not start: $(cat "$WORK/pulse.log")" test -S "$dir/native"
    export PULSE_SERVER="unix:$dir/native" SDL_AUDIODRIVER=pulse
    AUDIO_LINE="Sound: a private PulseAudio server with a null sink (on core $(( CPU + 3 ))), which every program may play to; Velmora through SDL's pulse driver."
}

# fresh_home NAME: new home, data, config, cache and runtime folders.
fresh_home() {
    export HOME="$WORK/homes/$1"
    export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
    export XDG_RUNTIME_DIR="$HOME/run"
    mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    USER_FOLDER="$XDG_DATA_HOME/Quorvane/Velmora Sudoku"
}

# launch DIR COMMAND...: COMMAND from DIR, pinned, in a D-Bus session of its
# own; the time just before its exec lands in $WORK/t0, its process id in
# GAME_PID. The wrapper shell is pinned and execs COMMAND, so no exec lies
# between the stamp and the program.
launch() {
    local dir=$1
    shift
    rm -f "$WORK/t0" "$WORK/pid"
    (cd "$dir" && exec dbus-run-session -- taskset -c "$CPU" bash -c \
        'echo $$ >"$0/pid"; echo "${EPOCHREALTIME/./}" >"$0/t0"; exec "$@"' "$WORK" "$@" \
        >"$WORK/game.out" 2>"$WORK/game.err") &
    LAUNCHER_PID=$!
    wait_until "the program did not start" test -s "$WORK/t0"
    GAME_PID=$(cat "$WORK/pid")
}

# stop_program: SIGTERM, then SIGKILL if it still runs after the deadline.
stop_program() {
    kill -TERM "$GAME_PID" 2>/dev/null || true
    local pid=$GAME_PID
    GAME_PID=""
    WAIT_SECONDS=10 wait_until_or_not game_gone "$pid" || kill -KILL "$pid" 2>/dev/null || true
    wait "$LAUNCHER_PID" 2>/dev/null || true
}
wait_until_or_not() {  # COMMAND...: like wait_until, false at the deadline
    local POLLS=0 start=$SECONDS
    until "$@"; do
        [ $(( SECONDS - start )) -lt "${WAIT_SECONDS:-$E2E_DEADLINE}" ] || return 1
        poll_pause
    done
}

# visible_window NAME_REGEX: the id of GAME_PID's mapped window of that name.
visible_window() {
    xdotool search --all --onlyvisible --pid "$GAME_PID" --name "$1" 2>/dev/null | head -n1
}
# wait_for_visible NAME_REGEX: until it exists; its id in FOUND_WINDOW.
wait_for_visible() {
    wait_until "no window named $1" find_visible "$1"
}
find_visible() { FOUND_WINDOW=$(visible_window "$1") && [ -n "$FOUND_WINDOW" ]; }

# geometry WINDOW: WIN_X WIN_Y WIN_W WIN_H (absolute) of a peer's window.
peer_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    WIN_X=$X; WIN_Y=$Y; WIN_W=$WIDTH; WIN_H=$HEIGHT
}

# circle CX CY R SECONDS: the pointer goes round the circle, a turn every two
# seconds, at 50 moves a second (one xdotool, on its own core).
circle() {
    local moves
    moves=$(awk -v x="$1" -v y="$2" -v r="$3" -v n=$(( $4 * 50 )) 'BEGIN {
        for (i = 0; i < n; i++) {
            a = 6.2831853 * i / 100
            printf "mousemove %d %d sleep 0.02 ", x + r * cos(a), y + r * sin(a) } }')
    # shellcheck disable=SC2086  # the words of the xdotool chain
    taskset -c $(( CPU + 2 )) xdotool $moves
}

# ---- Velmora -----------------------------------------------------------------
# Its window: options.dat with full screen off, and window.dat with the size.
WINDOWED='\xb1\x76\x90\xae\x00\x00\x00\x00\x50\x00\x00\x00\x3c\x00\x00\x00\x64'
velmora_start() {  # WxH of the window
    mkdir -p "$USER_FOLDER"
    printf "$WINDOWED" >"$USER_FOLDER/options.dat"
    printf '%s' "$1" >"$USER_FOLDER/window.dat"
    launch "$RESOURCES" "$GAME_BIN"
    GAME_WINDOW=""
    wait_until "no Velmora window" velmora_window_found
    MAIN_WINDOW=$GAME_WINDOW
}
velmora_window_found() { GAME_WINDOW=$(visible_window "^Velmora Sudoku$") && [ -n "$GAME_WINDOW" ]; }

# The title takes a click once its loading pass is over, when the game warps
# the pointer to the window's centre; FIGURE ready: exec until then.
velmora_first_screen() {
    window_layout
    local cx=$(( WIN_X + $(physical 512) )) cy=$(( WIN_Y + $(physical 384) )) t0
    xdotool mousemove 0 0
    wait_closely "the title never took the pointer" pointer_at "$cx" "$cy"
    t0=$(cat "$WORK/t0")
    record ready "$(awk -v t="$(now_us)" -v t0="$t0" 'BEGIN {printf "%.0f", (t - t0) / 1000}')"
}
# wait_closely WHAT COMMAND...: like wait_until, looking every 5 ms.
wait_closely() {
    local what=$1 start=$SECONDS
    shift
    until "$@"; do
        [ $(( SECONDS - start )) -lt "$E2E_DEADLINE" ] || fail "$what"
        sleep 0.005
    done
}
pointer_at() { xdotool getmouselocation 2>/dev/null | grep -q "^x:$1 y:$2 "; }
velmora_park() { move_to $OUT_OF_THE_WAY; }

velmora_to_menu() {
    click_at 512 30
    wait_for_screen m-new-player "$BG_NEW_PLAYER" 20
    name_new_player m Measure
}
velmora_to_board() {
    play_to_board m 0
}
velmora_board() {  # the board's centre and a radius inside it, absolute
    window_layout
    BOARD_CX=$(( WIN_X + $(physical 349) )); BOARD_CY=$(( WIN_Y + $(physical 380) ))
    BOARD_R=$(physical 200)
}
velmora_toggle() {
    press F11
    wait_until "F11 gave no full screen" is_full_screen
}

# ---- GNOME Sudoku: its first screen lists the difficulties, Easy chosen -----
gnome_start() {
    launch "$HOME" "$1"
    wait_for_visible "^Select Difficulty$"
    MAIN_WINDOW=$FOUND_WINDOW
}
gnome_first_screen() { peer_size_1024; }
gnome_park() { peer_geometry "$MAIN_WINDOW"; xdotool mousemove $(( WIN_X + WIN_W * 3 / 10 )) $(( WIN_Y + 20 )); }
gnome_to_board() {
    xdotool windowfocus "$MAIN_WINDOW" key Return
    # Its window's title says "Sudoku" once a puzzle is on the board.
    wait_until "GNOME Sudoku shows no puzzle" titled "$MAIN_WINDOW" "Sudoku"
}
gnome_board() {
    peer_geometry "$MAIN_WINDOW"
    BOARD_CX=$(( WIN_X + WIN_W / 2 )); BOARD_CY=$(( WIN_Y + WIN_H * 53 / 100 )); BOARD_R=$(( WIN_H / 4 ))
}
gnome_toggle() { peer_resize_to_desktop; }
titled() { [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]; }

# ---- KSudoku: its first screen lists the kinds of puzzle; "Generate A Puzzle"
# at the foot, then a dialog about the puzzle made, whose OK starts it --------
ksudoku_start() {
    launch "$HOME" "$1"
    # Its main window has an empty WM_NAME (the title is in _NET_WM_NAME
    # alone), so it is the first of its class to show.
    wait_until "no KSudoku window" ksudoku_window_found
}
ksudoku_window_found() {
    MAIN_WINDOW=$(xdotool search --all --onlyvisible --pid "$GAME_PID" --class '^ksudoku$' 2>/dev/null | head -n1) &&
        [ -n "$MAIN_WINDOW" ]
}
ksudoku_first_screen() { peer_size_1024; }
ksudoku_park() { peer_geometry "$MAIN_WINDOW"; xdotool mousemove $(( WIN_X + WIN_W - 20 )) $(( WIN_Y + 38 )); }
ksudoku_to_board() {
    peer_geometry "$MAIN_WINDOW"
    xdotool mousemove $(( WIN_X + WIN_W - 94 )) $(( WIN_Y + WIN_H - 73 )) sleep 0.1 click 1
    wait_for_visible "^Difficulty Level"
    peer_geometry "$FOUND_WINDOW"
    xdotool mousemove $(( WIN_X + WIN_W - 138 )) $(( WIN_Y + WIN_H - 24 )) sleep 0.1 click 1
    wait_until "KSudoku's dialog stayed" no_visible "^Difficulty Level"
}
no_visible() { [ -z "$(visible_window "$1")" ]; }
ksudoku_board() {
    peer_geometry "$MAIN_WINDOW"
    BOARD_CX=$(( WIN_X + WIN_W * 532 / 1000 )); BOARD_CY=$(( WIN_Y + WIN_H * 516 / 1000 )); BOARD_R=$(( WIN_H / 4 ))
}
ksudoku_toggle() { peer_resize_to_desktop; }

peer_size_1024() {
    wait_until "the window did not take 1024x768" resized "$MAIN_WINDOW" 1024 768
}
peer_resize_to_desktop() {
    local w h
    read -r w h < <(xwininfo -root | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w, h}')
    wait_until "the window did not take ${w}x$h" resized "$MAIN_WINDOW" "$w" "$h"
}
# resized WINDOW W H: true once the window has that size, else asks for it
# (a program may size its new window again itself, overriding an early ask).
resized() {
    peer_geometry "$1"
    [ "$WIN_W" = "$2" ] && [ "$WIN_H" = "$3" ] && return 0
    xdotool windowsize "$1" "$2" "$3"
    return 1
}

# ---- one run of one program -------------------------------------------------
# record FIGURE VALUE: one round's value of FIGURE for the program running.
record() { echo "$2" >>"$RESULTS/$PROGRAM.$1"; }

# The program's kind, desktop, window and command.
describe() {
    case $1 in
        velmora-1x*) KIND=velmora DESKTOP=1920x1080 START_ARG=1024x768 ;;
        velmora-2x) KIND=velmora DESKTOP=3840x2160 START_ARG=2048x1536 ;;
        gnome-sudoku) KIND=gnome DESKTOP=1920x1080 START_ARG=$(command -v gnome-sudoku || true) ;;
        ksudoku) KIND=ksudoku DESKTOP=1920x1080 START_ARG=$(command -v ksudoku || true) ;;
        *) fail "unknown program $1" ;;
    esac
}

measure_rest() {  # FIGURE: processor and wake-ups for SECONDS_EACH
    local cpu all main
    read -r cpu all main < <(rest_window "$GAME_PID" "$SECONDS_EACH")
    record "$1_cpu" "$cpu"; record "$1_wake" "$all"; record "$1_wake_main" "$main"
}

# exec until the main window was mapped, from the stamps of watch_maps.
measure_mapped() { record mapped "$(mapped_ms "$MAIN_WINDOW")"; }

# rchar of /proc/PID/io: bytes that read(), pread64(), readv() and the like
# handed to the process, all threads, files and pipes alike; not the files
# mapped into memory (libraries) nor what recvmsg() takes from sockets.
measure_read() { record read "$(awk '/^rchar/ {printf "%.2f", $2 / 1048576}' "/proc/$GAME_PID/io")"; }

measure_memory() {
    record rss "$(awk '/^Rss:/ {printf "%.0f", $2 / 1024}' "/proc/$GAME_PID/smaps_rollup")"
    record pss "$(awk '/^Pss:/ {printf "%.0f", $2 / 1024}' "/proc/$GAME_PID/smaps_rollup")"
    record hwm "$(awk '/^VmHWM/ {printf "%.0f", $2 / 1024}' "/proc/$GAME_PID/status")"
}

measure_moving() {
    "${KIND}_board"
    circle "$BOARD_CX" "$BOARD_CY" "$BOARD_R" $(( SECONDS_EACH + 2 )) &
    local mover=$!
    sleep 1
    measure_rest moving
    wait "$mover" || true
    "${KIND}_park"
}

# The processor time from the action until the program has been at rest
# again for a second, less what it uses at rest (the board's rate) over that
# time; and the time until that rest began.
measure_toggle() {
    local rest
    rest=$(tail -n1 "$RESULTS/$PROGRAM.board_cpu")
    snapshot "$GAME_PID" "$WORK/toggle.0"
    "${KIND}_toggle"
    settle "$GAME_PID" 1 "$WORK/toggle.0"
    record toggle "$(awk -v c="$QUIET_NS" -v t="$QUIET_US" -v r="$rest" \
        'BEGIN {v = c / 1e6 - r / 100 * t / 1000; printf "%.1f", v < 0 ? 0 : v}')"
    record toggle_s "$(awk -v t="$SETTLED_US" 'BEGIN {printf "%.2f", t / 1e6}')"
}

run_program() {  # PROGRAM ROUND
    PROGRAM=$1
    describe "$PROGRAM"
    fresh_home "$PROGRAM-$2"
    local audio=${SDL_AUDIODRIVER:-}
    [[ $PROGRAM != *-silent ]] || export SDL_AUDIODRIVER=none
    start_desktop "$DESKTOP"
    taskset -pc $(( CPU + 1 )) "$XVFB_PID" >/dev/null
    watch_maps
    "${KIND}_start" "$START_ARG"
    "${KIND}_first_screen"
    settle "$GAME_PID" 2
    measure_mapped
    measure_read
    "${KIND}_park"
    measure_rest first
    if [ "$KIND" = velmora ]; then
        velmora_to_menu
        velmora_park
        settle "$GAME_PID" 2
        measure_rest menu
    fi
    "${KIND}_to_board"
    "${KIND}_park"
    settle "$GAME_PID" 2
    measure_rest board
    measure_memory
    measure_moving
    settle "$GAME_PID" 1
    measure_toggle
    stop_program
    stop_watch
    stop_desktop
    export SDL_AUDIODRIVER=$audio
    rm -rf "$HOME"
}

# ---- the table ----------------------------------------------------------------
# stat FILE: "MEDIAN MIN MAX" of its numbers ("" when there are none).
stat_of() {
    [ -s "$1" ] || return 0
    sort -g "$1" | awk '{v[NR] = $1} END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        print m, v[1], v[NR] }'
}
num() { awk -v v="$1" 'BEGIN {a = v < 0 ? -v : v; if (a >= 100 || a == 0) printf "%.0f", v; else printf "%.3g", v}'; }
# cell PROGRAM FIGURE [UNIT]: "median (min–max) UNIT", or "—".
cell() {
    local m lo hi
    read -r m lo hi < <(stat_of "$RESULTS/$1.$2") || true
    if [ -z "${m:-}" ]; then echo "—"; return; fi
    if [ "$ROUNDS" -gt 1 ]; then
        echo "$(num "$m")${3:+ $3} ($(num "$lo")–$(num "$hi"))"
    else
        echo "$(num "$m")${3:+ $3}"
    fi
}
# wake_cell PROGRAM FIGURE: all threads, then the main thread's median.
wake_cell() {
    local main
    main=$(stat_of "$RESULTS/$1.$2_wake_main" | awk '{print $1}')
    [ -n "$main" ] || { echo "—"; return; }
    echo "$(cell "$1" "$2_wake") (main $(num "$main"))"
}
title_of() {
    case $1 in
        velmora-1x) echo "Velmora 1x" ;;
        velmora-1x-silent) echo "Velmora 1x, no audio" ;;
        velmora-2x) echo "Velmora 2x" ;;
        gnome-sudoku) echo "GNOME Sudoku $(peer_version gnome-sudoku)" ;;
        ksudoku) echo "KSudoku $(peer_version ksudoku)" ;;
    esac
}
peer_version() { dpkg-query -W -f '${Version}' "$1" 2>/dev/null | sed 's/^[0-9]*://; s/-[^-]*$//' || true; }

row() {  # TITLE FUNCTION FIGURE [UNIT]
    local line="| $1 |" p
    for p in $MEASURED; do line+=" $("$2" "$p" "$3" "${4:-}") |"; done
    echo "$line"
}
print_table() {
    local head="| figure |" rule="|---|" p
    for p in $MEASURED; do head+=" $(title_of "$p") |"; rule+="---|"; done
    echo "$head"
    echo "$rule"
    row "exec → window mapped" cell mapped ms
    row "exec → the title takes a click" cell ready ms
    row "bytes read through read() until the first screen stands" cell read MiB
    row "CPU, first screen at rest" cell first_cpu %
    row "wake-ups a second there, all threads (main thread)" wake_cell first
    row "CPU, main menu at rest" cell menu_cpu %
    row "wake-ups a second there, all threads (main thread)" wake_cell menu
    row "CPU, puzzle at rest, clock running" cell board_cpu %
    row "wake-ups a second there, all threads (main thread)" wake_cell board
    row "RSS, puzzle on screen" cell rss MiB
    row "PSS, puzzle on screen" cell pss MiB
    row "peak memory (VmHWM), puzzle on screen" cell hwm MiB
    row "CPU, mouse circling over the board" cell moving_cpu %
    row "CPU time of going full screen (Velmora) / a resize to the desktop (peers)" cell toggle ms
    row "until at rest again after it" cell toggle_s s
}

# ---- the benchmarks (pinned as well) -------------------------------------------
run_benchmarks() {
    local bench="$BUILD/bench/velmora_bench" frame copy ours sdl
    FRAME_RATIO="(no $bench)"
    BLIT_RATIO="(no $bench)"
    [ -x "$bench" ] || return 0
    (cd "$ROOT/resources" && SDL_VIDEODRIVER=dummy taskset -c "$CPU" "$bench" \
        --benchmark_filter='BM_(FullFrame/1024x768|Memcpy/frame|SpriteAlpha/ours/o255|SpriteAlpha/sdl)$' \
        --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv \
        >"$WORK/bench.csv" 2>/dev/null) || true
    frame=$(bench_median BM_FullFrame/1024x768); copy=$(bench_median BM_Memcpy/frame)
    ours=$(bench_median BM_SpriteAlpha/ours/o255); sdl=$(bench_median BM_SpriteAlpha/sdl)
    [ -n "$frame" ] && [ -n "$copy" ] && [ -n "$ours" ] && [ -n "$sdl" ] || return 0
    FRAME_RATIO=$(awk -v f="$frame" -v m="$copy" 'BEGIN {printf "%.1fx (%.2f ms; memcpy %.3f ms)", f / m, f / 1e6, m / 1e6}')
    BLIT_RATIO=$(awk -v o="$ours" -v s="$sdl" 'BEGIN {printf "%.2fx SDL'"'"'s time (%.1f us against %.1f us)", o / s, o / 1e3, s / 1e3}')
}
# bench_median NAME: the median's real time in ns (the csv gives each
# benchmark's own unit).
bench_median() {
    awk -F, -v n="\"$1_median\"" '$1 == n {
        f = $5 == "us" ? 1e3 : $5 == "ms" ? 1e6 : $5 == "s" ? 1e9 : 1; print $3 * f }' "$WORK/bench.csv"
}

# ---- the run --------------------------------------------------------------------
MEASURED=""
NOTES=""
for p in $PROGRAMS; do
    describe "$p"
    if [ -n "$START_ARG" ]; then
        MEASURED+="$p "
    else
        NOTES+="$p: not installed, not measured."$'\n'
    fi
done
LOAD_BEFORE=$(uptime)
STARTED=$SECONDS
start_audio
for round in $(seq 1 "$ROUNDS"); do
    for p in $MEASURED; do
        trace "round $round: $p"
        run_program "$p" "$round"
    done
done
run_benchmarks
LOAD_AFTER=$(uptime)

cat <<EOF

Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(uname -n): $(nproc) cores, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo);
build $(basename "$BUILD"); $ROUNDS rounds, the programs in turn, $SECONDS_EACH s windows, $(( (SECONDS - STARTED) / 60 )) min in all.
Each program on core $CPU with fresh home folders on a fresh Xvfb desktop (Velmora 2x on 3840x2160, the rest on 1920x1080).
Load before: ${LOAD_BEFORE##*load average: }; after: ${LOAD_AFTER##*load average: } (other work on the machine shows in every figure).
$AUDIO_LINE
${NOTES}Each cell: the median over the rounds (the lowest–the highest).

$(print_table)

Velmora's full play-screen frame against one frame's memcpy: $FRAME_RATIO.
Our full-opacity alpha blit of a 398x96 picture: $BLIT_RATIO.
EOF
