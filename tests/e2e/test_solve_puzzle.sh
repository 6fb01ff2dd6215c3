#!/usr/bin/env bash
# A whole game with the real binary: a prepared player goes through the menus
# to a nearly solved puzzle (from a one-puzzle test library), the missing
# digits are typed into their cells, the celebration appears over the dimmed
# board, the time enters the hall of fame in "highscores.dat", closing the
# celebration deals the next puzzle, Escape and Play on the main menu come
# back to it, and at exit the player's new best rank is saved.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# ---- test installation: the shipped pictures and sounds, our own library
TEST_RES="$WORK/resources"
mkdir -p "$TEST_RES/data"
for entry in "$RESOURCES"/.[!.]* "$RESOURCES"/*; do
    [ -e "$entry" ] || continue
    [ "$(basename "$entry")" = data ] && continue
    ln -s "$entry" "$TEST_RES/$(basename "$entry")"
done
RESOURCES="$TEST_RES"

# The digit at (column, row) of a complete, valid grid.
solution() { echo $(( ($2 * 3 + $2 / 3 + $1) % 9 + 1 )); }

# Cells left open, as "column row" pairs.
OPEN_CELLS=("0 0" "4 4" "8 7")
is_open() {
    local cell
    for cell in "${OPEN_CELLS[@]}"; do [ "$cell" = "$1 $2" ] && return 0; done
    return 1
}

# One puzzle, big-endian header: magic 3B F7 CB C8, 4 reserved bytes, count 1;
# then 81 cells row by row, 0 for an open cell.
write_library() {
    local r c
    {
        printf '\x3b\xf7\xcb\xc8\x00\x00\x00\x00\x00\x00\x00\x01'
        for r in $(seq 0 8); do
            for c in $(seq 0 8); do
                if is_open "$c" "$r"; then printf '\x00'; else printf "\\x0$(solution "$c" "$r")"; fi
            done
        done
    } >"$1"
}
for d in 0 1 2 3; do write_library "$TEST_RES/data/$d.dat"; done
[ "$(stat -c %s "$TEST_RES/data/0.dat")" = 93 ] || fail "library is not 12 + 81 bytes"

# ---- the player: slot 0, "Tester", current, Easy, no best rank yet
u32() { printf "\\x$(printf %02x $(( ($1 >> 24) & 255 )))\\x$(printf %02x $(( ($1 >> 16) & 255 )))\\x$(printf %02x $(( ($1 >> 8) & 255 )))\\x$(printf %02x $(( $1 & 255 )))"; }
mkdir -p "$USER_FOLDER"
{
    printf '\x50\x70\xb6\xf4'; u32 0          # magic, reserved
    u32 7; printf 'Tester\x00'                # name
    u32 0                                     # playTime
    printf '\x00\x01\x00'                     # isEmpty, isCurrent, showHowToPlay
    u32 0; u32 0                              # difficulty Easy, backgroundIndex
    u32 0; u32 0; u32 0; u32 0                # best ranks
    for _ in $(seq 8); do u32 0; done         # reserved
} >"$USER_FOLDER/player0.dat"

hexdump_of() { od -An -tx1 -v "$1" | tr -d ' \n'; }
# mean brightness (0..1) of a W x H + X + Y region of a screenshot
brightness() { convert "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:mean]" info:; }
# true when a is clearly darker than b (the dimmer is black at 20 %)
darker() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b * 0.92) }'; }

cell_click() {  # column row: the middle of the cell's 70x70 square
    xdotool mousemove --window "$GAME_WINDOW" $(( 29 + 72 * $1 + 35 )) $(( 60 + 72 * $2 + 35 ))
    sleep 0.2
    xdotool click 1
    sleep 0.2
}

# The play screen: black bars above and below the background picture.
on_play_screen() {
    [ "$(pixel 512 10 "$1")" = 0,0,0 ] && [ "$(pixel 512 760 "$1")" = 0,0,0 ] &&
        awk -v b="$(brightness "$1" 640x640+29+60)" 'BEGIN { exit !(b > 0.1) }'
}
click_at() {  # x y: move there in two steps (a motion event lights buttons), then click
    xdotool mousemove --window "$GAME_WINDOW" "$1" $(( $2 - 6 ))
    sleep 0.1
    xdotool mousemove --window "$GAME_WINDOW" "$1" "$2" click 1
}

start_desktop 1920x1080
start_game
shot() { import -window "$GAME_WINDOW" "$SHOTS/$1.png"; }
# Through the splash, the title (once its loading pass is over), the main
# menu's Play and a double click on Easy in the difficulty selection. Each
# click is harmless on the screens it is not meant for, so the steps are
# simply repeated until the play screen shows, however slow the machine.
reach_play_screen() {
    local start=$SECONDS
    while [ $(( SECONDS - start )) -lt 60 ]; do
        click_at 512 211  # the title's "click to begin", the main menu's Play
        sleep 0.8
        shot navigating
        on_play_screen "$SHOTS/navigating.png" && return 0
        xdotool mousemove --window "$GAME_WINDOW" 265 233 click --repeat 2 --delay 80 1  # Easy
        sleep 1.5
        shot navigating
        on_play_screen "$SHOTS/navigating.png" && return 0
    done
    fail "no play screen after the menus (see $SHOTS)"
}
reach_play_screen
sleep 1  # the fade in
shot before
[ ! -e "$USER_FOLDER/highscores.dat" ] || fail "a hall of fame exists before any solve"

for cell in "${OPEN_CELLS[@]}"; do
    read -r c r <<<"$cell"
    cell_click "$c" "$r"
    [ "$cell" = "${OPEN_CELLS[-1]}" ] && shot almost  # givens shown, no dialog yet
    xdotool key "$(solution "$c" "$r")"
    sleep 0.3
done
shot typed-last
sleep 2.5  # the congratulations fade in from 0.5 s to 1.5 s
shot celebration

# The board is dimmed and the congratulations picture stands over it.
# Rows 5 and 6 hold only givens, so only the dimmer changes them.
GIVEN_ROWS=600x130+40+422
board_before=$(brightness "$SHOTS/almost.png" $GIVEN_ROWS)
board_after=$(brightness "$SHOTS/celebration.png" $GIVEN_ROWS)
darker "$board_after" "$board_before" || fail "board not dimmed: $board_before -> $board_after"
convert "$SHOTS/typed-last.png" -crop 420x60+302+146 +repage "$WORK/congrats-before.png"
convert "$SHOTS/celebration.png" -crop 420x60+302+146 +repage "$WORK/congrats-after.png"
changed=$(compare -metric AE -fuzz 10% "$WORK/congrats-before.png" "$WORK/congrats-after.png" null: 2>&1 || true)
[ "${changed%%.*}" -gt 2000 ] || fail "no congratulations picture (only $changed pixels changed)"
echo "celebration: board brightness $board_before -> $board_after, $changed pixels changed"

# The hall of fame: row 0 is Tester's Easy time, the defaults below.
SCORES="$USER_FOLDER/highscores.dat"
[ -f "$SCORES" ] || fail "no highscores.dat in the user folder"
hex=$(hexdump_of "$SCORES")
[ "${hex:0:8}" = a5743714 ] || fail "wrong magic: ${hex:0:8}"
[ "${hex:8:8}" = 00000007 ] || fail "row 0 name length ${hex:8:8}"
[ "${hex:16:14}" = "$(printf 'Tester\0' | od -An -tx1 -v | tr -d ' \n')" ] || fail "row 0 is not Tester: $hex"
elapsed=$(( 16#${hex:30:8} ))
[ "$elapsed" -gt 0 ] && [ "$elapsed" -lt 120000 ] || fail "row 0 time $elapsed ms"
[ "${hex:38:8}" = 00000000 ] || fail "row 0 difficulty ${hex:38:8}"
[ "$(grep -a -c Quorvane! "$SCORES")" -ge 1 ] || fail "default rows are gone"
echo "hall of fame: row 0 Tester, $elapsed ms"

# Return closes the celebration and deals the next puzzle (the same one again).
xdotool key Return
sleep 1.5  # the next puzzle's givens fade in over a second
shot next-puzzle
board_next=$(brightness "$SHOTS/next-puzzle.png" $GIVEN_ROWS)
darker "$board_next" "$board_before" && fail "still dimmed after closing: $board_next"

# Escape leads to the main menu and keeps the game: Play there comes back to
# the same board, the digit typed into it still in its cell.
cell_click 0 0
xdotool key "$(solution 0 0)"
cell_click 4 4  # the cursor goes elsewhere, the pointer off the board
xdotool mousemove --window "$GAME_WINDOW" 512 755
sleep 1
shot kept-game
xdotool key Escape
sleep 1.5
shot escaped
on_play_screen "$SHOTS/escaped.png" && fail "Escape did not leave the play screen"
click_at 512 211  # Play
for _ in $(seq 20); do
    sleep 0.5
    shot resumed
    on_play_screen "$SHOTS/resumed.png" && break
done
on_play_screen "$SHOTS/resumed.png" || fail "Play did not come back to the game"
sleep 1  # the fade in
shot resumed
for s in kept-game resumed; do convert "$SHOTS/$s.png" -crop 70x70+29+60 +repage "$WORK/cell-$s.png"; done
same=$(compare -metric AE -fuzz 10% "$WORK/cell-kept-game.png" "$WORK/cell-resumed.png" null: 2>&1 || true)
[ "${same%%.*}" -lt 200 ] || fail "the resumed board differs in cell (0, 0): $same pixels"
echo "escape and resume: ok"

quit_game
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC"
# Saved at exit: the best Easy rank is now 5 stars, the background moved on.
profile=$(hexdump_of "$USER_FOLDER/player0.dat")
[ "${profile:60:8}" = 00000001 ] || fail "backgroundIndex ${profile:60:8}"
[ "${profile:68:8}" = 00000005 ] || fail "best Easy rank ${profile:68:8}"
echo "solve puzzle: ok"
