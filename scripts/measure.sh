#!/usr/bin/env bash
# Measures the running game under Xvfb: time from start until the title
# screen has loaded everything (it then centres the mouse), peak memory, and
# processor use while a menu sits idle and during screen fades.
# Usage: bash scripts/measure.sh [build-dir]   (run scripts/build.sh first)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=$(readlink -f "${1:-build}")
WORK=$(mktemp -d)
trap 'kill $GAME 2>/dev/null; wait $GAME 2>/dev/null; kill $XVFB 2>/dev/null || true; rm -rf "$WORK"' EXIT
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/.local/share" SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_DATA_HOME"

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
XVFB=$!
while [ ! -s "$WORK/display" ]; do sleep 0.05; done
export DISPLAY=":$(head -n1 "$WORK/display")"

clock_ticks=$(getconf CLK_TCK)
cpu_of() { awk '{print $14 + $15}' "/proc/$1/stat"; }
now_ms() { date +%s%3N; }

start=$(now_ms)
(cd resources && exec "$BUILD/velmora-sudoku") &
GAME=$!
# Park the pointer in a corner once the window is there (an empty Xvfb
# ignores the move before that).
until xdotool search --name "Quorvane - Velmora Sudoku!" >/dev/null 2>&1; do sleep 0.01; done
xdotool mousemove 0 0
# The title screen warps the mouse to the window's centre once loading is done.
until xdotool getmouselocation 2>/dev/null | grep -q '^x:960 y:540 '; do
    sleep 0.01
    if [ $(( $(now_ms) - start )) -gt 60000 ]; then echo "loading did not finish" >&2; exit 1; fi
done
loaded=$(( $(now_ms) - start ))

sleep 2  # the click-to-begin picture pulses; let the first fade settle
c0=$(cpu_of $GAME); sleep 5; c1=$(cpu_of $GAME)
pulse=$(awk -v d=$((c1 - c0)) -v t="$clock_ticks" 'BEGIN {printf "%.1f", 100 * d / t / 5}')

# A click leads on to the next screen: 1 s of fades.
xdotool click 1
c0=$(cpu_of $GAME); sleep 1; c1=$(cpu_of $GAME)
fade=$(awk -v d=$((c1 - c0)) -v t="$clock_ticks" 'BEGIN {printf "%.1f", 100 * d / t / 1}')

# The next screen without the pointer moving: nothing changes on it.
xdotool mousemove 10 10
sleep 2
c0=$(cpu_of $GAME); sleep 5; c1=$(cpu_of $GAME)
idle=$(awk -v d=$((c1 - c0)) -v t="$clock_ticks" 'BEGIN {printf "%.1f", 100 * d / t / 5}')
peak=$(awk '/VmHWM/ {print $2}' "/proc/$GAME/status")

echo "start until loading finished: ${loaded} ms"
echo "peak memory (VmHWM):          $((peak / 1024)) MiB"
echo "processor, title pulsing:     ${pulse} %"
echo "processor, during fades:      ${fade} %"
echo "processor, idle menu:         ${idle} %"
