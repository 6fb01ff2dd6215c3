#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the running game under Xvfb in one run and prints the figures as
# a Markdown table (the README's performance table comes from it):
#   - start (exec) until the title screen takes a click;
#   - processor (% of one core) while the title pulses;
#   - processor and main-thread wake-ups per second on the idle main menu and
#     on the idle board (clock running), with the music playing and without;
#   - processor while the mouse moves over the board;
#   - peak memory;
#   - from the benchmarks: a full play-screen frame in frames' worth of
#     memcpy, and our full-opacity alpha blit against SDL's.
# The game runs pinned to one core (taskset), Xvfb to another; the machine's
# load is printed, since other work on it shows in the figures.
#
# Usage: bash scripts/measure.sh [build-dir]      (build first; Release is best)
#   MEASURE_CPU=N        core for the game (default 2; Xvfb gets N+1, the
#                        pointer mover N+2)
#   MEASURE_DESKTOP=WxH  the Xvfb desktop (default 1920x1080, where the game
#                        opens its 1024x768 window; 1024x768 gives full screen)
#   MEASURE_SECONDS=S    length of each processor window (default 10)
#   PEER="gnome-sudoku"  also measures a peer program's idle and mouse-moving
#                        figures in the same run, when it is installed
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(readlink -f "${1:-$ROOT/build}")
CPU=${MEASURE_CPU:-2}
DESKTOP=${MEASURE_DESKTOP:-1920x1080}
SECONDS_EACH=${MEASURE_SECONDS:-10}
[ -x "$BUILD/velmora-sudoku" ] || { echo "no $BUILD/velmora-sudoku: build first" >&2; exit 1; }

source "$ROOT/tests/e2e/lib.sh"
source "$ROOT/tests/e2e/journey.sh"
e2e_init "$BUILD/velmora-sudoku" "$ROOT/resources"
REAL_BIN=$GAME_BIN
READ_BOARD="$BUILD/tests/e2e/read_board"
# start_game execs GAME_BIN: a wrapper that pins the game keeps its process id.
GAME_BIN="$WORK/pinned-game"
printf '#!/bin/sh\nexec taskset -c %s "%s" "$@"\n' "$CPU" "$REAL_BIN" >"$GAME_BIN"
chmod +x "$GAME_BIN"

CLK_TCK=$(getconf CLK_TCK)
now_ms() { date +%s%3N; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Context switches of the main thread: every wake-up of the main loop is one.
switches() { awk '/^(non)?voluntary_ctxt_switches/ {s += $2} END {print s}' "/proc/$1/task/$1/status"; }

# window PID SECONDS: "CPU% WAKEUPS/s" of the process over SECONDS.
window() {
    local c0 s0 t0 c1 s1 t1
    c0=$(cpu_ticks "$1"); s0=$(switches "$1"); t0=$(now_ms)
    sleep "$2"
    c1=$(cpu_ticks "$1"); s1=$(switches "$1"); t1=$(now_ms)
    awk -v c=$((c1 - c0)) -v s=$((s1 - s0)) -v t=$((t1 - t0)) -v hz="$CLK_TCK" \
        'BEGIN {printf "%.2f %.1f", 100 * c / hz / (t / 1000), s / (t / 1000)}'
}

# mover X0 Y0 W H SECONDS: the pointer wanders over the rectangle (physical,
# absolute) at about 50 moves a second.
mover() {
    local end=$(( $(now_ms) + $5 * 1000 )) i=0
    while [ "$(now_ms)" -lt "$end" ]; do
        xdotool mousemove $(( $1 + (i * 37) % $3 )) $(( $2 + (i * 23) % $4 ))
        i=$(( i + 1 ))
        sleep 0.02
    done
}

# The title screen is ready for a click once it shows the game's pointer at
# the window's centre. In a window the game warps the mouse there, which
# xdotool sees; in full screen SDL holds the mouse at the centre all along,
# so the pointer picture itself is looked for: its hot spot's neighbours,
# bright at (1, 3) and dark at (3, 2).
channels() {  # TXT X,Y: "R G B" (0..255) of one pixel of an ImageMagick txt: dump
    awk -v at="$2:" '$1 == at {v = $2; gsub(/[()]/, "", v); split(v, c, ","); print c[1], c[2], c[3]}' <<<"$1"
}
pointer_drawn() {
    local txt r g b
    txt=$(import -window root -crop 4x4+"$1"+"$2" -depth 8 txt:- 2>/dev/null) || return 1
    read -r r g b < <(channels "$txt" 1,3) || return 1
    [ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 180 ] || return 1
    read -r r g b < <(channels "$txt" 3,2) || return 1
    [ "$r" -lt 90 ] && [ "$g" -lt 90 ] && [ "$b" -lt 90 ]
}
wait_until_ready() {  # START_MS: prints the ms from START_MS
    window_layout
    local cx=$(( WIN_X + $(physical 512) )) cy=$(( WIN_Y + $(physical 384) ))
    if is_full_screen; then
        until pointer_drawn "$cx" "$cy"; do
            [ $(( $(now_ms) - $1 )) -lt 60000 ] || fail "the title never became ready"
        done
    else
        xdotool mousemove 0 0
        until xdotool getmouselocation 2>/dev/null | grep -q "^x:$cx y:$cy "; do
            sleep 0.005
            [ $(( $(now_ms) - $1 )) -lt 60000 ] || fail "the title never became ready"
        done
    fi
    echo $(( $(now_ms) - $1 ))
}

# run_game LABEL: one start of the game through title, main menu and board;
# the figures land in R_<name>_<LABEL>.
run_game() {
    local label=$1 start ready
    start=$(now_ms)
    start_game
    window_layout
    ready=$(wait_until_ready "$start")
    eval "R_ready_$label=$ready"
    sleep 1
    eval "R_title_$label=\"$(window "$GAME_PID" 5)\""
    AUDIO_THREADS=$(ls "/proc/$GAME_PID/task" | wc -l)
    click_at 512 30
    wait_for_screen "m-$label-new-player" "$BG_NEW_PLAYER" 20
    name_new_player "m-$label" Measure
    move_to $OUT_OF_THE_WAY
    sleep 2
    eval "R_menu_$label=\"$(window "$GAME_PID" "$SECONDS_EACH")\""
    play_to_board "m-$label" 0
    move_to $OUT_OF_THE_WAY
    sleep 2
    eval "R_board_$label=\"$(window "$GAME_PID" "$SECONDS_EACH")\""
    (taskset -c $(( CPU + 2 )) true 2>/dev/null && exec taskset -c $(( CPU + 2 )) bash -c "$(declare -f now_ms mover); mover $(( WIN_X + $(physical 40) )) $(( WIN_Y + $(physical 70) )) $(physical 620) $(physical 620) $(( SECONDS_EACH + 2 ))") &
    local moving=$!
    sleep 1
    eval "R_moving_$label=\"$(window "$GAME_PID" "$SECONDS_EACH")\""
    wait "$moving" || true
    eval "R_peak_$label=$(awk '/VmHWM/ {print $2}' "/proc/$GAME_PID/status")"
    quit_game
}

# ---- the game, with music and without
LOAD_BEFORE=$(uptime)
start_desktop "$DESKTOP"
taskset -pc $(( CPU + 1 )) "$XVFB_PID" >/dev/null
# With music: SDL's disk driver writes the mixed sound to /dev/null at the
# real rate (1024 frames at 22050 Hz every 46 ms), so decoding and mixing cost
# what they cost with a sound card.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null SDL_DISKAUDIODELAY=46
run_game music
MUSIC_THREADS=$AUDIO_THREADS
# Without: no audio driver at all, so the game runs silently.
rm -rf "$USER_FOLDER"
export SDL_AUDIODRIVER=none
run_game silent
SILENT_THREADS=$AUDIO_THREADS

# ---- a peer in the same run, when installed
PEER_LINE="| peer | ${PEER:-none asked for}: not measured |"
if [ -n "${PEER:-}" ] && command -v "${PEER%% *}" >/dev/null 2>&1; then
    (taskset -c "$CPU" $PEER >"$WORK/peer.out" 2>&1) &
    PEER_PID=$!
    sleep 8
    peer_idle=$(window "$PEER_PID" "$SECONDS_EACH")
    geometry=$(xdotool search --pid "$PEER_PID" 2>/dev/null | head -n1 | xargs -r xdotool getwindowgeometry 2>/dev/null || true)
    (mover 200 200 600 500 $(( SECONDS_EACH + 2 ))) &
    sleep 1
    peer_moving=$(window "$PEER_PID" "$SECONDS_EACH")
    kill "$PEER_PID" 2>/dev/null || true
    PEER_LINE="| $PEER, idle / mouse moving | ${peer_idle%% *} % / ${peer_moving%% *} % of a core (wake-ups ${peer_idle##* }/s) |"
elif [ -n "${PEER:-}" ]; then
    PEER_LINE="| $PEER | not installed, not measured |"
fi
stop_desktop

# ---- the benchmarks (pinned as well)
BENCH="$BUILD/bench/velmora_bench"
FRAME_RATIO="(no $BENCH)"
BLIT_RATIO="(no $BENCH)"
if [ -x "$BENCH" ]; then
    (cd "$ROOT/resources" && SDL_VIDEODRIVER=dummy taskset -c "$CPU" "$BENCH" \
        --benchmark_filter='BM_(FullFrame/1024x768|Memcpy/frame|SpriteAlpha/ours/o255|SpriteAlpha/sdl)$' \
        --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv \
        >"$WORK/bench.csv" 2>/dev/null) || true
    # The median's real time in ns (the csv gives each benchmark's own unit).
    median() {
        awk -F, -v n="\"$1_median\"" '$1 == n {
            f = $5 == "us" ? 1e3 : $5 == "ms" ? 1e6 : $5 == "s" ? 1e9 : 1; print $3 * f }' "$WORK/bench.csv"
    }
    frame=$(median BM_FullFrame/1024x768); copy=$(median BM_Memcpy/frame)
    ours=$(median BM_SpriteAlpha/ours/o255); sdl=$(median BM_SpriteAlpha/sdl)
    FRAME_RATIO=$(awk -v f="$frame" -v m="$copy" 'BEGIN {printf "%.1fx (%.2f ms; memcpy %.3f ms)", f / m, f / 1e6, m / 1e6}')
    BLIT_RATIO=$(awk -v o="$ours" -v s="$sdl" 'BEGIN {printf "%.2fx SDL'"'"'s time (%.1f us against %.1f us)", o / s, o / 1e3, s / 1e3}')
fi
LOAD_AFTER=$(uptime)

pct() { echo "${1%% *} %"; }
wake() { echo "${1##* }"; }
cat <<EOF

Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(uname -n): $(nproc) cores, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo);
build $(basename "$BUILD"), window ${WIN_W}x${WIN_H} on a ${DESKTOP} Xvfb desktop, the game on core $CPU.
Load before: ${LOAD_BEFORE##*load average: }; after: ${LOAD_AFTER##*load average: } (other work on the machine shows in every figure).
Audio threads seen: $MUSIC_THREADS threads with music, $SILENT_THREADS without.

| figure | with music | music off |
|---|---|---|
| start until the title takes a click | ${R_ready_music} ms | ${R_ready_silent} ms |
| processor, title pulsing | $(pct "$R_title_music") | $(pct "$R_title_silent") |
| processor, main menu idle | $(pct "$R_menu_music") | $(pct "$R_menu_silent") |
| main-loop wake-ups per second, main menu idle | $(wake "$R_menu_music") | $(wake "$R_menu_silent") |
| processor, board idle (clock running) | $(pct "$R_board_music") | $(pct "$R_board_silent") |
| main-loop wake-ups per second, board idle | $(wake "$R_board_music") | $(wake "$R_board_silent") |
| processor, mouse moving over the board | $(pct "$R_moving_music") | $(pct "$R_moving_silent") |
| peak memory (VmHWM) | $(( R_peak_music / 1024 )) MiB | $(( R_peak_silent / 1024 )) MiB |
| full play-screen frame / one frame's memcpy | $FRAME_RATIO | |
| our full-opacity alpha blit of a 398x96 picture | $BLIT_RATIO | |
$PEER_LINE
EOF
