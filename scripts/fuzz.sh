#!/usr/bin/env bash
# Builds the key-stream fuzzer with clang (AddressSanitizer, UndefinedBehaviorSanitizer,
# libFuzzer) and runs it for a bounded time: scripts/fuzz.sh [seconds], 300 by default.
# New inputs go to build-fuzz/corpus; a crashing input to build-fuzz/findings/, to be
# kept in tests/fuzz/corpus once its fault is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

mkdir -p build-fuzz/corpus build-fuzz/findings
log=build-fuzz/fuzz.log
status=0
build-fuzz/tests/fuzz/fuzz_keys -max_total_time="$seconds" -timeout=60 -max_len=4096 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/findings/ build-fuzz/corpus tests/fuzz/corpus >"$log" 2>&1 || status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
echo "fuzz: ${runs:-?} executions in ${seconds} s, corpus $(ls build-fuzz/corpus | wc -l) inputs (log: $log)"
if [ "$status" -ne 0 ]; then
  tail -n 40 "$log"
  echo "fuzz: failed; the input is in build-fuzz/findings/"
fi
exit "$status"
