# SPDX-License-Identifier: GPL-3.0-or-later
# Shared helpers for the end-to-end tests: a private Xvfb desktop, the real
# game binary run from the installation data with a throw-away user folder,
# screenshots and window queries.
# Usage from a test: source lib.sh; e2e_init "$@"; start_desktop 1920x1080; ...
#
# Nothing here waits a fixed time for something to happen: every wait polls
# for what it needs (a window, a screen's picture, a file) until a deadline,
# E2E_DEADLINE seconds (60) unless said otherwise, so a slow machine makes a
# test slower, never red. The few short sleeps left pace the input as a
# person would (a pointer that arrives before it clicks) or keep a minimum
# time the game asks for (the double-click time, a dialog's deaf moment).

set -euo pipefail

E2E_DEADLINE=${E2E_DEADLINE:-60}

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

# game_alive WHAT: fails when the game has exited.
game_alive() {
    [ -z "$GAME_PID" ] || kill -0 "$GAME_PID" 2>/dev/null || fail "$1: the game exited: $(cat "$WORK/game.err")"
}

# poll_pause: the pause between two looks of a wait. A look (a window shot
# and a picture comparison) costs a tenth of a second of processor time, so
# a long wait looks less often: 0.1 s after the first look of a wait, 0.1 s
# more after each, up to 0.5 s. Each wait starts with POLLS=0 (local).
poll_pause() {
    POLLS=$(( POLLS < 5 ? POLLS + 1 : 5 ))
    sleep "0.$POLLS"
}

# wait_until WHAT COMMAND...: runs COMMAND, pausing (poll_pause), until it succeeds;
# fails naming WHAT once E2E_DEADLINE seconds have passed (WAIT_SECONDS=N
# before the call sets another deadline).
wait_until() {
    local POLLS=0
    local what=$1 limit=${WAIT_SECONDS:-$E2E_DEADLINE} start=$SECONDS
    shift
    until "$@"; do
        [ $(( SECONDS - start )) -lt "$limit" ] || fail "$what (waited $limit s)"
        game_alive "$what"
        poll_pause
    done
}

# start_desktop WxH: a fresh Xvfb on a free display number.
start_desktop() {
    stop_desktop
    local fdfile="$WORK/display.$$"
    rm -f "$fdfile"
    # -noreset: an X server resets itself when its last client leaves, and a
    # client connecting during the reset has its connection reset (one in a
    # few hundred without load, more under load). A desktop always has
    # clients; here the game's own probe of the display, or one screenshot,
    # is often the only one, so the game's next connection would fail.
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$fdfile" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_until "Xvfb did not start" test -s "$fdfile"
    export DISPLAY=":$(head -n1 "$fdfile")"
    # Only hand the desktop over once it answers: a game that cannot reach
    # the X server at start-up falls back to other video drivers.
    wait_until "Xvfb on $DISPLAY does not answer" desktop_answers
}

desktop_answers() {
    xwininfo -root >/dev/null 2>&1
}

stop_desktop() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    fi
}

# start_game [ARGS...]: runs the game from the installation data folder.
start_game() {
    (cd "$RESOURCES" && exec "$GAME_BIN" "$@" >"$WORK/game.out" 2>"$WORK/game.err") &
    GAME_PID=$!
    wait_for_window
}

# wait_for_window: until the game's window is mapped; GAME_WINDOW is its id.
wait_for_window() {
    local start=$SECONDS
    until GAME_WINDOW=$(xdotool search --name "^Velmora Sudoku$" 2>/dev/null | head -n1) &&
        [ -n "$GAME_WINDOW" ]; do
        game_alive "waiting for the window"
        if [ $(( SECONDS - start )) -ge "$E2E_DEADLINE" ]; then
            echo "windows on $DISPLAY:" >&2
            xwininfo -root -tree >&2 || true
            fail "no game window appeared on $DISPLAY: $(cat "$WORK/game.err")"
        fi
        sleep 0.05
    done
}

# window_geometry: "WxH+X+Y" of the game window as X sees it.
window_geometry() {
    xwininfo -id "$GAME_WINDOW" | awk '/-geometry/ {print $2}'
}

# wait_for_geometry WxH+X+Y: until the window has that geometry; a busy X
# server may place and size the window a moment after mapping it.
wait_for_geometry() {
    wait_until "the window is $(window_geometry), expected $1" has_geometry "$1"
}

has_geometry() {
    [ "$(window_geometry)" = "$1" ]
}

# is_full_screen: SDL draws into a child window that it moves under its own
# undecorated full-screen window while in full screen, and back under the
# titled window otherwise.
is_full_screen() {
    ! xwininfo -id "$GAME_WINDOW" -children | grep -q '^ *[1-9][0-9]* child'
}

is_windowed() {
    ! is_full_screen
}

window_title() {
    xdotool getwindowname "$GAME_WINDOW"
}

# screenshot NAME: the whole desktop into $SHOTS/NAME.png.
screenshot() {
    import -window root -define png:compression-level=1 "$SHOTS/$1.png"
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

# wait_for_exit: until the game ends by itself; the status lands in GAME_RC.
wait_for_exit() {
    local pid=$GAME_PID
    GAME_PID=""  # its exit is what is awaited here
    wait_until "the game did not exit" game_gone "$pid"
    GAME_RC=0
    wait "$pid" || GAME_RC=$?
}

game_gone() {
    ! kill -0 "$1" 2>/dev/null
}

# trace WHAT: with E2E_TIMING set, the seconds since the test began and WHAT.
E2E_START=$(date +%s.%N)
trace() {
    [ -n "${E2E_TIMING:-}" ] || return 0
    echo "$(awk -v a="$E2E_START" -v b="$(date +%s.%N)" 'BEGIN {printf "%7.2f", b - a}') $1" >&2
}

# ---- Driving the game at logical layout coordinates -------------------------
# The game lays out every screen on a 1024x768 logical plane and scales it to
# the window with one scale for both axes (800x600: physical = logical x
# 0.78125), centred, the bands beside it showing the screen's background.
# window_layout reads where that logical screen is on the desktop and how
# big: WIN_X, WIN_Y (absolute), WIN_W, WIN_H; the window itself is FRAME_W x
# FRAME_H.
window_layout() {
    local info
    info=$(xwininfo -id "$GAME_WINDOW")
    WIN_X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    WIN_Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    FRAME_W=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    FRAME_H=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    if is_full_screen; then
        # The titled window keeps its last size under SDL's full-screen
        # window, which covers the whole desktop.
        info=$(xwininfo -root)
        WIN_X=0
        WIN_Y=0
        FRAME_W=$(awk '/^ *Width:/ {print $2}' <<<"$info")
        FRAME_H=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    fi
    read -r CONTENT_X CONTENT_Y WIN_W WIN_H < <(letterbox "$FRAME_W" "$FRAME_H")
    WIN_X=$(( WIN_X + CONTENT_X ))
    WIN_Y=$(( WIN_Y + CONTENT_Y ))
}

# letterbox W H: "X Y W H" of the logical screen in a W x H window, rounded
# as the game rounds it.
letterbox() {
    awk -v W="$1" -v H="$2" 'BEGIN {
        fx = W / 1024; fy = H / 768
        if (fx <= fy) { w = W; h = int(768 * fx + 0.5); if (h > H) h = H }
        else { h = H; w = int(1024 * fy + 0.5); if (w > W) w = W }
        printf "%d %d %d %d\n", int((W - w) / 2), int((H - h) / 2), w, h }'
}

# physical LOGICAL: a logical coordinate as a pixel offset inside the window.
physical() {
    echo $(( ($1 * WIN_W + 512) / 1024 ))
}

# move_to LX LY: the pointer onto logical (LX, LY) of the window.
move_to() {
    xdotool mousemove $(( WIN_X + $(physical "$1") )) $(( WIN_Y + $(physical "$2") ))
}

# click_at LX LY [BUTTON]: a click at logical (LX, LY); the pointer arrives
# first with a small step, so hover states are seen as a person would cause.
click_at() {
    window_layout  # the window moves when the mode changes
    move_to $(( $1 - 2 )) "$2"
    sleep 0.05
    move_to "$1" "$2"
    sleep 0.1
    xdotool click "${3:-1}"
    sleep 0.1
}

# drag LX1 LY LX2: button held from (LX1, LY) to (LX2, LY).
drag() {
    move_to "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    local step x
    for step in 1 2 3 4 5 6 7 8; do
        x=$(( $1 + ($3 - $1) * step / 8 ))
        move_to "$x" "$2"
        sleep 0.03
    done
    xdotool mouseup 1
    sleep 0.1
}

# press KEY...: key presses as xdotool names them (Return, Escape, 5, ...).
press() {
    xdotool key --delay 60 "$@"
    sleep 0.1
}

# type_text TEXT: typed a key at a time.
type_text() {
    xdotool type --delay 80 "$1"
    sleep 0.1
}

# window_shot NAME: the window alone into $SHOTS/NAME.png (physical pixels).
window_shot() {
    window_layout
    # The fastest PNG compression: a poll takes a shot every few tenths of a second.
    import -window root -crop "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" +repage -define png:compression-level=1 \
        "$SHOTS/$1.png"
}

# region LX LY W H: a logical rectangle as an ImageMagick geometry inside a
# window shot.
region() {
    local x0 y0 x1 y1
    x0=$(physical "$1"); y0=$(physical "$2")
    x1=$(physical $(( $1 + $3 ))); y1=$(physical $(( $2 + $4 )))
    echo "$(( x1 - x0 ))x$(( y1 - y0 ))+${x0}+${y0}"
}

# game_picture PATH: one of the game's pictures (8-byte prefix stripped) scaled
# to the window, as a file path; made once per picture and window size.
game_picture() {
    local out="$WORK/pictures/${WIN_W}/${1//\//_}.png"
    if [ ! -f "$out" ]; then
        mkdir -p "$(dirname "$out")"
        tail -c +9 "$RESOURCES/$1" >"$out.src"
        convert "$out.src" -resize "$(awk -v w="$WIN_W" 'BEGIN {printf "%.5f", w * 100 / 1024}')%" \
            -background black -flatten "$out"
        rm -f "$out.src"
    fi
    echo "$out"
}

# differing SHOT PICTURE LX LY: the share (0..1) of the pixels of the logical
# rectangle at (LX, LY) the size of PICTURE that differ clearly from it.
differing() {
    local ref w h geometry count
    ref=$(game_picture "$2")
    read -r w h < <(identify -format "%w %h" "$ref")
    geometry="${w}x${h}+$(physical "$3")+$(physical "$4")"
    count=$(compare -metric AE -fuzz 12% "$1[$geometry]" "$ref" null: 2>&1 || true)
    awk -v c="${count%% *}" -v n=$(( w * h )) 'BEGIN {printf "%.3f", c / n}'
}

# wait_for_picture NAME PICTURE LX LY [SHARE]: polls window shots until at
# most SHARE (0.25) of the picture's rectangle differs from it in two shots in
# a row that differ alike, i.e. the screen with that background (or panel)
# stands there and has finished fading in. The last shot stays in
# $SHOTS/NAME.png.
wait_for_picture() {
    local POLLS=0
    local start=$SECONDS share previous=2
    while :; do
        window_shot "$1"
        share=$(differing "$SHOTS/$1.png" "$2" "$3" "$4")
        if awk -v s="$share" -v p="$previous" -v m="${5:-0.25}" \
            'BEGIN {d = s - p; if (d < 0) d = -d; exit !(s <= m && d < 0.01)}'; then
            trace "$1"
            return 0
        fi
        previous=$share
        [ $(( SECONDS - start )) -lt "$E2E_DEADLINE" ] || fail "$1: $2 not on screen (share differing $share)"
        game_alive "$1"
        poll_pause
    done
}

# wait_for_screen NAME BACKGROUND [SHARE]: a full-window background.
wait_for_screen() {
    wait_for_picture "$1" "$2" 0 0 "${3:-0.25}"
}

# wait_for_dialog NAME PANEL: a dialog's panel picture (784x420 at logical
# (120, 162), its buttons and text over it) stands on the dimmed screen; then
# the half second in which a question ignores input, so the answer counts.
wait_for_dialog() {
    wait_for_picture "$1" "$2" 120 162 0.35
    sleep 0.6
}

# wait_for_change NAME BEFORE LX LY W H [SHARE]: polls window shots until
# more than SHARE (0.02) of the logical rectangle differs from the shot BEFORE.
wait_for_change() {
    local POLLS=0
    local start=$SECONDS share
    while :; do
        window_shot "$1"
        share=$(region_difference "$2" "$SHOTS/$1.png" "$3" "$4" "$5" "$6")
        if below "${7:-0.02}" "$share"; then
            trace "$1"
            return 0
        fi
        [ $(( SECONDS - start )) -lt "$E2E_DEADLINE" ] || fail "$1: nothing changed at $3,$4 ${5}x$6 (share $share)"
        game_alive "$1"
        poll_pause
    done
}

# wait_for_still NAME LX LY W H: polls window shots until the logical
# rectangle looks the same in two shots in a row (a fade or a hover look
# has settled); the last shot stays in $SHOTS/NAME.png.
wait_for_still() {
    local POLLS=1  # two shots at least 0.2 s apart, so a slow fade shows
    local start=$SECONDS
    window_shot "$1"
    while :; do
        poll_pause
        mv "$SHOTS/$1.png" "$WORK/still-previous.png"
        window_shot "$1"
        if same_region "$WORK/still-previous.png" "$SHOTS/$1.png" "$2" "$3" "$4" "$5"; then
            trace "$1"
            return 0
        fi
        [ $(( SECONDS - start )) -lt "$E2E_DEADLINE" ] || fail "$1: $2,$3 ${4}x$5 never settled"
        game_alive "$1"
    done
}

# below A B: true when the number A is less than B.
below() {
    awk -v a="$1" -v b="$2" 'BEGIN {exit !(a < b)}'
}

# same_region SHOT_A SHOT_B LX LY W H: true when the rectangle looks the same
# in both window shots (at most 1 % of its pixels differ).
same_region() {
    local geometry count total
    geometry=$(region "$3" "$4" "$5" "$6")
    count=$(compare -metric AE -fuzz 8% "$1[$geometry]" "$2[$geometry]" null: 2>&1 || true)
    total=$(( $(physical "$5") * $(physical "$6") ))
    awk -v c="${count%% *}" -v n="$total" 'BEGIN {exit !(c <= n / 100)}'
}

# region_difference SHOT_A SHOT_B LX LY W H: the share (0..1) of the
# rectangle's pixels that differ between two window shots.
region_difference() {
    local geometry count
    geometry=$(region "$3" "$4" "$5" "$6")
    count=$(compare -metric AE -fuzz 8% "$1[$geometry]" "$2[$geometry]" null: 2>&1 || true)
    awk -v c="${count%% *}" -v n=$(( $(physical "$5") * $(physical "$6") )) 'BEGIN {printf "%.4f", c / n}'
}

# text_extent SHOT LX LY W H: "LEFT WIDTH" in logical pixels of the bright
# text inside a rectangle of a window shot (for comparing texts across
# window sizes, where the pixels themselves differ).
text_extent() {
    local w x
    read -r w x < <(convert "$1[$(region "$2" "$3" "$4" "$5")]" -colorspace Gray -threshold 55% -trim \
        -format "%w %X\n" info: | tr -d +)
    awk -v w="$w" -v x="$x" -v s="$WIN_W" 'BEGIN {printf "%d %d\n", x * 1024 / s + 0.5, w * 1024 / s + 0.5}'
}

# same_region_at SHOT LX1 LY1 LX2 LY2 W H: true when two rectangles of one
# window shot look the same.
same_region_at() {
    local count
    count=$(compare -metric AE -fuzz 8% "$1[$(region "$2" "$3" "$6" "$7")]" "$1[$(region "$4" "$5" "$6" "$7")]" \
        null: 2>&1 || true)
    awk -v c="${count%% *}" -v n=$(( $(physical "$6") * $(physical "$7") )) 'BEGIN {exit !(c <= n / 100)}'
}

# ---- Reading the files the game writes --------------------------------------
# hex_of FILE: the bytes as one lowercase hex string.
hex_of() {
    od -An -tx1 -v "$1" | tr -d ' \n'
}

# u32_at FILE OFFSET: the big-endian unsigned 32-bit number at OFFSET.
u32_at() {
    echo $(( 16#$(od -An -tx1 -v -j "$2" -N4 "$1" | tr -d ' \n') ))
}

# byte_at FILE OFFSET
byte_at() {
    od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '
}

# ---- The board ---------------------------------------------------------------
# on_play_screen SHOT: the play screen's clock and difficulty panel stands
# at its place (its time and difficulty written over a good part of it) and
# its board is not dark (it has faded in).
on_play_screen() {
    awk -v d="$(differing "$1" .i/game/time_diff_bg.png 696 48)" 'BEGIN {exit !(d <= 0.4)}' &&
        awk -v b="$(convert "$1[$(region 29 60 640 640)]" -colorspace Gray -format "%[fx:mean]" info:)" \
            'BEGIN {exit !(b > 0.1)}'
}

# wait_for_play_screen NAME: polls window shots until the play screen
# stands, its board alike in two shots in a row (faded in).
wait_for_play_screen() {
    local POLLS=0
    local start=$SECONDS
    rm -f "$WORK/play-previous.png"
    while :; do
        window_shot "$1"
        if on_play_screen "$SHOTS/$1.png"; then
            if [ -f "$WORK/play-previous.png" ] &&
                same_region "$WORK/play-previous.png" "$SHOTS/$1.png" 29 60 640 640; then
                trace "$1"
                return 0
            fi
            cp "$SHOTS/$1.png" "$WORK/play-previous.png"
        fi
        [ $(( SECONDS - start )) -lt "$E2E_DEADLINE" ] || fail "$1: no play screen"
        game_alive "$1"
        poll_pause
    done
}
READ_BOARD="${E2E_READ_BOARD:-}"

# read_board SHOT [LIBRARY]: prints "givens ..." and "solution ..." for the
# board in a window shot (see tests/e2e/tools/read_board.cpp).
read_board() {
    [ -x "$READ_BOARD" ] || READ_BOARD="$(dirname "$GAME_BIN")/tests/e2e/read_board"
    local scale
    scale=$(awk -v w="$WIN_W" 'BEGIN {printf "%.5f", w / 1024}')
    "$READ_BOARD" "$1" "$RESOURCES" --scale "$scale" ${2:+--library "$2"}
}

# wait_for_board NAME [LIBRARY]: polls window shots until the givens can be
# read and have one solution; GIVENS and SOLUTION hold the 81-character rows.
wait_for_board() {
    local POLLS=0
    local start=$SECONDS out
    while :; do
        window_shot "$1"
        if out=$(read_board "$SHOTS/$1.png" "${2:-}" 2>"$WORK/read_board.err"); then
            GIVENS=$(awk '/^givens/ {print $2}' <<<"$out")
            SOLUTION=$(awk '/^solution/ {print $2}' <<<"$out")
            trace "$1"
            return 0
        fi
        [ $(( SECONDS - start )) -lt "$E2E_DEADLINE" ] || fail "$1: no board could be read: $out $(cat "$WORK/read_board.err")"
        game_alive "$1"
        poll_pause
    done
}

# wait_for_celebration NAME: the congratulations picture stands on its plate
# where the board's top rows were. It shows half a second after the dialog
# opened, when the dialog also begins to take input.
wait_for_celebration() {
    wait_for_picture "$1" .i/game/congrats.png 302 146 0.3
}

# enter_solution: clicks every open cell and types its digit from SOLUTION.
enter_solution() {
    local k c r
    for k in $(seq 0 80); do
        [ "${GIVENS:$k:1}" = . ] || continue
        c=$(( k % 9 )); r=$(( k / 9 ))
        move_to $(( 29 + 72 * c + 35 )) $(( 60 + 72 * r + 35 ))
        xdotool sleep 0.03 click 1 sleep 0.03 key "${SOLUTION:$k:1}" sleep 0.03
    done
}
