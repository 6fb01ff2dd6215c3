#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screenshots of the ways a game is kept in docs/screenshots/: the
# new-puzzle question, the difficulty screen's way back to the game and the
# solved board after its celebration, taken from the real game under Xvfb by
# the end-to-end tests that walk through them.
#   bash scripts/make-game-screenshots.sh     # after a build into build/
# Needs what the end-to-end tests need (Xvfb, xdotool, ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/.."
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
E2E_SHOTS="$shots" bash tests/e2e/test_keep_the_game.sh build/velmora-sudoku resources
E2E_SHOTS="$shots" bash tests/e2e/test_solve_puzzle.sh build/velmora-sudoku resources
mkdir -p docs/screenshots
# shot in the tests' folder, name in docs/screenshots
for pair in new-puzzle-question:new-puzzle-question away:difficulty-back-to-game solved-still:solved-board; do
    # Full compression and no time stamps, so the same pictures make the same files.
    convert "$shots/${pair%%:*}.png" -strip -define png:compression-level=9 "docs/screenshots/${pair##*:}.png"
    echo "docs/screenshots/${pair##*:}.png"
done
