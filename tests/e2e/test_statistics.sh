#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Three solves at two difficulties with the real binary: two Easy puzzles and
# a Medium one from one-puzzle test libraries. Each difficulty's hall of fame
# holds its own solves (Easy two rows, Medium one, the others none, and no
# made-up rows), "halloffame.dat" and the player's "stats0.dat" say the same,
# and the statistics screen, reached from the hall of fame, shows the
# figures and a chart under Easy and Medium and none under the others.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/one_puzzle.sh"
source "$(dirname "$0")/journey.sh"
e2e_init "$@"

install_one_puzzle
write_tester_profile

# The congratulations picture no longer over the board.
celebration_gone() {
    window_shot "$1"
    ! below "$(differing "$SHOTS/$1.png" .i/game/congrats.png 302 146)" 0.3
}
# solve_shown PREFIX DIFFICULTY: the board of DIFFICULTY's library solved,
# the celebration closed with Return over the solved board.
solve_shown() {
    wait_for_board "$1-board" "$RESOURCES/data/$2.dat"
    solve_and_celebrate "$1"
    press Return
    wait_until "the celebration of $1 stays" celebration_gone "$1-closed"
}
# The rows of the hall of fame and the cells of the statistics' table.
hall_row() { echo "132 $(( 238 + 38 * $1 )) 760 38"; }
stats_cell() { echo "$(( 355 + 150 * $1 )) $(( 160 + 30 * $2 )) 140 30"; }
chart_plate() { echo "$(( 86 + 222 * $1 )) 470 188 138"; }

start_desktop 1024x768
start_game
wait_for_geometry 1024x768+0+0
window_layout
through_splash_and_title rec "$BG_MAIN_MENU"

# ---- two Easy solves, then a Medium one
double_click_easy rec-difficulty
solve_shown easy-1 0
click_at $NEW_PUZZLE_BUTTON
solve_shown easy-2 0
click_at $CHANGE_DIFFICULTY_BUTTON
wait_for_screen rec-medium "$BG_DIFFICULTY"
move_to $(difficulty_spot 1)
sleep 0.2  # the pointer rests a moment before the clicks
xdotool click --repeat 2 --delay 120 1
solve_shown medium 1
press Escape
wait_for_screen rec-menu "$BG_MAIN_MENU"

# ---- the files: each solve in its difficulty's table, the counts per difficulty
HALL="$USER_FOLDER/halloffame.dat"
STATS="$USER_FOLDER/stats0.dat"
wait_until "no halloffame.dat after the solves" test -s "$HALL"
expect "hall of fame magic" "$(u32_at "$HALL" 0)" $(( 0x5648414C ))
# A row of Tester is 4 + 7 + 4 + 4 bytes, an empty row 12: Easy's table holds
# two of Tester, Medium's (from byte 8 + 2 * 19 + 8 * 12) one.
for at in 8 27 142; do
    expect "hall of fame name at $at" "$(dd if="$HALL" bs=1 skip=$(( at + 4 )) count=6 2>/dev/null)" Tester
    t=$(u32_at "$HALL" $(( at + 11 )))
    [ "$t" -gt 0 ] && [ "$t" -lt 600000 ] || fail "hall of fame time $t ms at $at"
done
expect "Easy's third row" "$(u32_at "$HALL" 46)" 0
expect "Medium's second row" "$(u32_at "$HALL" 161)" 0
grep -a -q Quorvane "$HALL" && fail "made-up rows in halloffame.dat"
# The statistics: five header words, then per difficulty started, solved,
# abandoned, hints, best, the count of kept solves and the solves.
expect "statistics magic" "$(u32_at "$STATS" 0)" $(( 0x56535441 ))
expect "days in a row" "$(u32_at "$STATS" 12)" 1
expect "Easy started, solved, abandoned" "$(u32_at "$STATS" 20) $(u32_at "$STATS" 24) $(u32_at "$STATS" 28)" "2 2 0"
expect "Easy's kept solves" "$(u32_at "$STATS" 40)" 2
expect "Medium started, solved, kept" "$(u32_at "$STATS" 68) $(u32_at "$STATS" 72) $(u32_at "$STATS" 88)" "1 1 1"
expect "Difficult started" "$(u32_at "$STATS" 104)" 0
echo "files: ok"

# ---- the halls on screen, a tab each
click_at $MENU_HIGH_SCORES
wait_for_screen rec-fame "$BG_HIGH_SCORES"
move_to $OUT_OF_THE_WAY
for d in 0 1 2 3; do
    click_at $(hall_tab $d)
    move_to $OUT_OF_THE_WAY
    wait_for_still "fame-$d" 112 178 800 472
done
# A row shows the same as on an empty table (Difficult's) only when it is empty.
filled() {  # SHOT ROW
    ! same_region "$SHOTS/$1.png" "$SHOTS/fame-2.png" $(hall_row "$2")
}
filled fame-0 0 && filled fame-0 1 || fail "Easy's table does not show two rows"
filled fame-0 2 && fail "Easy's table shows a third row"
filled fame-1 0 || fail "Medium's table does not show its row"
filled fame-1 1 && fail "Medium's table shows a second row"
same_region "$SHOTS/fame-3.png" "$SHOTS/fame-2.png" 132 238 760 380 || fail "Expert's table is not empty"
same_region "$SHOTS/fame-0.png" "$SHOTS/fame-1.png" $(hall_row 1) && fail "the tabs show the same table"
echo "halls: ok"

# ---- the statistics, from the hall of fame
click_at $FOOT_RIGHT
wait_for_screen rec-statistics "$BG_STATISTICS"
move_to $OUT_OF_THE_WAY
wait_for_still statistics 60 108 904 544
S="$SHOTS/statistics.png"
# "2" solved at Easy, "1" at Medium, "0" at both others.
same_region_at "$S" $(stats_cell 0 1 | cut -d' ' -f1,2) $(stats_cell 1 1) && fail "Easy and Medium solved alike"
same_region_at "$S" $(stats_cell 2 1 | cut -d' ' -f1,2) $(stats_cell 3 1) || fail "Difficult and Expert differ"
same_region_at "$S" $(stats_cell 0 1 | cut -d' ' -f1,2) $(stats_cell 2 1) && fail "Easy shows no solve"
# Bars under Easy and Medium; the same "No solves yet" under the others.
same_region_at "$S" $(chart_plate 2 | cut -d' ' -f1,2) $(chart_plate 3) || fail "the empty charts differ"
for d in 0 1; do
    same_region_at "$S" $(chart_plate $d | cut -d' ' -f1,2) $(chart_plate 2) && fail "no chart under difficulty $d"
done
echo "statistics screen: ok"

click_at $FOOT_LEFT
wait_for_screen rec-menu-again "$BG_MAIN_MENU"
quit_game
expect "exit status" "$GAME_RC" 0
echo "statistics: ok"
