#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game speaks the desktop's language: started with LANGUAGE=de under the
# C locale (as on a machine with no German locale generated) its main menu
# greets in other words than in English and its first hint is said in a
# longer, German sentence; a language without a catalogue (LANGUAGE=it)
# leaves both exactly as in English.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/one_puzzle.sh"
source "$(dirname "$0")/journey.sh"
e2e_init "$@"

install_one_puzzle
HINT_WORDS="19 716 990 52"  # the same below the board's frame, to measure the words

# visit NAME LANGUAGE: a fresh player's game started with LANGUAGE (empty:
# unset) and LANG=C, the greeting shot at the main menu ($SHOTS/NAME-menu.png),
# then the first hint on a new board ($SHOTS/NAME-hint.png); the game quit.
visit() {
    rm -rf "$XDG_DATA_HOME"
    mkdir -p "$XDG_DATA_HOME"
    write_tester_profile
    unset LC_ALL LC_MESSAGES LANGUAGE
    export LANG=C
    [ -z "$2" ] || export LANGUAGE="$2"
    start_game
    unset LANGUAGE
    wait_for_geometry 1024x768+0+0
    window_layout
    through_splash_and_title "$1" "$BG_MAIN_MENU"
    greeting_shot "$1-menu"
    double_click_easy "$1-difficulty"
    first_hint "$1"
    quit_game
}

# The width in logical pixels of the words in a rectangle of a shot.
words_width() { text_extent "$@" | cut -d' ' -f2; }

start_desktop 1024x768
visit english ""
visit german de
visit unknown it

same_region "$SHOTS/english-menu.png" "$SHOTS/german-menu.png" $WELCOME_LINE &&
    fail "the main menu greets in English under LANGUAGE=de"
same_region "$SHOTS/english-hint.png" "$SHOTS/german-hint.png" $HINT_LINE &&
    fail "the hint speaks English under LANGUAGE=de"
english=$(words_width "$SHOTS/english-hint.png" $HINT_WORDS)
german=$(words_width "$SHOTS/german-hint.png" $HINT_WORDS)
# "Schau dir ... an: Nur ein Feld kann eine ... aufnehmen." is half as long
# again as "Look at ...: one cell can hold a ...".
[ "$german" -gt $(( english * 5 / 4 )) ] ||
    fail "the German hint is $german pixels wide, the English one $english: not the German sentence"
same_region "$SHOTS/english-menu.png" "$SHOTS/unknown-menu.png" $WELCOME_LINE ||
    fail "LANGUAGE=it, without a catalogue, does not greet in English"
same_region "$SHOTS/english-hint.png" "$SHOTS/unknown-hint.png" $HINT_LINE ||
    fail "LANGUAGE=it, without a catalogue, does not give the English hint"
echo "language: the German greeting and hint differ from the English ones (hint $german pixels wide, English $english); Italian falls back to English"
