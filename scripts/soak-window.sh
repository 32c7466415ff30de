#!/usr/bin/env bash
# Plays the game in its real window on a virtual X server for a long time
# (default 10 minutes): random commands, help and inventory, resizes and full
# screen. Prints how soon each typed letter showed in the echo and the game's
# resident memory after warm-up and at the end. CTest runs a short form.
#   scripts/soak-window.sh [seconds]      (DORWICK_SOAK_SEED=n repeats a run)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}

cmake --preset default >/dev/null
cmake --build --preset default --target window_soak_test >/dev/null
DORWICK_SOAK_SECONDS=$seconds build/tests/window/window_soak_test --gtest_filter='WindowSoak.*'
