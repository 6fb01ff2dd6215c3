#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A new player's journey on a wide desktop (1920x1080, full screen by default,
# the 1024x768 screen scaled to its height between two bands):
# the first run from the splash and the title to typing a name, a Medium
# puzzle read off the screen, solved and typed in, the celebration, the time
# in the hall of fame, a second player created, the first chosen again and
# the second deleted, every option changed (the effects level at 0 stills
# every fade and particle), quitting by the dialog; then a second start that
# finds everything as it was left.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey.sh"
e2e_init "$@"

start_desktop 1920x1080
start_game
wait_for_geometry 1920x1080+0+0
window_layout
is_full_screen || fail "no full screen on a wide desktop"

# ---- first run: splash, title, a name, the main menu
through_splash_and_title w1 "$BG_NEW_PLAYER"
# Names are typed as key symbols, so they arrive in lower case.
name_new_player w1 ada
greeting_shot w1-greeting-ada
# Effects at full: the buttons' particles move while the pointer rests on one.
move_to $MENU_HIGH_SCORES
moving w1-menu-hover || fail "no particles move on a lit main-menu button"

# ---- a Medium game, solved
play_to_board w1 1
solve_and_celebrate w1
check_hall_of_fame_file ada 1
echo "solved in $HOF_TIME ms"
# The whole celebration: a first solve is a new rank and enters the hall of
# fame, so the 400x90 OK button comes last, at (312, 429), some 6 s after the
# solve.
wait_for_picture w1-celebration-ok .i/game/congrats2.png 312 429 0.3
click_at 512 474  # OK closes the celebration over the solved board
click_at $NEW_PUZZLE_BUTTON
wait_for_board w1-next-board "$RESOURCES/data/1.dat"
press Escape
wait_for_screen w1-back-to-menu "$BG_MAIN_MENU"

# ---- the hall of fame on screen: ada's row at the top
click_at $MENU_HIGH_SCORES
wait_for_screen w1-high-scores "$BG_HIGH_SCORES"
# The rows of the default table all look alike; a new row 0 stands out.
same_region_at "$SHOTS/w1-high-scores.png" 150 245 150 321 740 34 \
    && fail "row 0 of the hall of fame shows no new entry"
click_at $FOOT_LEFT
wait_for_screen w1-menu-after-scores "$BG_MAIN_MENU"

# ---- a second player, switching back, deleting the second
click_at $MENU_CHANGE_PLAYER
wait_for_screen w1-choose-player "$BG_CHOOSE_PLAYER" 0.5
click_at $(player_end_button 1)  # Create in the free slot 1
wait_for_dialog w1-name-dialog "$POPUP_NAME"
type_text bo
press Return
wait_for_screen w1-name-dialog-closed "$BG_CHOOSE_PLAYER" 0.5
wait_for_change w1-bo-created "$SHOTS/w1-choose-player.png" $(player_name 1)
click_at $LEAVE_BUTTON
wait_for_screen w1-menu-bo "$BG_MAIN_MENU"
greeting_shot w1-greeting-bo
same_region "$SHOTS/w1-greeting-ada.png" "$SHOTS/w1-greeting-bo.png" $WELCOME_LINE \
    && fail "the main menu still greets ada after bo was created"
click_at $MENU_CHANGE_PLAYER
wait_for_screen w1-choose-again "$BG_CHOOSE_PLAYER" 0.5
click_at $(player_row 0)  # ada again
wait_for_change w1-ada-chosen "$SHOTS/w1-choose-again.png" $(player_mark 0)
click_at $(player_end_button 1)  # Delete bo
wait_for_dialog w1-delete-question "$POPUP_DELETE"
click_at $DIALOG_YES
wait_for_screen w1-delete-closed "$BG_CHOOSE_PLAYER" 0.5
wait_for_change w1-bo-deleted "$SHOTS/w1-choose-again.png" $(player_name 1)
click_at $LEAVE_BUTTON
wait_for_screen w1-menu-ada-again "$BG_MAIN_MENU"
greeting_shot w1-greeting-ada-again
same_region "$SHOTS/w1-greeting-ada.png" "$SHOTS/w1-greeting-ada-again.png" $WELCOME_LINE \
    || fail "the main menu does not greet ada again"

# ---- every option: music 0.3, sound 0.5, effects 0
click_at $MENU_OPTIONS
wait_for_screen w1-options "$BG_OPTIONS"
click_at "$(slider_x 0.3)" $SLIDER_MUSIC_Y
click_at "$(slider_x 0.5)" $SLIDER_SOUND_Y
click_at 361 $SLIDER_EFFECTS_Y
move_to $OUT_OF_THE_WAY
wait_for_still w1-options-changed 340 280 340 230
click_at $LEAVE_BUTTON
# Effects at 0: screens change at once, without a fade, and the lit button
# sends no particles.
arrives_at_once w1-menu-at-once "$BG_OPTIONS" "$BG_MAIN_MENU" \
    || fail "the main menu fades in although the effects level is 0"
check_options_file 1 50 30 0
move_to $MENU_HIGH_SCORES
wait_for_still w1-menu-lit 313 367 398 96
still w1-menu-still 0.5 || fail "something moves on the main menu at effects level 0"
click_at $MENU_HELP
arrives_at_once w1-help-at-once "$BG_MAIN_MENU" "$BG_HOW_TO_PLAY" \
    || fail "the how-to-play screen fades in although the effects level is 0"
press Escape
wait_for_screen w1-menu-before-quit "$BG_MAIN_MENU"
quit_by_dialog w1

# ---- what the first run left
expect "slot 0 name" "$(profile_name "$(player_file 0)")" ada
expect "slot 0 current" "$(profile_field "$(player_file 0)" isCurrent)" 1
expect "slot 0 difficulty" "$(profile_field "$(player_file 0)" difficulty)" 1
expect "slot 1 free" "$(profile_field "$(player_file 1)" isEmpty)" 1
cp "$USER_FOLDER/options.dat" "$WORK/options-after-first-run.dat"
for i in 0 1 2 3 4; do cp "$(player_file $i)" "$WORK/player$i-after-first-run.dat"; done

# ---- second start: ada is greeted, the options are as left
start_game
wait_for_geometry 1920x1080+0+0
window_layout
is_full_screen || fail "full screen not kept on a wide desktop"
through_splash_and_title w2 "$BG_MAIN_MENU"
greeting_shot w2-greeting
same_region "$SHOTS/w1-greeting-ada.png" "$SHOTS/w2-greeting.png" $WELCOME_LINE \
    || fail "the second start does not greet ada"
click_at $MENU_OPTIONS
wait_for_screen w2-options-shown "$BG_OPTIONS"
move_to $OUT_OF_THE_WAY
wait_for_still w2-options 340 280 340 230
same_region "$SHOTS/w1-options-changed.png" "$SHOTS/w2-options.png" 340 280 340 230 \
    || fail "the sliders are not where they were left"
press Escape
wait_for_screen w2-menu "$BG_MAIN_MENU"
press Escape
wait_for_dialog w2-quit-question "$POPUP_QUIT"
press Return
wait_for_exit
expect "exit status" "$GAME_RC" 0
cmp -s "$USER_FOLDER/options.dat" "$WORK/options-after-first-run.dat" || fail "options.dat changed by a look"
for i in 0 1 2 3 4; do
    cmp -s "$(player_file $i)" "$WORK/player$i-after-first-run.dat" || fail "player$i.dat changed by a look"
done
echo "journey on a wide desktop: ok"
