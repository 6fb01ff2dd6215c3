#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the fuzz targets of the game's file readers (libFuzzer with
# AddressSanitizer and UndefinedBehaviorSanitizer, in the sanitizer build of
# scripts/build-asan.sh) on the seeds the game's own writers make and on the
# corpus kept in fuzz/corpus/. Fails on the first crash, leak, sanitizer
# report or broken check; the input that caused it is left in
# build-asan/fuzz-artifacts/, to replay with build-asan/fuzz/fuzz_profile FILE.
#
#   bash scripts/fuzz.sh          the short run of the test command: a fixed
#                                 seed and a fixed number of executions per
#                                 target, so a red run is reproducible
#   bash scripts/fuzz.sh --long   each target until 10 million executions or an
#                                 hour, whichever comes first, all targets at
#                                 once; then the corpus is minimised back into
#                                 fuzz/corpus/ as the seeds of the next runs
#
#   FUZZ_TARGETS   targets to run (default: every fuzz_* built)
#   FUZZ_SEED      libFuzzer's seed (default 1 for the short run, any for --long)
#   FUZZ_RUNS      executions per target of the short run (default: the table below)
#   FUZZ_SECONDS   the short run's time cap per target (default 300)
#   FUZZ_LONG_RUNS, FUZZ_LONG_SECONDS   the long run's bounds (10000000, 3600)
#   VELMORA_BUILT=1   skips the build (the test command builds it once)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build-asan/fuzz
out=build-asan/fuzz-logs
artifacts=build-asan/fuzz-artifacts
long=0
case "${1:-}" in
  --long) long=1 ;;
  "") ;;
  *) echo "fuzz: unknown argument '$1'" >&2; exit 2 ;;
esac

# About ten seconds of the short run each, on one core (the targets differ
# in speed: a profile costs five saves, a puzzle library none).
declare -A SHORT_RUNS=(
  [fuzz_deal]=20000
  [fuzz_hall_of_fame]=15000
  [fuzz_high_scores]=40000
  [fuzz_options]=60000
  [fuzz_profile]=20000
  [fuzz_puzzle_library]=250000
  [fuzz_saved_game]=200000
  [fuzz_statistics]=25000
  [fuzz_window_size]=100000
)

[ -n "${VELMORA_BUILT:-}" ] || bash scripts/build-asan.sh > /dev/null

# The readers take files: the targets' throw-away user folders and the
# corpora they grow live in memory where possible.
tmp=$(mktemp -d /dev/shm/velmora-fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMPDIR="$tmp"
rm -rf "$out" "$artifacts"
mkdir -p "$out" "$artifacts" "$tmp/seeds"
"$bin/make_seeds" "$tmp/seeds" fuzz/corpus

targets=${FUZZ_TARGETS:-$(find "$bin" -maxdepth 1 -name 'fuzz_*' -type f -executable -printf '%f\n' | sort)}
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# fuzz_one TARGET ARGS...: runs the target on a fresh working corpus made of
# the writers' seeds and the kept corpus; its log goes to $out/TARGET.log.
fuzz_one() {
  local t=$1
  shift
  mkdir -p "$tmp/seeds/$t" "$tmp/work/$t" "fuzz/corpus/$t"
  cp -r "$tmp/seeds/$t/." "$tmp/work/$t/"
  "$bin/$t" "$@" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$t-" "$tmp/work/$t" "fuzz/corpus/$t" > "$out/$t.log" 2>&1
}

# report TARGET STATUS SECONDS: one line for a clean run, the end of the log
# for a failed one.
report() {
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$1.log")
  if [ "$2" -eq 0 ]; then
    echo "fuzz: $1: ${runs:-?} runs in $3 s, no crash"
  else
    echo "fuzz: $1 FAILED; its report (the input is in $artifacts/):" >&2
    grep -v '^#' "$out/$1.log" | tail -40 >&2
  fi
}

passed=0
failed=0
if [ "$long" -eq 0 ]; then
  seed=${FUZZ_SEED:-1}
  for t in $targets; do
    runs=${FUZZ_RUNS:-${SHORT_RUNS[$t]:-20000}}
    start=$SECONDS
    status=0
    fuzz_one "$t" -seed="$seed" -runs="$runs" -max_total_time="${FUZZ_SECONDS:-300}" || status=$?
    report "$t" "$status" $(( SECONDS - start ))
    if [ "$status" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  done
else
  declare -A pids
  for t in $targets; do
    (
      start=$SECONDS
      status=0
      fuzz_one "$t" ${FUZZ_SEED:+-seed="$FUZZ_SEED"} -runs="${FUZZ_LONG_RUNS:-10000000}" \
        -max_total_time="${FUZZ_LONG_SECONDS:-3600}" || status=$?
      echo $(( SECONDS - start )) > "$out/$t.seconds"
      exit "$status"
    ) &
    pids[$t]=$!
  done
  for t in $targets; do
    status=0
    wait "${pids[$t]}" || status=$?
    report "$t" "$status" "$(cat "$out/$t.seconds")"
    if [ "$status" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
    # The smallest set of inputs that covers what the run reached becomes
    # the kept corpus.
    mkdir -p "$tmp/merged/$t"
    "$bin/$t" -merge=1 "$tmp/merged/$t" "fuzz/corpus/$t" "$tmp/work/$t" > "$out/$t.merge.log" 2>&1
    rm -rf "fuzz/corpus/$t"
    mv "$tmp/merged/$t" "fuzz/corpus/$t"
    echo "fuzz: $t: corpus of $(find "fuzz/corpus/$t" -type f | wc -l) inputs kept in fuzz/corpus/$t"
  done
fi
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
