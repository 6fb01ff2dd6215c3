#!/usr/bin/env bash
# Builds everything (installing dependencies when needed) and runs every test:
# the headless unit tests and the end-to-end tests under Xvfb, then the unit
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer, then a
# bounded fuzzing run of the file readers (FUZZ_SECONDS per target, 20 by
# default). Every stage runs even when an earlier one failed; the status is
# non-zero if any did.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
failed=()
bash scripts/check-layers.sh || failed+=(layers)
bash scripts/check-windows.sh || failed+=(windows)
(cd build && ctest --output-on-failure -j"$(nproc)") || failed+=(tests)
bash scripts/sanitize.sh || failed+=(sanitizers)
bash scripts/fuzz.sh || failed+=(fuzzing)
if [ ${#failed[@]} -gt 0 ]; then
  echo "test: failed stages: ${failed[*]}" >&2
  exit 1
fi
