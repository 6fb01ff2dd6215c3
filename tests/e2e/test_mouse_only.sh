#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole puzzle with the mouse alone: no key is pressed from the start of
# the game to its celebration. A prepared player clicks through the menus to
# a nearly solved puzzle (a one-puzzle test library), puts a pencil mark into
# an open cell with the pencil toggle and the pad, then with the toggle off
# clicks each open cell and its digit on the pad; the celebration appears
# and the time enters the hall of fame.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/one_puzzle.sh"
source "$(dirname "$0")/journey.sh"
e2e_init "$@"

install_one_puzzle
write_tester_profile

cell_spot() { echo "$(( 29 + 72 * $1 + 35 )) $(( 60 + 72 * $2 + 35 ))"; }
CELL_W=70
# ink SHOT COLUMN ROW: the share of bright pixels inside the cell's cursor
# frame; a digit has several times the ink of a pencil mark.
ink() { convert "$1[$(region $(( 41 + 72 * $2 )) $(( 72 + 72 * $3 )) 46 46)]" -colorspace Gray \
    -threshold 55% -format "%[fx:mean]" info:; }

# pencil_is on|off: a shot of the toggle looks clearly more like its lit
# (on) or its plain (off) picture than like the other.
pencil_is() {
    window_shot pencil-$1
    local lit plain
    lit=$(differing "$SHOTS/pencil-$1.png" .i/game/pencil_on_up.png 849 378)
    plain=$(differing "$SHOTS/pencil-$1.png" .i/game/pencil_up.png 849 378)
    if [ "$1" = on ]; then below "$lit" "$(awk -v p="$plain" 'BEGIN {print p - 0.1}')"
    else below "$plain" "$(awk -v l="$lit" 'BEGIN {print l - 0.1}')"; fi
}

start_desktop 1024x768
start_game
wait_for_geometry 1024x768+0+0
window_layout
through_splash_and_title mouse "$BG_MAIN_MENU"
double_click_easy difficulty
wait_for_play_screen board

# A mark: the cell, the pencil toggle (lit under the pointer), a digit of the pad.
read -r c r <<<"${OPEN_CELLS[0]}"
digit=$(solution "$c" "$r")
mark=$(( digit % 9 + 1 ))
click_at $(cell_spot "$c" "$r")
window_shot empty-cell
click_at $PENCIL_TOGGLE
move_to $OUT_OF_THE_WAY
wait_until "the pencil toggle is not lit" pencil_is on
click_at $(pad_key "$mark")
wait_for_change marked "$SHOTS/empty-cell.png" $(( 29 + 72 * c )) $(( 60 + 72 * r )) $CELL_W $CELL_W
mark_ink=$(ink "$SHOTS/marked.png" "$c" "$r")
awk -v s="$mark_ink" 'BEGIN {exit !(s < 0.03)}' || fail "the pad entered a digit, not a mark, in pencil mode (ink $mark_ink)"
echo "a mark by the pencil toggle and the pad: ok"
click_at $PENCIL_TOGGLE
move_to $OUT_OF_THE_WAY
wait_until "the pencil toggle is still lit" pencil_is off

# Every open cell gets its digit from the pad.
for cell in "${OPEN_CELLS[@]}"; do
    read -r c r <<<"$cell"
    digit=$(solution "$c" "$r")
    click_at $(cell_spot "$c" "$r")
    click_at $(pad_key "$digit")
    if [ "$cell" = "${OPEN_CELLS[0]}" ]; then
        wait_for_change first-digit "$SHOTS/marked.png" $(( 29 + 72 * c )) $(( 60 + 72 * r )) $CELL_W $CELL_W
        digit_ink=$(ink "$SHOTS/first-digit.png" "$c" "$r")
        awk -v d="$digit_ink" -v m="$mark_ink" 'BEGIN {exit !(d > 2 * m && d > 0.03)}' ||
            fail "no digit over the mark (ink $mark_ink -> $digit_ink)"
    fi
done

wait_for_celebration celebration
SCORES="$USER_FOLDER/highscores.dat"
wait_until "no highscores.dat in the user folder" test -s "$SCORES"
grep -a -q Tester "$SCORES" || fail "Tester's time is not in the hall of fame"
echo "solved with the mouse alone: ok"
quit_game
