# SPDX-License-Identifier: GPL-3.0-or-later
# A test installation with a one-puzzle library and a prepared player, shared
# by the tests that play a game to its end and by the screenshot script.
# Source after lib.sh and e2e_init.
#
# install_one_puzzle links the shipped pictures and sounds into a folder of
# the test's own, writes one nearly solved puzzle as every difficulty's
# library there, and points RESOURCES at it. write_profile and
# write_tester_profile make the current player in slot 0.

# The digit at (column, row) of a complete, valid grid.
solution() { echo $(( ($2 * 3 + $2 / 3 + $1) % 9 + 1 )); }

# Cells left open, as "column row" pairs.
OPEN_CELLS=("0 0" "4 4" "8 7")
is_open() {
    local cell
    for cell in "${OPEN_CELLS[@]}"; do [ "$cell" = "$1 $2" ] && return 0; done
    return 1
}

# write_library FILE: one puzzle, big-endian header: magic 3B F7 CB C8,
# 4 reserved bytes, count 1; then 81 cells row by row, 0 for an open cell.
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

install_one_puzzle() {
    TEST_RES="$WORK/resources"
    mkdir -p "$TEST_RES/data"
    local entry d
    for entry in "$RESOURCES"/.[!.]* "$RESOURCES"/*; do
        [ -e "$entry" ] || continue
        [ "$(basename "$entry")" = data ] && continue
        ln -s "$entry" "$TEST_RES/$(basename "$entry")"
    done
    RESOURCES="$TEST_RES"
    for d in 0 1 2 3; do write_library "$TEST_RES/data/$d.dat"; done
    [ "$(stat -c %s "$TEST_RES/data/0.dat")" = 93 ] || fail "library is not 12 + 81 bytes"
}

# install_first_medium_puzzle: like install_one_puzzle, but the one puzzle of
# every library is the first of the shipped Medium one (its header's count
# set to 1), so a screenshot shows a real puzzle that is the same on every run.
install_first_medium_puzzle() {
    local shot_res="$WORK/resources" entry d
    mkdir -p "$shot_res/data"
    for entry in "$RESOURCES"/.[!.]* "$RESOURCES"/*; do
        [ "$(basename "$entry")" = data ] || ln -s "$entry" "$shot_res/$(basename "$entry")"
    done
    {
        head -c 8 "$RESOURCES/data/1.dat"
        printf '\0\0\0\1'
        dd if="$RESOURCES/data/1.dat" bs=1 skip=12 count=81 status=none
    } >"$shot_res/data/1.dat"
    for d in 0 2 3; do cp "$shot_res/data/1.dat" "$shot_res/data/$d.dat"; done
    RESOURCES="$shot_res"
}

# u32 N: four big-endian bytes.
u32() { printf "\\x$(printf %02x $(( ($1 >> 24) & 255 )))\\x$(printf %02x $(( ($1 >> 16) & 255 )))\\x$(printf %02x $(( ($1 >> 8) & 255 )))\\x$(printf %02x $(( $1 & 255 )))"; }

# write_profile NAME DIFFICULTY BEST_EASY BEST_MEDIUM: the current player in
# slot 0, who skips the how-to-play screen, with those best ranks (the two
# harder ones none).
write_profile() {
    mkdir -p "$USER_FOLDER"
    {
        printf '\x50\x70\xb6\xf4'; u32 0          # magic, reserved
        u32 $(( ${#1} + 1 )); printf '%s\0' "$1"  # name
        u32 0                                     # playTime
        printf '\x00\x01\x00'                     # isEmpty, isCurrent, showHowToPlay
        u32 "$2"; u32 0                           # difficulty, backgroundIndex
        u32 "$3"; u32 "$4"; u32 0; u32 0          # best ranks
        for _ in $(seq 8); do u32 0; done         # reserved
    } >"$USER_FOLDER/player0.dat"
}

# write_tester_profile: "Tester" on Easy, no best rank yet.
write_tester_profile() { write_profile Tester 0 0 0; }
