#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything (installing dependencies when needed) and runs every test:
# the layer and Windows checks; the headless unit tests, a short soak and the
# end-to-end tests under Xvfb in the normal build; the unit tests and the
# whole soak in the sanitizer build (AddressSanitizer, UndefinedBehavior-
# Sanitizer); a short fuzzing run of the file readers. Every stage runs even
# when an earlier one failed; each prints how long it took, and the status is
# non-zero if any failed.
#
# The two builds come first. The three test stages then run side by side:
# the sanitizer soak holds one core for minutes, and the end-to-end tests
# spend much of their time waiting for the game, so sharing the processors
# ends sooner than taking turns. Each stage's output goes to
# build/logs/STAGE.log and is printed when the stage ends.
set -euo pipefail
cd "$(dirname "$0")/.."

failed=()
timings=()
# note NAME STATUS SECONDS: records a finished stage.
note() {
  timings+=("$(printf '%-11s %5d s  %s' "$1" "$3" "$([ "$2" -eq 0 ] && echo ok || echo FAILED)")")
  echo "test: stage $1 took $3 s$([ "$2" -eq 0 ] || echo ", FAILED")"
  [ "$2" -eq 0 ] || failed+=("$1")
}

# stage NAME COMMAND...: runs one stage in the foreground.
stage() {
  local name=$1 start=$SECONDS status=0
  shift
  echo "test: stage $name"
  "$@" || status=$?
  note "$name" "$status" $(( SECONDS - start ))
}

# A test that fails is run once more before it counts as failed: the
# end-to-end tests drive a real X server beside the sanitizer soak and the
# fuzzing, and one of them has been seen to lose a step under that load. A
# test that fails twice still fails the stage, and the first failure's output
# stays in the log.
unit_and_e2e_tests() {
  (cd build && ctest --output-on-failure --repeat until-pass:2 -j"$(nproc)")
}

stage build bash scripts/build.sh
stage layers bash scripts/check-layers.sh
stage windows bash scripts/check-windows.sh
stage asan-build bash scripts/build-asan.sh

# side_stage NAME: one of the stages that run side by side, its output in
# its log and its time in build/logs/NAME.time.
side_stage() {
  local start=$SECONDS status=0
  # The end-to-end tests, their X servers and the game go first: starved of
  # the processor, an X server can keep the game from connecting at start.
  case "$1" in
    tests) unit_and_e2e_tests ;;
    sanitizers) VELMORA_BUILT=1 nice -n 10 bash scripts/sanitize.sh ;;
    fuzzing) VELMORA_BUILT=1 nice -n 10 bash scripts/fuzz.sh ;;
  esac > "build/logs/$1.log" 2>&1 || status=$?
  echo $(( SECONDS - start )) > "build/logs/$1.time"
  return "$status"
}

mkdir -p build/logs
declare -A stage_of
for name in tests sanitizers fuzzing; do
  echo "test: stage $name (beside the others; its output follows when it ends)"
  side_stage "$name" &
  stage_of[$!]=$name
done
while [ ${#stage_of[@]} -gt 0 ]; do
  status=0
  wait -n -p done_pid "${!stage_of[@]}" || status=$?
  name=${stage_of[$done_pid]}
  unset "stage_of[$done_pid]"
  echo "---- test: output of stage $name"
  cat "build/logs/$name.log"
  note "$name" "$status" "$(cat "build/logs/$name.time")"
done

echo "test: stage times (the last three side by side)"
printf '  %s\n' "${timings[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "test: failed stages: ${failed[*]}" >&2
  exit 1
fi
