#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A new player's journey on a 1024x768 desktop: the first run is full screen;
# an Easy puzzle (started by a double click) is read off the screen, solved
# and typed in; the hall of fame shows the time; the options switch to the
# window (the largest step of scale that fits, 922x691), back to full screen
# and to the window again; quitting by the dialog. The second start opens
# that window, greets the same player, resumes the Easy game left in the
# first run, skips the how-to-play screen the player switched off, and a
# Hard puzzle is solved in the window.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey.sh"
e2e_init "$@"

start_desktop 1024x768
start_game
wait_for_geometry 1024x768+0+0
window_layout

# ---- first run, full screen
through_splash_and_title d1 "$BG_NEW_PLAYER"
name_new_player d1 cy
# Easy by a double click on its moon, the how-to-play screen with its box
# unchecked, then the board.
double_click_easy d1-difficulty
wait_for_screen d1-how-to-play "$BG_HOW_TO_PLAY"
click_at 148 719  # "Show this before every new game"
wait_for_change d1-how-to-play-unchecked "$SHOTS/d1-how-to-play.png" 13 692 40 40 0.1
click_at $LEAVE_BUTTON
wait_for_board d1-board "$RESOURCES/data/0.dat"
solve_and_celebrate d1
check_hall_of_fame_file cy 0
echo "full screen: solved in $HOF_TIME ms"
press Return  # the solved board stays; New puzzle deals the next
click_at $NEW_PUZZLE_BUTTON
wait_for_board d1-next-board "$RESOURCES/data/0.dat"
press Escape
wait_for_screen d1-menu "$BG_MAIN_MENU"
click_at $MENU_HIGH_SCORES
wait_for_screen d1-high-scores "$BG_HIGH_SCORES"
same_region_at "$SHOTS/d1-high-scores.png" 150 245 150 321 740 34 \
    && fail "row 0 of the hall of fame shows no new entry"
press Escape
wait_for_screen d1-menu-again "$BG_MAIN_MENU"

# ---- the window and back: the mode switches at once, to the window that
# fits this desktop, and the next start opens that window again.
is_full_screen || fail "the first run on a 1024x768 desktop is not full screen"
click_at $MENU_OPTIONS
wait_for_screen d1-options "$BG_OPTIONS"
click_at $BOX_WINDOW
wait_until "still full screen after choosing the window" is_windowed
wait_for_screen d1-options-window "$BG_OPTIONS"
click_at $BOX_FULL_SCREEN
wait_until "not full screen after choosing it again" is_full_screen
wait_for_screen d1-options-full-screen "$BG_OPTIONS"
click_at $BOX_WINDOW
wait_until "still full screen after choosing the window again" is_windowed
wait_for_screen d1-options-window-again "$BG_OPTIONS"
click_at $LEAVE_BUTTON
wait_for_screen d1-menu-window "$BG_MAIN_MENU"
greeting_shot d1-greeting-window
first_run_width=$WIN_W
check_options_file 0 80 60 100
quit_by_dialog d1
expect "show how to play" "$(profile_field "$(player_file 0)" showHowToPlay)" 0
expect "best Easy rank" "$(profile_field "$(player_file 0)" bestRank0)" 5

# ---- second start: the window, the same player, a Hard puzzle
start_game
wait_for_geometry 922x691+51+38
window_layout
is_full_screen && fail "the second start is full screen"
through_splash_and_title d2 "$BG_MAIN_MENU"
# The greeting is the one the first run showed: it spans, on the logical
# plane, what it spanned in the first run's window (a name one letter longer
# or shorter moves both ends).
greeting_shot d2-greeting
read -r left1 width1 < <(WIN_W=$first_run_width text_extent "$SHOTS/d1-greeting-window.png" $WELCOME_LINE)
read -r left2 width2 < <(text_extent "$SHOTS/d2-greeting.png" $WELCOME_LINE)
echo "greeting: first run $left1+$width1, second start $left2+$width2 (logical)"
[ $(( left1 - left2 )) -le 3 ] && [ $(( left2 - left1 )) -le 3 ] && [ $(( width1 - width2 )) -le 4 ] \
    && [ $(( width2 - width1 )) -le 4 ] || fail "the second start does not greet cy as the first run did"
# cy's Easy game from the first run is still there; Change Difficulty leads
# to the selection beside a way back, and Continue gives the untouched game
# up without a question.
click_at $MENU_PLAY
wait_for_picture d2-resumed .i/game/time_diff_bg.png 696 48 0.5  # the play screen's time panel
click_at $CHANGE_DIFFICULTY_BUTTON
wait_for_screen d2-difficulty "$BG_DIFFICULTY"
click_at $(difficulty_spot 3)
wait_for_change d2-difficulty-chosen "$SHOTS/d2-difficulty.png" $(difficulty_mark 3) 40 40 0.1
click_at $CONTINUE_BESIDE_BACK
wait_for_board d2-board "$RESOURCES/data/3.dat"
solve_and_celebrate d2
press Return
click_at $NEW_PUZZLE_BUTTON
wait_for_board d2-next-board "$RESOURCES/data/3.dat"
press Escape
wait_for_screen d2-menu "$BG_MAIN_MENU"
quit_by_dialog d2
scores="$USER_FOLDER/highscores.dat"

[ "$(grep -a -o 'cy' "$scores" | wc -l)" -ge 2 ] || fail "the hall of fame does not hold both of cy's games"
expect "difficulty kept" "$(profile_field "$(player_file 0)" difficulty)" 3
check_options_file 0 80 60 100
echo "journey on a 1024x768 desktop: ok"
