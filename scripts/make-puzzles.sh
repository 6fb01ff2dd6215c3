#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the four puzzle libraries resources/data/0.dat ... 3.dat from a
# fixed seed, then checks them in full. Same seed, same files, on any machine
# and with any number of threads.
#   scripts/make-puzzles.sh [--seed N] [--count N] [--threads N]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j"$(nproc)" --target velmora-puzzlegen
mkdir -p resources/data
build/tools/velmora-puzzlegen generate --seed 20261218 --count 5000 --out resources/data "$@"
build/tools/velmora-puzzlegen check resources/data/0.dat resources/data/1.dat \
  resources/data/2.dat resources/data/3.dat
