#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Names, buttons, dialogs and the celebration as a player meets them in the
# real game: a name is kept as typed, capitals, accents and signs included,
# Escape in the name dialog creates nobody, a button clicked before leaving a
# screen is plain when the screen comes back, a dialog darkens everything
# beside it and the delete question names its player, and the celebration's
# captions and OK button stand on plates of their own over the board.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey.sh"
e2e_init "$@"

# Brightness (0..1) of a logical rectangle of a window shot.
brightness_at() {  # SHOT LX LY W H
    convert "$1[$(region "$2" "$3" "$4" "$5")]" -colorspace Gray -format "%[fx:mean]" info:
}

NAME_AROUND_THE_FIRST_LETTER="480 330 64 40"
NAME_FIELD="400 320 224 50"

# name_width NAME: a window shot and the logical width of the bright text in
# the name field (the caret alone is a few pixels wide, with a letter more).
name_width() {
    local w
    window_shot "$1"
    read -r _ w < <(text_extent "$SHOTS/$1.png" $NAME_FIELD)
    echo "${w:-0}"
}
letter_shown() { [ "$(name_width "$1")" -ge 14 ]; }
# name_wider_than NAME W: true when the name field's text is wider than W
# (its width kept in NAME_WIDTH); name_narrower_than NAME W the other way.
name_wider_than() { NAME_WIDTH=$(name_width "$1"); [ "$NAME_WIDTH" -gt "$2" ]; }
name_narrower_than() { [ "$(name_width "$1")" -lt $(( $2 - 20 )) ]; }
letter_gone() { [ "$(name_width "$1")" -lt 10 ]; }
# rectangle_as_in SHOT_BEFORE NAME LX LY W H: a window shot in which the
# logical rectangle looks as in SHOT_BEFORE.
rectangle_as_in() {
    local before=$1 name=$2
    shift 2
    window_shot "$name"
    same_region "$before" "$SHOTS/$name.png" "$@"
}

start_desktop 1024x768
start_game
wait_for_geometry 1024x768+0+0
window_layout
through_splash_and_title n "$BG_NEW_PLAYER"

# ---- a capital is a glyph of its own, not the lower-case one
type_text a
wait_until "the typed a does not show" letter_shown n-lower
press BackSpace
wait_until "the a stays after BackSpace" letter_gone n-cleared
type_text A
wait_until "the typed A does not show" letter_shown n-upper
# Drawn with the lower-case glyph, both shots would be the same.
below "$(region_difference "$SHOTS/n-lower.png" "$SHOTS/n-upper.png" $NAME_AROUND_THE_FIRST_LETTER)" 0.01 \
    && fail "an upper-case A is drawn like a lower-case one"
press BackSpace
# Letters beyond ASCII arrive as SDL's translation of the keys: each is shown
# and takes a place of its own, and BackSpace takes off a whole letter.
type_text "Zoë Núñez"
wait_until "the name typed does not show whole" name_wider_than n-name-typed 120
press BackSpace BackSpace
wait_until "BackSpace takes off no whole letter" name_narrower_than n-name-cut "$NAME_WIDTH"
type_text "ez"
wait_until "the name typed again is not as before" rectangle_as_in "$SHOTS/n-name-typed.png" n-name-again $NAME_FIELD
press Return
wait_for_screen n-main-menu "$BG_MAIN_MENU"
greeting_shot n-greeting
expect "the name stored as typed" "$(profile_name "$(player_file 0)")" "Zoë Núñez"
echo "names kept as typed: ok"

# ---- a button clicked before leaving is plain when the menu comes back
click_at $MENU_OPTIONS
wait_for_screen n-options "$BG_OPTIONS"
move_to $OUT_OF_THE_WAY
press Escape
wait_for_screen n-menu-again "$BG_MAIN_MENU"
wait_until "the Options button is still lit on the menu it was clicked on" \
    rectangle_as_in "$SHOTS/n-greeting.png" n-menu-again 312 265 400 96
echo "buttons plain on the way back: ok"

# ---- Escape in the name dialog creates nobody
click_at $MENU_CHANGE_PLAYER
wait_for_screen n-players-shown "$BG_CHOOSE_PLAYER" 0.5
move_to $OUT_OF_THE_WAY
wait_for_still n-players 41 163 945 505
click_at $(player_end_button 2)
wait_for_dialog n-name-dialog "$POPUP_NAME"
# Beside the dialog the rows' end buttons are clearly darker than before.
before=$(brightness_at "$SHOTS/n-players.png" 910 480 60 60)
during=$(brightness_at "$SHOTS/n-name-dialog.png" 910 480 60 60)
awk -v a="$during" -v b="$before" 'BEGIN {exit !(a < b * 0.5)}' \
    || fail "the name dialog leaves the buttons beside it bright ($during against $before)"
press Escape
move_to $OUT_OF_THE_WAY
wait_until "Escape in the name dialog changed row 2" \
    rectangle_as_in "$SHOTS/n-players.png" n-after-escape 41 $(( 163 + 2 * 101 )) 945 90
echo "Escape cancels the new player: ok"

# ---- the delete question over the player screen, naming its player
click_at $(player_end_button 1)
wait_for_dialog n-bo-dialog "$POPUP_NAME"
type_text Bo
press Return
wait_for_screen n-bo-dialog-closed "$BG_CHOOSE_PLAYER" 0.5
wait_for_change n-bo "$SHOTS/n-after-escape.png" $(player_name 1)
click_at $(player_row 0)  # Zoë Núñez again, so that Bo can be deleted
wait_for_change n-ann-again "$SHOTS/n-bo.png" $(player_mark 0)
click_at $(player_end_button 1)
wait_for_dialog n-delete-question "$POPUP_DELETE"
# The panel is the panel picture: nothing of the rows shows through it.
below "$(differing "$SHOTS/n-delete-question.png" .i/menu/popup_deleteplayer_bg.png 120 162)" 0.25 \
    || fail "the delete question's panel does not stand as drawn"
read -r left width < <(text_extent "$SHOTS/n-delete-question.png" 312 290 400 40)
[ "$width" -ge 30 ] && [ "$width" -le 120 ] || fail "no player's name under the question (text width $width)"
during=$(brightness_at "$SHOTS/n-delete-question.png" 910 480 60 60)
awk -v a="$during" -v b="$before" 'BEGIN {exit !(a < b * 0.5)}' \
    || fail "the delete question leaves the buttons beside it bright ($during against $before)"
click_at $DIALOG_NO
wait_for_screen n-delete-closed "$BG_CHOOSE_PLAYER" 0.5
echo "the delete question names its player over a dimmed screen: ok ($left $width)"

# ---- the celebration stands on its own plates over the board
press Escape
wait_for_screen n-menu-3 "$BG_MAIN_MENU"
play_to_board n 0
solve_and_celebrate n
share=$(differing "$SHOTS/n-celebration.png" .i/game/congrats.png 302 146)
# The plate is painted without its words, which the game writes over it: they
# take about a quarter of the plate (0.25 differs with them); a plate that let
# the board show through, or no plate, differs over most of it.
below "$share" 0.32 || fail "the congratulations do not read as drawn over the board ($share differs)"
# A new player's first solve: a new rank and, under ten minutes, the hall of
# fame; the OK button comes last at y 429.
wait_for_picture n-ok .i/game/congrats2.png 312 429 0.3
echo "the celebration reads over the board: ok"
press Return
click_at $NEW_PUZZLE_BUTTON
wait_for_board n-next-board "$RESOURCES/data/0.dat"
press Escape
wait_for_screen n-menu-4 "$BG_MAIN_MENU"
click_at $MENU_HIGH_SCORES
wait_for_screen n-hall-of-fame "$BG_HIGH_SCORES"
press Escape
wait_for_screen n-menu-5 "$BG_MAIN_MENU"
quit_by_dialog n

expect "the stored name" "$(profile_name "$(player_file 0)")" "Zoë Núñez"
expect "the second player" "$(profile_name "$(player_file 1)")" "Bo"
expect "slot 2 after Escape" "$(profile_field "$(player_file 2)" isEmpty)" 1
check_hall_of_fame_file "Zoë Núñez" 0
echo "files: ok"
