#!/usr/bin/env bash
# The whole way from the title to a solved game with the keyboard alone: a
# key begins, Tab and Return press Play on the main menu, Tab and Return
# twice pick Easy on the difficulty selection, an arrow brings the board's
# cursor, the arrows and digits fill the open cells of a one-puzzle library,
# and the solve enters the hall of fame. The pointer never moves.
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

# The play screen: black bars above and below a lit background picture.
on_play_screen() {
    [ "$(pixel 512 10 "$1")" = 0,0,0 ] && [ "$(pixel 512 760 "$1")" = 0,0,0 ] &&
        awk -v b="$(convert "$1" -crop 640x640+29+60 +repage -colorspace Gray -format "%[fx:mean]" info:)" \
            'BEGIN { exit !(b > 0.1) }'
}

start_desktop 1920x1080
start_game
shot() { import -window "$GAME_WINDOW" "$SHOTS/$1.png"; }
keys() { xdotool key --window "$GAME_WINDOW" --delay 60 "$@"; }
# Each step is harmless on the screens it is not meant for (Return with no
# focus presses nothing), so the round is repeated until the board shows.
start=$SECONDS
until shot navigating && on_play_screen "$SHOTS/navigating.png"; do
    [ $(( SECONDS - start )) -lt 90 ] || fail "no play screen from the keyboard (see $SHOTS)"
    keys Return             # the title begins on a key
    sleep 1
    keys Tab Return         # main menu: Play; difficulty selection: Easy chosen
    sleep 1
    keys Return Return      # difficulty selection: Easy twice, as a double click
    sleep 1.5
done
sleep 1.5  # the givens fade in
shot board

# An arrow puts the cursor on the top-left cell, then arrows and digits.
col=0 row=0
keys Left
for cell in "${OPEN_CELLS[@]}"; do
    read -r c r <<<"$cell"
    while [ "$col" -lt "$c" ]; do keys Right; col=$(( col + 1 )); done
    while [ "$row" -lt "$r" ]; do keys Down; row=$(( row + 1 )); done
    keys "$(solution "$c" "$r")"
done
for _ in $(seq 100); do
    [ -f "$USER_FOLDER/highscores.dat" ] && break
    sleep 0.1
done
[ -f "$USER_FOLDER/highscores.dat" ] || { shot unsolved; fail "the keyboard did not solve the puzzle (see $SHOTS)"; }
sleep 2
shot celebration
keys Return  # closes the celebration
sleep 1
shot next-game
quit_game
[ "$GAME_RC" = 0 ] || fail "the game exited $GAME_RC: $(cat "$WORK/game.err")"
echo "PASS: title to a solved game with the keyboard alone"
