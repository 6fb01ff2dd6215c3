#!/usr/bin/env bash
# Builds the game (installing dependencies when needed) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd resources
exec ../build/velmora-sudoku
