#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: a normal build, then
# AddressSanitizer + UndefinedBehaviorSanitizer, then ThreadSanitizer, then
# two minutes of fuzzing the game with key streams.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
run_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600
}

echo "== build and test"
run_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== address and undefined-behaviour sanitizers"
run_build build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORWICK_SANITIZE=address,undefined
echo "== thread sanitizer"
# ThreadSanitizer cannot map its shadow memory with high address randomisation.
setarch "$(uname -m)" -R true 2>/dev/null && tsan_prefix=(setarch "$(uname -m)" -R) || tsan_prefix=()
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORWICK_SANITIZE=thread >/dev/null
cmake --build build-tsan -j "$jobs"
"${tsan_prefix[@]}" ctest --test-dir build-tsan -j "$jobs" --output-on-failure --timeout 900
echo "== key-stream fuzzing"
scripts/fuzz.sh 120
