# SPDX-License-Identifier: GPL-3.0-or-later
# Every player's game is kept: the journey shared by the wide-desktop and the
# 800x600 tests. ann plays a few digits and pencil marks, bob plays a game of
# his own, ann comes back to her own board and clock; after quitting, a new
# start shows ann's board again, clock and undo included; deleting bob removes
# his game, and the next player in his slot starts afresh; one more start
# redoes with Ctrl+Y the digit ann undid before the last quit.
# Needs lib.sh and journey.sh; the caller starts the desktop and passes the
# window geometry the game must open with.

BOARD_AREA="29 60 648 648"   # the 81 cells at their pitch of 72
CLOCK_AREA="740 64 216 44"   # the clock's digits on the panel
game_file() { echo "$USER_FOLDER/game$1.dat"; }

# areas_alike SHOT_A SHOT_B LX LY W H: true when the rectangle holds the same
# digits and marks in both shots. Both are shrunk to one pixel for each 8 x 8
# logical pixels, which keeps a digit or three marks clearly apart from an
# empty cell but blurs away the faint seams that redrawing scaled tiles
# leaves in the 800x600 window; at most one shrunk pixel may differ clearly.
areas_alike() {
    local geometry size count
    geometry=$(region "$3" "$4" "$5" "$6")
    size="$(( $5 / 8 ))x$(( $6 / 8 ))!"
    convert "$1" -crop "$geometry" +repage -resize "$size" "$WORK/area-a.png"
    convert "$2" -crop "$geometry" +repage -resize "$size" "$WORK/area-b.png"
    count=$(compare -metric AE -fuzz 15% "$WORK/area-a.png" "$WORK/area-b.png" null: 2>&1 || true)
    [ "${count%% *}" -le 1 ]
}

boards_alike() {  # SHOT_A SHOT_B
    areas_alike "$1" "$2" $BOARD_AREA
}

# cell_as_in SHOT NAME LX LY W H: takes the window shot NAME and is true when
# the cell at the rectangle looks as in SHOT.
cell_as_in() {
    local shot=$1 name=$2
    shift 2
    window_shot "$name"
    areas_alike "$shot" "$SHOTS/$name.png" "$@"
}

# game_field FILE FIELD: a field of a game file.
game_field() {
    case "$2" in
        magic) hex_of "$1" | cut -c1-8 ;;
        version) byte_at "$1" 4 ;;
        difficulty) byte_at "$1" 5 ;;
        time) u32_at "$1" 10 ;;
    esac
}

# type_cells FROM N [pencil]: the solution digits into N open cells, after
# the first FROM (in pencil mode: three marks each, the right digit last),
# then the pointer away and a wait until the cursor has faded. LAST_CELL is
# the logical rectangle of the last cell typed into.
type_cells() {
    local k c r open=0 typed=0
    for k in $(seq 0 80); do
        [ "$typed" -lt "$2" ] || break
        [ "${GIVENS:$k:1}" = . ] || continue
        open=$(( open + 1 ))
        [ "$open" -gt "$1" ] || continue
        c=$(( k % 9 )); r=$(( k / 9 ))
        if [ "${3:-}" = pencil ]; then
            click_at $(( 29 + 72 * c + 35 )) $(( 60 + 72 * r + 35 )) 3
            press $(( ${SOLUTION:$k:1} % 9 + 1 )) $(( (${SOLUTION:$k:1} + 3) % 9 + 1 )) "${SOLUTION:$k:1}"
        else
            click_at $(( 29 + 72 * c + 35 )) $(( 60 + 72 * r + 35 ))
            press "${SOLUTION:$k:1}"
        fi
        typed=$(( typed + 1 ))
        LAST_CELL="$(( 29 + 72 * c )) $(( 60 + 72 * r )) 70 70"
    done
    move_to $OUT_OF_THE_WAY
    cursor_faded "typed-$1-$2" $LAST_CELL
}

# cursor_faded NAME LX LY W H: the board's cursor shows for 2 s after the
# last key and then fades over 1 s, so the rectangle of the cell it is on
# settles only after that (a time the game keeps; a busy game takes longer,
# which the settling shows).
cursor_faded() {
    sleep 3
    wait_for_still "$@"
}

# leave_board_after SECONDS NAME: stays on the board until SECONDS have passed
# since BOARD_SINCE, takes the window shot NAME and goes to the main menu.
leave_board_after() {
    while [ $(( $(date +%s) - BOARD_SINCE )) -lt "$1" ]; do sleep 0.2; done
    window_shot "$2"
    press Escape
    wait_for_screen "$2-menu" "$BG_MAIN_MENU"
}

change_player_to() {  # PREFIX SLOT (not the current player)
    click_at $MENU_CHANGE_PLAYER
    wait_for_screen "$1-choose" "$BG_CHOOSE_PLAYER" 0.5
    click_at $(player_row "$2")
    wait_for_change "$1-chosen" "$SHOTS/$1-choose.png" $(player_mark "$2")
    click_at $LEAVE_BUTTON
    wait_for_screen "$1-menu" "$BG_MAIN_MENU"
}

create_player() {  # PREFIX SLOT NAME
    click_at $MENU_CHANGE_PLAYER
    wait_for_screen "$1-choose" "$BG_CHOOSE_PLAYER" 0.5
    click_at $(player_end_button "$2")
    wait_for_dialog "$1-name-dialog" "$POPUP_NAME"
    type_text "$3"
    press Return
    wait_for_screen "$1-dialog-closed" "$BG_CHOOSE_PLAYER" 0.5
    wait_for_change "$1-created" "$SHOTS/$1-choose.png" $(player_name "$2")
    click_at $LEAVE_BUTTON
    wait_for_screen "$1-menu" "$BG_MAIN_MENU"
}

# resume PREFIX: Play leads straight to the play screen (no difficulty
# selection), known by its time panel (the clock and the difficulty name
# stand on it); waits for the cursor to fade and takes the shot PREFIX.
# The board itself cannot be read for givens: the player's digits would
# count as givens.
resume() {
    click_at $MENU_PLAY
    wait_for_picture "$1-shown" .i/game/time_diff_bg.png 696 48 0.5
    BOARD_SINCE=$(date +%s)
    move_to $OUT_OF_THE_WAY
    cursor_faded "$1" $BOARD_AREA
}

games_kept_journey() {  # PREFIX GEOMETRY
    local p=$1 ann_givens t1 t2 t3 since
    start_game
    wait_for_geometry "$2"
    window_layout

    # ---- ann: five digits and two cells of pencil marks on an Easy board
    through_splash_and_title "$p" "$BG_NEW_PLAYER"
    name_new_player "$p" ann
    play_to_board "$p-ann" 0
    BOARD_SINCE=$(date +%s)
    window_shot "$p-ann-fresh"  # the clock near 0:00
    ann_givens=$GIVENS
    type_cells 0 5
    local typed_digit=$LAST_CELL
    type_cells 5 2 pencil
    local marked=$LAST_CELL
    leave_board_after 11 "$p-ann-left"
    t1=$(game_field "$(game_file 0)" time)
    [ "$t1" -ge 11000 ] && [ "$t1" -lt 40000 ] || fail "ann's time when leaving: $t1 ms"
    expect "ann's profile time" "$(profile_field "$(player_file 0)" playTime)" "$t1"

    # ---- bob: no game of his own yet, so Play asks for a difficulty
    create_player "$p-bob-new" 1 bob
    play_to_board "$p-bob" 1
    BOARD_SINCE=$(date +%s)
    [ "$GIVENS" != "$ann_givens" ] || fail "bob was dealt ann's puzzle"
    type_cells 0 2
    leave_board_after 6 "$p-bob-left"
    boards_alike "$SHOTS/$p-ann-left.png" "$SHOTS/$p-bob-left.png" && fail "bob's board looks like ann's"
    expect "bob's game difficulty" "$(game_field "$(game_file 1)" difficulty)" 1
    expect "ann's time while bob played" "$(game_field "$(game_file 0)" time)" "$t1"

    # ---- ann again: her own board and clock
    change_player_to "$p-ann-again" 0
    since=$(date +%s)
    resume "$p-ann-resumed"
    boards_alike "$SHOTS/$p-ann-left.png" "$SHOTS/$p-ann-resumed.png" \
        || fail "ann's resumed board is not the one she left"
    same_region "$SHOTS/$p-ann-fresh.png" "$SHOTS/$p-ann-resumed.png" $CLOCK_AREA \
        && fail "ann's clock starts again from 0"
    leave_board_after 4 "$p-ann-left-again"
    t2=$(game_field "$(game_file 0)" time)
    [ "$t2" -ge $(( t1 + 3000 )) ] && [ "$t2" -le $(( t1 + ($(date +%s) - since + 2) * 1000 )) ] \
        || fail "ann's clock went from $t1 to $t2 ms in $(( $(date +%s) - since )) s"
    quit_by_dialog "$p"
    expect "ann's game file" "$(game_field "$(game_file 0)" magic)" 56d5a7e3
    expect "game file version" "$(game_field "$(game_file 0)" version)" 3
    expect "ann's game difficulty" "$(game_field "$(game_file 0)" difficulty)" 0
    expect "ann's time at exit" "$(game_field "$(game_file 0)" time)" "$t2"
    expect "ann's profile time at exit" "$(profile_field "$(player_file 0)" playTime)" "$t2"
    [ -f "$(game_file 1)" ] || fail "bob's game was not kept"
    for i in 2 3 4; do [ ! -e "$(game_file $i)" ] || fail "a game file for free slot $i"; done

    # ---- a new start: Play shows ann's board as she left it, clock included
    start_game
    wait_for_geometry "$2"
    window_layout
    through_splash_and_title "$p-restart" "$BG_MAIN_MENU"
    since=$(date +%s)
    resume "$p-restart-resumed"
    boards_alike "$SHOTS/$p-ann-left-again.png" "$SHOTS/$p-restart-resumed.png" \
        || fail "the board after the restart is not the one ann left"
    same_region "$SHOTS/$p-ann-fresh.png" "$SHOTS/$p-restart-resumed.png" $CLOCK_AREA \
        && fail "ann's clock starts from 0 after the restart"
    # Undo works on what was typed before the restart: three undos take the
    # three marks of the last cell, three more those of the cell before, the
    # seventh the last digit.
    for _ in 1 2 3 4 5 6 7; do click_at $UNDO_BUTTON; done
    move_to $OUT_OF_THE_WAY
    wait_until "the last cell is not empty after the undos" \
        cell_as_in "$SHOTS/$p-ann-fresh.png" "$p-restart-undone" $marked
    wait_until "the last digit is still there after seven undos" \
        cell_as_in "$SHOTS/$p-ann-fresh.png" "$p-restart-undone" $typed_digit
    # In the marked cell itself, pixel by pixel, against the board as ann
    # left it (the cursor faded there too): the cursor's row, column and box
    # are lit, which leaves the shrunk comparison of areas_alike too little
    # contrast for three small marks in the 800x600 window.
    below "$(region_difference "$SHOTS/$p-ann-left-again.png" "$SHOTS/$p-restart-undone.png" $marked)" 0.01 \
        && fail "Undo did not take the last cell's pencil marks after the restart"
    leave_board_after 1 "$p-restart-left"
    t3=$(game_field "$(game_file 0)" time)
    [ "$t3" -ge "$t2" ] && [ "$t3" -le $(( t2 + ($(date +%s) - since + 2) * 1000 )) ] \
        || fail "ann's clock went from $t2 to $t3 ms across the restart"

    # ---- bob deleted: his game goes; cy in his slot starts afresh
    click_at $MENU_CHANGE_PLAYER
    wait_for_screen "$p-delete-choose" "$BG_CHOOSE_PLAYER" 0.5
    click_at $(player_end_button 1)  # Delete bob
    wait_for_dialog "$p-delete-question" "$POPUP_DELETE"
    click_at $DIALOG_YES
    wait_for_screen "$p-delete-closed" "$BG_CHOOSE_PLAYER" 0.5
    wait_for_change "$p-bob-gone" "$SHOTS/$p-delete-choose.png" $(player_name 1)
    click_at $LEAVE_BUTTON
    wait_for_screen "$p-bob-deleted" "$BG_MAIN_MENU"
    create_player "$p-cy" 1 cy
    click_at $MENU_PLAY
    wait_for_screen "$p-cy-difficulty" "$BG_DIFFICULTY"
    # Closing the window saves the players too.
    quit_game
    expect "exit status" "$GAME_RC" 0
    [ ! -e "$(game_file 1)" ] || fail "bob's game outlived him"
    expect "slot 1 name" "$(profile_name "$(player_file 1)")" cy
    [ -f "$(game_file 0)" ] || fail "ann's game went with bob's"
    [ ! -s "$WORK/game.err" ] || fail "the game said on stderr: $(cat "$WORK/game.err")"

    # ---- one more start: what ann undid can be redone; the next step to
    # redo is the oldest change undone, her last digit
    start_game
    wait_for_geometry "$2"
    window_layout
    through_splash_and_title "$p-third" "$BG_MAIN_MENU"
    change_player_to "$p-third-ann" 0
    resume "$p-third-resumed"
    boards_alike "$SHOTS/$p-restart-undone.png" "$SHOTS/$p-third-resumed.png" \
        || fail "ann's board after the third start is not the one she left"
    press ctrl+y
    move_to $OUT_OF_THE_WAY
    wait_until "Ctrl+Y after the restart did not give back the undone digit" \
        cell_as_in "$SHOTS/$p-restart-resumed.png" "$p-third-redone" $typed_digit
    # (A waiting check: a cursor shown by the key would fade first.)
    wait_until "one Ctrl+Y redid more than the digit" \
        cell_as_in "$SHOTS/$p-ann-fresh.png" "$p-third-redone" $marked
    quit_game
    expect "exit status after the third start" "$GAME_RC" 0
    [ ! -s "$WORK/game.err" ] || fail "the game said on stderr: $(cat "$WORK/game.err")"
}
