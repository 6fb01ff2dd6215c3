#!/usr/bin/env bash
# Builds everything (installing dependencies when needed) and runs every test:
# the headless unit tests and the end-to-end tests under Xvfb, then the unit
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer, then a
# bounded fuzzing run of the file readers (FUZZ_SECONDS per target, 20 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
(cd build && ctest --output-on-failure -j"$(nproc)")
bash scripts/sanitize.sh
bash scripts/fuzz.sh
