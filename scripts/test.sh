#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the default build
# (RelWithDebInfo), Release, a clang build, AddressSanitizer +
# UndefinedBehaviorSanitizer, ThreadSanitizer, then two minutes of fuzzing the
# game with key streams. Warnings are errors in all of them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
# build_and_test PRESET [command to run ctest under]
build_and_test() {
  local preset=$1; shift
  cmake --preset "$preset" -DDORWICK_WERROR=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  "$@" ctest --preset "$preset" -j "$jobs"
}

echo "== build and test"
build_and_test default
echo "== release build"
build_and_test release
echo "== clang build"
build_and_test clang
echo "== address and undefined-behaviour sanitizers"
build_and_test asan-ubsan
echo "== thread sanitizer"
# ThreadSanitizer cannot map its shadow memory with high address randomisation.
setarch "$(uname -m)" -R true 2>/dev/null && tsan_prefix=(setarch "$(uname -m)" -R) || tsan_prefix=()
build_and_test tsan "${tsan_prefix[@]}"
echo "== key-stream fuzzing"
# The fuzz build keeps this setting in its cache when fuzz.sh configures it again.
cmake --preset fuzz -DDORWICK_WERROR=ON >/dev/null
scripts/fuzz.sh 120
