#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the default build
# (RelWithDebInfo), Release, a clang build, AddressSanitizer +
# UndefinedBehaviorSanitizer, ThreadSanitizer, then a minute of fuzzing the
# game with key streams. Warnings are errors in all of them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
# Line tables are all a sanitizer report or a crash's backtrace needs, and they
# take a quarter less time to build than full debugging information. The code
# built is the same.
settings=(-DDORWICK_WERROR=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
# build_and_test PRESET [command to run ctest under] [-- more ctest options]
build_and_test() {
  local preset=$1; shift
  local prefix=() options=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do prefix+=("$1"); shift; done
  [ $# -gt 0 ] && shift && options=("$@")
  cmake --preset "$preset" "${settings[@]}" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  # Most tests spend their time waiting on a window or a clock: two per core
  # keep the cores busy.
  "${prefix[@]}" ctest --preset "$preset" -j "$((2 * jobs))" "${options[@]}"
}

echo "== build and test (at ${SECONDS} s)"
build_and_test default
echo "== release build (at ${SECONDS} s)"
build_and_test release
echo "== clang build (at ${SECONDS} s)"
build_and_test clang
echo "== address and undefined-behaviour sanitizers (at ${SECONDS} s)"
build_and_test asan-ubsan
echo "== thread sanitizer (at ${SECONDS} s)"
# ThreadSanitizer cannot map its shadow memory with high address randomisation.
setarch "$(uname -m)" -R true 2>/dev/null && tsan_prefix=(setarch "$(uname -m)" -R) || tsan_prefix=()
# It looks for races between threads: the long games that run on one thread
# are played in full by the builds above.
build_and_test tsan "${tsan_prefix[@]}" -- -LE long_one_thread
echo "== key-stream fuzzing (at ${SECONDS} s)"
# The fuzz build keeps these settings in its cache when fuzz.sh configures it again.
cmake --preset fuzz "${settings[@]}" >/dev/null
scripts/fuzz.sh 60
echo "== all passed in ${SECONDS} s"
