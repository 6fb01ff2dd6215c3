#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the sanitizer build in build-asan/: the game with
# AddressSanitizer and UndefinedBehaviorSanitizer, built with clang; its unit
# tests, the soak and the puzzle tool they run; and the fuzz targets of the
# file readers, which link the same instrumented objects. scripts/sanitize.sh
# and scripts/fuzz.sh call it; the test command calls it once for both.
set -euo pipefail
cd "$(dirname "$0")/.."
# An older build-asan/ made with g++ cannot switch compilers in place.
if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' build-asan/CMakeCache.txt; then
  echo "build-asan: made with another compiler; starting it afresh"
  rm -rf build-asan
fi
cmake -S . -B build-asan -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-asan -j"$(nproc)" --target velmora_tests velmora_soak velmora-puzzlegen fuzzers
