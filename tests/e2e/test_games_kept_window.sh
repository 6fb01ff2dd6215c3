#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every player's game is kept, in the 800x600 window of a 1024x768 desktop
# whose player chose the window in the options: ann, bob, ann again; a
# restart; bob deleted (see games_kept.sh).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey.sh"
source "$(dirname "$0")/games_kept.sh"
e2e_init "$@"

start_desktop 1024x768
mkdir -p "$USER_FOLDER"
# options.dat: windowed, sound 80, music 60, effects 100 (hundredths).
printf '\xb1\x76\x90\xae\x00\x00\x00\x00\x50\x00\x00\x00\x3c\x00\x00\x00\x64' >"$USER_FOLDER/options.dat"
games_kept_journey s 922x691+51+38
echo "games kept in the 800x600 window: ok"
