#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game alone, not its tests, benchmarks or tools (installing
# dependencies when needed), and starts it with the arguments given, as the
# installed velmora-sudoku would be:
#   bash scripts/play.sh --puzzle 53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79
#   bash scripts/play.sh --puzzle my-puzzle.txt      # a file named from where you are
set -euo pipefail
caller=$(pwd)
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j"$(nproc)" --target velmora-sudoku
cd resources
# The game runs from its data folder; a puzzle file named relative to where
# this script was called from is read there, as the installed launcher does.
VELMORA_CALLER_DIR=$caller exec ../build/velmora-sudoku "$@"
