#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the sound device of the running game under Xvfb and prints the
# figures as a Markdown table:
#   - wake-ups per second of every thread and the processor, on the board at
#     rest with the music playing, once the device mixes in long periods
#     ("calm"), and of the mixing thread right after input ("quick"). SDL 1.2's
#     disk driver sleeps a fixed time per period whatever its length, so these
#     run against a private PulseAudio server with a null sink, as on a desktop
#     (the `pulseaudio` program is needed for them; they are skipped without it);
#   - the time from a click to the first block of its sound written by SDL's
#     disk driver (SDL_DISKAUDIODELAY the length of a period, music volume 0 so
#     the first sound is the click's), in quick mode and for a click arriving
#     while calm (the device is then opened again before the sound plays).
#
# Usage: bash scripts/measure-sound.sh [build-dir]    (build first)
#   MEASURE_SECONDS=S  length of the calm window (default 10)
#   MEASURE_CLICKS=N   clicks timed in quick mode (default 8)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(readlink -f "${1:-$ROOT/build}")
SECONDS_EACH=${MEASURE_SECONDS:-10}
CLICKS=${MEASURE_CLICKS:-8}
[ -x "$BUILD/velmora-sudoku" ] || { echo "no $BUILD/velmora-sudoku: build first" >&2; exit 1; }
command -v strace >/dev/null || { echo "strace is needed for the click timings" >&2; exit 1; }

source "$ROOT/tests/e2e/lib.sh"
source "$ROOT/tests/e2e/journey.sh"
e2e_init "$BUILD/velmora-sudoku" "$ROOT/resources"
REAL_BIN=$GAME_BIN
READ_BOARD="$BUILD/tests/e2e/read_board"
# The periods of src/audio/audio_device.h, in ms at 22050 Hz.
QUICK_MS=23
CALM_MS=279
PULSE_PID=""
cleanup() {
    [ -n "$PULSE_PID" ] && kill "$PULSE_PID" 2>/dev/null || true
    e2e_cleanup
}
trap cleanup EXIT

now_ms() { date +%s%3N; }
CLK_TCK=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# "TID SWITCHES" for every thread of the process.
thread_switches() {
    local t
    for t in /proc/"$1"/task/*; do
        awk -v t="${t##*/}" '/^(non)?voluntary_ctxt_switches/ {s += $2} END {print t, s}' "$t/status" 2>/dev/null || true
    done
}
# window PID SECONDS: "MAIN OTHERS CPU%" over SECONDS: wake-ups per second of
# the main thread and of all the others (threads alive at both ends), and the
# processor used.
window() {
    local before after c0 c1 t0 t1
    before=$(thread_switches "$1"); c0=$(cpu_ticks "$1"); t0=$(now_ms)
    sleep "$2"
    after=$(thread_switches "$1"); c1=$(cpu_ticks "$1"); t1=$(now_ms)
    awk -v pid="$1" -v t=$((t1 - t0)) -v c=$((c1 - c0)) -v hz="$CLK_TCK" '
        NR == FNR {b[$1] = $2; next}
        ($1 in b) {d = $2 - b[$1]; if ($1 == pid) m += d; else o += d}
        END {printf "%.1f %.1f %.2f\n", m / (t / 1000), o / (t / 1000), 100 * c / hz / (t / 1000)}' \
        <(echo "$before") <(echo "$after")
}

# to_board PREFIX: a new player's way from the title to a board at rest.
to_board() {
    start_game
    window_layout
    through_splash_and_title "$1" "$BG_NEW_PLAYER"
    name_new_player "$1" Sound
    play_to_board "$1" 0
    move_to $OUT_OF_THE_WAY
}

# ---- wake-ups, against a private PulseAudio server -------------------------
R_calm="not measured (no pulseaudio)"
R_quick="not measured (no pulseaudio)"
if command -v pulseaudio >/dev/null; then
    export XDG_RUNTIME_DIR="$WORK/run"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
        --load=module-null-sink --load=module-native-protocol-unix >"$WORK/pulse.log" 2>&1 &
    PULSE_PID=$!
    wait_until "PulseAudio did not start" test -S "$XDG_RUNTIME_DIR/pulse/native"
    start_desktop 1920x1080
    SDL_AUDIODRIVER=pulse to_board pa
    # The device turns calm AudioPace::kCalmAfter (3 s) after the last input;
    # the first second after that still holds the switch.
    sleep 5
    read -r main others cpu < <(window "$GAME_PID" "$SECONDS_EACH")
    R_calm="$main / $others / $(awk -v a="$main" -v b="$others" 'BEGIN {print a + b}') | $cpu %"
    # Input makes it quick. The calm device takes up to two of its periods
    # to drain, and PulseAudio's null sink, left without a stream for that
    # moment, sleeps two seconds before it takes the new one's sound (a
    # sink of a sound card is woken by a new stream). The pointer moves
    # again once that is over, and the window follows, inside the quick time.
    move_to 1000 12
    move_to $OUT_OF_THE_WAY
    sleep 2.5
    move_to 1000 12
    move_to $OUT_OF_THE_WAY
    sleep 0.3
    read -r main others cpu < <(window "$GAME_PID" 2)
    R_quick="$main / $others / $(awk -v a="$main" -v b="$others" 'BEGIN {print a + b}') | $cpu %"
    quit_game
    stop_desktop
    kill "$PULSE_PID" 2>/dev/null || true
    wait "$PULSE_PID" 2>/dev/null || true
    PULSE_PID=""
fi

# ---- click to sound, with the disk driver -----------------------------------
RAW="$WORK/sound.raw"
TRACE="$WORK/strace.log"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$RAW"
# traced_to_board PREFIX: to_board with every write of the game's threads
# (those to come included) traced with its time.
traced_to_board() {
    start_game
    strace -f -ttt -s 0 -e trace=openat,write -e signal=none -o "$TRACE" -p "$GAME_PID" 2>/dev/null &
    STRACE_PID=$!
    wait_until "strace did not attach" test -s "$TRACE"
    window_layout
    through_splash_and_title "$1" "$BG_NEW_PLAYER"
    name_new_player "$1" Sound
    play_to_board "$1" 0
    move_to $OUT_OF_THE_WAY
}
end_traced() {
    quit_game
    wait "$STRACE_PID" 2>/dev/null || true
}

# music_off: an options file with the music at 0 and the sounds at full volume.
music_off() {
    mkdir -p "$USER_FOLDER"
    printf '\xb1\x76\x90\xae\x00\x64\x00\x00\x00\x00\x00\x00\x00\x64\x00\x00\x00' >"$USER_FOLDER/options.dat"
}

# sound_after T0 PERIOD_MS: "WRITTEN MIXED": ms from T0 (s.us) until the
# write of the first non-silent block of the disk file (which must not have
# been opened again since), and until that block was made. The driver
# writes through a stdio buffer of two quick blocks, which goes out when the
# block after them is made: a block was made a period before its write, and
# a period earlier again for each block after it in the same write.
sound_after() {
    local copy="$WORK/sound.copy"
    cp "$RAW" "$copy"
    python3 - "$TRACE" "$RAW" "$copy" "$1" "$2" <<'EOF' || echo "none none"
import re, sys
trace, raw, copy, t0, period = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4]), float(sys.argv[5])
block_bytes = round(period * 22.05) * 4
fd, writes = None, []
for line in open(trace):
    m = re.match(r'\d+\s+([\d.]+) openat\(.*"' + re.escape(raw) + r'".*= (\d+)', line)
    if m:
        fd, writes = m.group(2), []
        continue
    m = re.match(r'\d+\s+([\d.]+) write\((\d+), .*= (\d+)', line)
    if m and m.group(2) == fd:
        writes.append((float(m.group(1)), int(m.group(3))))
data, offset = open(copy, 'rb').read(), 0
for when, size in writes:
    block = data[offset:offset + size]
    offset += size
    if when >= t0 and block.strip(b'\0'):
        first = len(block) - len(block.lstrip(b'\0'))
        later = (size - first - 1) // block_bytes
        print(round((when - t0) * 1000), round((when - t0) * 1000 - (later + 1) * period)); sys.exit(0)
print('none none')
EOF
}

# reopened_after T0: ms from T0 until the disk file was opened again.
reopened_after() {
    awk -v t0="$1" -v raw="\"$RAW\"" '$3 ~ /^openat/ && index($0, raw) && $2 >= t0 {
        printf "%d\n", ($2 - t0) * 1000; exit}' "$TRACE"
}

stamp() { date +%s.%N; }
PENCIL_AT=($PENCIL_TOGGLE)

# Quick: the pointer rests on the pencil button (its hover sound has ended),
# then a click without moving; the click sounds as the button comes up.
start_desktop 1920x1080
rm -rf "$USER_FOLDER"
music_off
SDL_DISKAUDIODELAY=$QUICK_MS traced_to_board quick
quick_written=(); quick_mixed=()
for ((i = 0; i < CLICKS; i++)); do
    move_to "${PENCIL_AT[0]}" "${PENCIL_AT[1]}"
    sleep 0.8
    t0=$(stamp)
    xdotool click 1
    sleep 0.6
    read -r w m < <(sound_after "$t0" "$QUICK_MS")
    quick_written+=("$w"); quick_mixed+=("$m")
    move_to $OUT_OF_THE_WAY
    sleep 0.3
done
end_traced

# Calm: the same click after the device has gone calm. The disk driver sleeps
# one calm period per period while calm; once opened again quick it keeps
# that sleep, so the sound's own write is late by up to a calm period there,
# and the figure that counts is the reopening plus the quick figure.
rm -rf "$USER_FOLDER"
music_off
SDL_DISKAUDIODELAY=$CALM_MS traced_to_board calm
move_to "${PENCIL_AT[0]}" "${PENCIL_AT[1]}"
calm_reopen=(); calm_sound=()
for ((i = 0; i < 5; i++)); do
    sleep 5
    t0=$(stamp)
    xdotool click 1
    sleep 1.5
    calm_reopen+=("$(reopened_after "$t0")")
    read -r w m < <(sound_after "$t0" "$QUICK_MS")
    calm_sound+=("$w")
done
end_traced
stop_desktop

stats() {  # N...: "median M ms, highest H ms (n values)"
    printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {printf "median %d ms, highest %d ms (%d clicks)", v[int((NR + 1) / 2)], v[NR], NR}'
}
quick_median=$(printf '%s\n' "${quick_mixed[@]}" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')
reopen_median=$(printf '%s\n' "${calm_reopen[@]}" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')
cat <<EOF

Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(uname -n): $(nproc) cores; load $(uptime | sed 's/.*load average: //').
Periods: quick ${QUICK_MS} ms (512 samples), calm ${CALM_MS} ms (6144 samples) at 22050 Hz.

| figure | value |
|---|---|
| wake-ups/s on the board at rest, calm (main / other threads / all) \| processor | $R_calm |
| wake-ups/s right after input, quick (main / other threads / all) \| processor | $R_quick |
| click to its sound, quick (disk driver, ${QUICK_MS} ms delay): block made | $(stats "${quick_mixed[@]}") |
| click to its sound, quick: block written (stdio gathers two blocks a write) | $(stats "${quick_written[@]}") |
| click while calm: until the device is open again (${CALM_MS} ms delay) | $(stats "${calm_reopen[@]}") |
| click while calm: to its sound as written (quick device still sleeping ${CALM_MS} ms) | $(stats "${calm_sound[@]}") |
| click while calm: reopening plus the quick figure | $((reopen_median + quick_median)) ms (medians) |
EOF
