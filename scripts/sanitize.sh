#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the unit tests and the whole soak (not the end-to-end tests) in the
# sanitizer build (scripts/build-asan.sh: AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, built with clang). Any memory error, leak or
# undefined behaviour fails the run. VELMORA_BUILT=1 skips the build (the
# test command builds it once for this and the fuzzing).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -n "${VELMORA_BUILT:-}" ] || bash scripts/build-asan.sh
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd build-asan
ctest -LE e2e --output-on-failure -j"$(nproc)"
