#!/usr/bin/env bash
# Builds the game alone, not its tests, benchmarks or tools (installing
# dependencies when needed), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j"$(nproc)" --target velmora-sudoku
cd resources
exec ../build/velmora-sudoku
