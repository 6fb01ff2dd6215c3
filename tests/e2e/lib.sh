# Shared helpers for the end-to-end tests: a private Xvfb desktop, the real
# game binary run from the installation data with a throw-away user folder,
# screenshots and window queries.
# Usage from a test: source lib.sh; e2e_init "$@"; start_desktop 1920x1080; ...

set -euo pipefail

e2e_init() {
    GAME_BIN=$(readlink -f "$1")
    RESOURCES=$(readlink -f "$2")
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/velmora-e2e-XXXXXX")
    export HOME="$WORK/home"
    export XDG_DATA_HOME="$HOME/.local/share"
    mkdir -p "$XDG_DATA_HOME"
    USER_FOLDER="$XDG_DATA_HOME/Quorvane/Velmora Sudoku"
    SHOTS="${E2E_SHOTS:-$WORK/shots}"
    mkdir -p "$SHOTS"
    export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
    # Never let SDL fall back to a terminal video driver when X is slow.
    export SDL_VIDEODRIVER=x11
    XVFB_PID=""
    GAME_PID=""
    trap e2e_cleanup EXIT
}

e2e_cleanup() {
    [ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    if [ -z "${E2E_KEEP:-}" ]; then rm -rf "$WORK"; else echo "kept $WORK"; fi
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_desktop WxH: a fresh Xvfb on a free display number.
start_desktop() {
    stop_desktop
    local fdfile="$WORK/display.$$"
    rm -f "$fdfile"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$fdfile" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$fdfile" ] && break
        sleep 0.05
    done
    [ -s "$fdfile" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$fdfile")"
    # Only hand the desktop over once it answers: a game that cannot reach
    # the X server at start-up falls back to other video drivers.
    for _ in $(seq 100); do
        xwininfo -root >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    fail "Xvfb on $DISPLAY does not answer"
}

stop_desktop() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    fi
}

# start_game: runs the game from the installation data folder.
start_game() {
    (cd "$RESOURCES" && exec "$GAME_BIN" >"$WORK/game.out" 2>"$WORK/game.err") &
    GAME_PID=$!
    wait_for_window
}

# wait_for_window: until the game's window is mapped (or 30 s).
wait_for_window() {
    for _ in $(seq 600); do
        if xdotool search --name "Quorvane - Velmora Sudoku!" >/dev/null 2>&1; then
            GAME_WINDOW=$(xdotool search --name "Quorvane - Velmora Sudoku!" | head -n1)
            return 0
        fi
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game exited early: $(cat "$WORK/game.err")"
        sleep 0.05
    done
    echo "windows on $DISPLAY:" >&2
    xwininfo -root -tree >&2 || true
    fail "no game window appeared on $DISPLAY: $(cat "$WORK/game.err")"
}

# window_geometry: "WxH+X+Y" of the game window as X sees it.
window_geometry() {
    xwininfo -id "$GAME_WINDOW" | awk '/-geometry/ {print $2}'
}

window_title() {
    xdotool getwindowname "$GAME_WINDOW"
}

# screenshot NAME: the whole desktop into $SHOTS/NAME.png.
screenshot() {
    import -window root "$SHOTS/$1.png"
}

# pixel X Y FILE: the "R,G,B" of one pixel of a screenshot.
pixel() {
    convert "$3" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}

# quit_game: SIGTERM (SDL turns it into SDL_QUIT); the exit status lands in GAME_RC.
quit_game() {
    kill -TERM "$GAME_PID"
    GAME_RC=0
    wait "$GAME_PID" || GAME_RC=$?
    GAME_PID=""
}

# wait_for_exit SECONDS: until the game ends by itself; the status lands in GAME_RC.
wait_for_exit() {
    for _ in $(seq $(( $1 * 20 ))); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not exit within $1 s"
    GAME_RC=0
    wait "$GAME_PID" || GAME_RC=$?
    GAME_PID=""
}
