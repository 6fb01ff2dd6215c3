#!/usr/bin/env bash
# Builds the game, its unit tests and the soak with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs them there
# (not the end-to-end ones). Any memory error, leak or undefined behaviour
# fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-asan -j"$(nproc)" --target velmora_tests velmora_soak
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd build-asan
ctest -LE e2e --output-on-failure -j"$(nproc)"
