#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game in German, French and Spanish in docs/screenshots/: the main menu,
# the play screen with a hint's sentence, the hall of fame and the statistics
# (over the made-up record of play of scripts/sample_records.py), taken from
# the real game under Xvfb at 1024x768, started with LANGUAGE=de, fr or es
# under the C locale.
#   bash scripts/make-language-screenshots.sh     # after a build into build/
# Needs what the end-to-end tests need (Xvfb, xdotool, ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/.."
OUT="$PWD/docs/screenshots"
source tests/e2e/lib.sh
source tests/e2e/one_puzzle.sh
source tests/e2e/journey.sh
e2e_init build/velmora-sudoku resources

install_first_medium_puzzle

# keep SHOT NAME: a shot of the tests' folder as docs/screenshots/NAME.png.
keep() {
    # Full compression and no time stamps, so the same pictures make the same files.
    convert "$SHOTS/$1.png" -strip -define png:compression-level=9 "$OUT/$2.png"
    echo "docs/screenshots/$2.png"
}

# visit LANGUAGE: a fresh player's game in LANGUAGE, through the main menu
# and the hall of fame to a new board's first hint; the game quit.
visit() {
    rm -rf "$XDG_DATA_HOME"
    mkdir -p "$XDG_DATA_HOME"
    write_tester_profile
    /usr/bin/python3 scripts/sample_records.py "$USER_FOLDER"
    unset LC_ALL LC_MESSAGES LANGUAGE
    export LANG=C LANGUAGE="$1"
    start_game
    unset LANGUAGE
    wait_for_geometry 1024x768+0+0
    window_layout
    through_splash_and_title "$1" "$BG_MAIN_MENU"
    greeting_shot "$1-menu"
    keep "$1-menu" "main-menu-$1"
    click_at $MENU_HIGH_SCORES
    wait_for_screen "$1-fame" "$BG_HIGH_SCORES"
    move_to $OUT_OF_THE_WAY
    wait_for_still "$1-fame" 112 178 800 472
    keep "$1-fame" "hall-of-fame-$1"
    click_at $FOOT_RIGHT
    wait_for_screen "$1-statistics" "$BG_STATISTICS"
    move_to $OUT_OF_THE_WAY
    wait_for_still "$1-statistics" 60 108 904 544
    keep "$1-statistics" "statistics-$1"
    click_at $FOOT_LEFT
    wait_for_screen "$1-back" "$BG_MAIN_MENU"
    double_click_difficulty "$1-difficulty" 1
    first_hint "$1"
    keep "$1-hint" "play-hint-$1"
    quit_game
}

mkdir -p "$OUT"
start_desktop 1024x768
for language in de fr es; do visit "$language"; done
