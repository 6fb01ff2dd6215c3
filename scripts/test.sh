#!/usr/bin/env bash
# Builds everything (installing dependencies when needed) and runs every test:
# the layer and Windows checks, the headless unit tests, the short soak and
# the end-to-end tests under Xvfb, then the unit tests and the whole soak
# under AddressSanitizer and UndefinedBehaviorSanitizer, then a bounded
# fuzzing run of the file readers. Every stage runs even when an earlier one
# failed; each prints how long it took, and the status is non-zero if any
# failed.
set -euo pipefail
cd "$(dirname "$0")/.."

failed=()
timings=()
# stage NAME COMMAND...: runs one stage and notes its time and result.
stage() {
  local name=$1 start=$SECONDS status=0
  shift
  echo "test: stage $name"
  "$@" || status=$?
  local took=$(( SECONDS - start ))
  timings+=("$(printf '%-11s %4d s  %s' "$name" "$took" "$([ "$status" -eq 0 ] && echo ok || echo FAILED)")")
  echo "test: stage $name took $took s$([ "$status" -eq 0 ] || echo ", FAILED")"
  [ "$status" -eq 0 ] || failed+=("$name")
}

unit_and_e2e_tests() {
  (cd build && ctest --output-on-failure -j"$(nproc)")
}

stage build bash scripts/build.sh
stage layers bash scripts/check-layers.sh
stage windows bash scripts/check-windows.sh
stage tests unit_and_e2e_tests
stage sanitizers bash scripts/sanitize.sh
stage fuzzing bash scripts/fuzz.sh

echo "test: stage times"
printf '  %s\n' "${timings[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "test: failed stages: ${failed[*]}" >&2
  exit 1
fi
