# SPDX-License-Identifier: GPL-3.0-or-later
# The steps of a player's journey through the real game, shared by the
# journey tests. Every step waits for the screen it leads to by its
# background picture, so the steps follow the game's own pace. Layout
# positions are logical (1024x768) and scaled to the window by lib.sh.

# Backgrounds that tell the screens apart.
BG_TITLE=.i/menu/title_bg.jpg
BG_NEW_PLAYER=.i/menu/newplayer_bg.jpg
BG_MAIN_MENU=.i/menu/mainmenu_bg.jpg
BG_CHOOSE_PLAYER=.i/menu/chooseplayer_bg.jpg
BG_DIFFICULTY=.i/game/choosedifficulty_bg.jpg
BG_HOW_TO_PLAY=.i/menu/howtoplay_bg.jpg
BG_HIGH_SCORES=.i/menu/highscores_bg.jpg
BG_OPTIONS=.i/menu/options_bg.jpg
BG_STATISTICS=.i/menu/statistics_bg.jpg
# Dialog panels.
POPUP_QUIT=.i/menu/popup_quit_bg.png
POPUP_DELETE=.i/menu/popup_deleteplayer_bg.png
POPUP_NAME=.i/menu/popup_typename_bg.png

# Where things are on the logical plane.
MENU_PLAY="512 190"
MENU_OPTIONS="512 274"
MENU_HIGH_SCORES="512 358"
MENU_STATISTICS="512 442"
MENU_HELP="512 526"
MENU_QUIT="512 610"
MENU_CHANGE_PLAYER="512 728"
LEAVE_BUTTON="512 718"          # Main menu / Continue at the foot of a screen
FOOT_LEFT="298 714"             # the left of two buttons at the foot: Main menu
FOOT_RIGHT="726 714"            # ... the right: Statistics, Hall of fame
# The hall of fame's tab of difficulty D (0..3).
hall_tab() { echo "$(( 207 + 203 * $1 )) 145"; }
CONTINUE_BESIDE_BACK="725 718"  # Continue on the difficulty screen while a game waits
BACK_TO_GAME="299 718"          # beside it: Back to game
NEW_PUZZLE_BUTTON="848 539"     # the play screen's New puzzle
CLEAR_BUTTON="848 589"          # ... Clear
CHANGE_DIFFICULTY_BUTTON="848 639"  # ... Change difficulty
# The digit pad's key of digit D (1..9), its Erase and the pencil toggle.
pad_key() { echo "$(( 746 + 102 * (($1 - 1) % 3) )) $(( 216 + 64 * (($1 - 1) / 3) ))"; }
UNDO_BUTTON="726 474"           # the small Undo button under the pad
PAD_ERASE="771 406"
PENCIL_TOGGLE="924 406"
DIALOG_YES="352 511"
DIALOG_NO="673 511"
WELCOME_LINE="112 690 800 50"   # the greeting under the main menu's buttons
OUT_OF_THE_WAY="1010 10"        # a place for the pointer where nothing reacts

# greeting_shot NAME: the main menu with the pointer off the greeting, once
# the change-player strip under it has stopped changing.
greeting_shot() {
    move_to $OUT_OF_THE_WAY
    wait_for_still "$1" $WELCOME_LINE
}
# Difficulty hot spots, 0 Easy .. 3 Hard, and where the chosen one's mark stands.
difficulty_spot() { echo "$(( 185 + 165 * $1 + 80 )) 233"; }
difficulty_mark() { echo "$(( 246 + 165 * $1 )) 334"; }
# The row of player slot i and its create/delete button.
player_row() { echo "426 $(( 208 + 101 * $1 ))"; }
player_end_button() { echo "906 $(( 208 + 101 * $1 ))"; }
# The rectangles of slot i's name and its current-player mark.
player_name() { echo "129 $(( 163 + 101 * $1 + 15 )) 600 60"; }
player_mark() { echo "50 $(( 163 + 101 * $1 + 10 )) 70 70"; }
# Options: the sliders' tracks (knob left edge 361..640) and the two boxes.
SLIDER_MUSIC_Y=304
SLIDER_SOUND_Y=387
SLIDER_EFFECTS_Y=467
slider_x() { awk -v v="$1" 'BEGIN {printf "%d", 361 + v * 279 + 0.5}'; }
BOX_FULL_SCREEN="480 540"
BOX_WINDOW="480 599"

player_file() { echo "$USER_FOLDER/player$1.dat"; }
# The name stored in a profile (length-prefixed, NUL-terminated, from byte 8).
profile_name() {
    local n
    n=$(u32_at "$1" 8)
    dd if="$1" bs=1 skip=12 count=$(( n - 1 )) 2>/dev/null
}
# Profile fields after the name: playTime u32, isEmpty, isCurrent,
# showHowToPlay bytes, difficulty u32, backgroundIndex u32, 4 best ranks u32.
profile_field() {  # FILE FIELD
    local base=$(( 12 + $(u32_at "$1" 8) ))
    case "$2" in
        playTime) u32_at "$1" "$base" ;;
        isEmpty) byte_at "$1" $(( base + 4 )) ;;
        isCurrent) byte_at "$1" $(( base + 5 )) ;;
        showHowToPlay) byte_at "$1" $(( base + 6 )) ;;
        difficulty) u32_at "$1" $(( base + 7 )) ;;
        bestRank0) u32_at "$1" $(( base + 15 )) ;;
        bestRank1) u32_at "$1" $(( base + 19 )) ;;
    esac
}

# expect WHAT ACTUAL WANTED
expect() {
    [ "$2" = "$3" ] || fail "$1 is '$2', expected '$3'"
}

# ---- steps ------------------------------------------------------------------

# The splash shows the logo on black, then the title fades in and, once its
# loading pass is over, a click leads on. Waits for NEXT_BG after the click.
through_splash_and_title() {  # PREFIX NEXT_BG
    wait_until "$1: the splash shows no logo" splash_shown "$1-splash"
    wait_for_screen "$1-title" "$BG_TITLE"
    # The loading pass ends with the pointer warped to the window's centre;
    # a click before that is not taken, so click until the screen changes,
    # at the top edge where the next screen has nothing to press.
    wait_until "$1: the title screen takes no click" click_leaves_title "$1-after-title"
    wait_for_screen "$1-after-title" "$2"
}

# splash_shown NAME: a window shot with something bright on it (the logo).
splash_shown() {
    window_shot "$1"
    awk "BEGIN {exit !($(convert "$SHOTS/$1.png" -format '%[fx:maxima]' info:) > 0.5)}"
}

# click_leaves_title NAME: a click on the title screen, then true once the
# window no longer shows the title's background.
click_leaves_title() {
    click_at 512 30
    window_shot "$1"
    ! below "$(differing "$SHOTS/$1.png" "$BG_TITLE" 0 0)" 0.25
}

# Types a name on the new-player screen and continues to the main menu.
name_new_player() {  # PREFIX NAME
    type_text "$2"
    window_shot "$1-name-typed"
    press Return
    wait_for_screen "$1-main-menu" "$BG_MAIN_MENU"
}

# Play, a difficulty, Continue (the screen takes the two clicks in turn);
# the how-to-play screen first (a new player sees it), its leave button,
# then the play screen with a readable board. The board's givens must be a
# puzzle of the shipped library of that level.
# double_click_difficulty SHOT N: Play on the main menu, then a double click
# on difficulty N (0 Easy .. 3 Expert) once the difficulty selection shows
# (its shot named SHOT).
double_click_difficulty() {
    click_at $MENU_PLAY
    wait_for_screen "$1" "$BG_DIFFICULTY"
    move_to $(difficulty_spot "$2")
    sleep 0.2  # the pointer rests a moment before the clicks
    xdotool click --repeat 2 --delay 120 1
}
double_click_easy() { double_click_difficulty "$1" 0; }

# The hint's words, on up to three lines under the board.
HINT_LINE="19 712 990 56"
# first_hint PREFIX: once the play screen shows, H and the hint's words
# standing still in PREFIX-hint.
first_hint() {
    wait_for_play_screen "$1-board"
    move_to $OUT_OF_THE_WAY
    press h
    wait_for_change "$1-hint" "$SHOTS/$1-board.png" $HINT_LINE
    wait_for_still "$1-hint" $HINT_LINE
}

play_to_board() {  # PREFIX DIFFICULTY
    click_at $MENU_PLAY
    wait_for_screen "$1-difficulty" "$BG_DIFFICULTY"
    click_at $(difficulty_spot "$2")
    window_shot "$1-difficulty-chosen"
    click_at $LEAVE_BUTTON
    wait_for_screen "$1-how-to-play" "$BG_HOW_TO_PLAY"
    click_at $LEAVE_BUTTON
    wait_for_board "$1-board" "$RESOURCES/data/$2.dat"
}

# Solves the board on screen and checks the celebration over it.
# Solves the board on screen and waits for the celebration over it.
solve_and_celebrate() {  # PREFIX
    enter_solution
    wait_for_celebration "$1-celebration"
}

# The hall of fame holds NAME with a time in row 0.
check_hall_of_fame_file() {  # NAME DIFFICULTY
    local scores="$USER_FOLDER/highscores.dat" n
    wait_until "no highscores.dat after a solve" test -s "$scores"
    n=$(u32_at "$scores" 4)
    expect "hall of fame row 0" "$(dd if="$scores" bs=1 skip=8 count=$(( n - 1 )) 2>/dev/null)" "$1"
    HOF_TIME=$(u32_at "$scores" $(( 8 + n )))
    [ "$HOF_TIME" -gt 0 ] && [ "$HOF_TIME" -lt 600000 ] || fail "hall of fame time $HOF_TIME ms"
    expect "hall of fame difficulty" "$(u32_at "$scores" $(( 12 + n )))" "$2"
}

# Quit on the main menu, the question, its Quit button: the game ends with 0.
quit_by_dialog() {  # PREFIX
    click_at $MENU_QUIT
    wait_for_dialog "$1-quit-question" "$POPUP_QUIT"
    click_at $DIALOG_YES
    wait_for_exit
    expect "exit status" "$GAME_RC" 0
}

# The options file: magic, full screen, sound, music, effects (hundredths).
check_options_file() {  # FULLSCREEN SOUND MUSIC EFFECTS
    local f="$USER_FOLDER/options.dat"
    [ -f "$f" ] || fail "no options.dat"
    expect "options.dat size" "$(stat -c %s "$f")" 17
    expect "options.dat magic" "$(hex_of "$f" | cut -c1-8)" b17690ae
    expect "options.dat full screen" "$(byte_at "$f" 4)" "$1"
    near "options.dat sound" "$(u32_at "$f" 5)" "$2"
    near "options.dat music" "$(u32_at "$f" 9)" "$3"
    expect "options.dat effects" "$(u32_at "$f" 13)" "$4"
}

# near WHAT ACTUAL WANTED: within 1 (a knob placed by a scaled click).
near() {
    [ $(( $2 - $3 )) -le 1 ] && [ $(( $3 - $2 )) -le 1 ] || fail "$1 is $2, expected about $3"
}

# still WHAT SECONDS: two shots SECONDS apart are the same but for a few
# pixels (nothing moves; the glow of a particle differs only faintly, so the
# comparison is strict). Seeing nothing move takes a span of time; a slow
# game only moves less in it.
still() {
    window_shot "$1-a"
    sleep "$2"
    window_shot "$1-b"
    shots_alike "$SHOTS/$1-a.png" "$SHOTS/$1-b.png"
}

shots_alike() {
    local count
    count=$(compare -metric AE -fuzz 2% "$1" "$2" null: 2>&1 || true)
    [ "${count%% *}" -le 100 ]
}

# moving WHAT: true once two window shots in a row differ by more than a few
# pixels (something moves); false when nothing has moved by the deadline.
moving() {
    local start=$SECONDS
    window_shot "$1-a"
    while [ $(( SECONDS - start )) -lt "$E2E_DEADLINE" ]; do
        window_shot "$1-b"
        shots_alike "$SHOTS/$1-a.png" "$SHOTS/$1-b.png" || return 0
        mv "$SHOTS/$1-b.png" "$SHOTS/$1-a.png"
    done
    return 1
}

# arrives_at_once NAME FROM_BG TO_BG: polls window shots until TO_BG stands;
# false when two shots in a row showed neither background (a fade between
# them), true when every shot showed one or the other.
arrives_at_once() {
    local start=$SECONDS between=0
    while :; do
        window_shot "$1"
        below "$(differing "$SHOTS/$1.png" "$3" 0 0)" 0.25 && return 0
        if below "$(differing "$SHOTS/$1.png" "$2" 0 0)" 0.25; then
            between=0
        else
            between=$(( between + 1 ))
            [ "$between" -lt 2 ] || return 1
        fi
        [ $(( SECONDS - start )) -lt "$E2E_DEADLINE" ] || fail "$1: $3 never arrived"
        game_alive "$1"
    done
}
