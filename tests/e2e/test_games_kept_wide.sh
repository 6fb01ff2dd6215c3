#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every player's game is kept, in the 1024x768 window of a wide desktop: ann,
# bob, ann again; a restart; bob deleted (see games_kept.sh).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey.sh"
source "$(dirname "$0")/games_kept.sh"
e2e_init "$@"

start_desktop 1920x1080
games_kept_journey k 1024x768+448+156
echo "games kept in the wide-desktop window: ok"
