#!/usr/bin/env bash
# Builds the fuzz targets of the game's file readers with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) into build-fuzz/, writes their
# seed corpora with the game's own writers and runs each target for a bounded
# time. Fails on the first crash, leak, sanitizer report or broken check; the
# input that caused it is left in build-fuzz/artifacts/.
#   FUZZ_SECONDS   seconds per target (default 20)
#   FUZZ_TARGETS   targets to run (default: all fuzz_* built)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
out=build-fuzz

cmake -S fuzz -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$out" -j"$(nproc)" > /dev/null

# The targets' throw-away user folders go here, in memory where possible.
tmp=$(mktemp -d /dev/shm/velmora-fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMPDIR="$tmp"
rm -rf "$out/corpus" "$out/artifacts"
mkdir -p "$out/artifacts"
"$out/make_seeds" "$out/corpus"

targets=${FUZZ_TARGETS:-$(find "$out" -maxdepth 1 -name 'fuzz_*' -type f -executable -printf '%f\n' | sort)}
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
passed=0
failed=0
for t in $targets; do
  log="$out/$t.log"
  mkdir -p "$out/corpus/$t"
  if "$out/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$out/artifacts/$t-" "$out/corpus/$t" > "$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $t: ${runs:-?} runs in ${seconds} s, no crash"
    passed=$((passed + 1))
  else
    echo "fuzz: $t FAILED; its report:" >&2
    grep -v '^#' "$log" | tail -40 >&2
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
