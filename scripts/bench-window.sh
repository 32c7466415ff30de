#!/usr/bin/env bash
# Measures the game window against the least a freeglut program can do: both
# run side by side on a virtual X server for 20 seconds, the game waiting at
# its prompt with the countdown running, the other showing a 640x480 texture
# 30 times a second. Prints each one's CPU time and peak resident memory and
# the ratios (targets: CPU at most 1.2 times, memory at most 1.1 times), then
# how long a key press takes to show in the echo (target: two frames, 66.7 ms)
# and to leave a screen that waits for a key (target: one frame, 33.3 ms).
# Not run by CTest.
#   scripts/bench-window.sh [path of the game program to measure]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${BENCH_SECONDS:-20}
source scripts/bench-common.sh
bench_setup 1280x1024 dorwick minimal_window echo_latency still_screen_latency
game_program=${1:-$build/app/dorwick}

"$game_program" 2>"$work/game.log" &
game=$!
pids+=($game)
"$build/benchmarks/minimal_window" &
minimal=$!
pids+=($minimal)

for _ in $(seq 100); do window=$(xdotool search --name '^Untitled$' 2>/dev/null | head -n1) && [ -n "$window" ] && break; sleep 0.1; done
xdotool windowfocus --sync "$window"
xdotool key --delay 100 space space
sleep 2  # at the prompt, past start-up

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

game_start=$(cpu_ticks $game); minimal_start=$(cpu_ticks $minimal)
sleep "$seconds"
game_cpu=$(( $(cpu_ticks $game) - game_start )); minimal_cpu=$(( $(cpu_ticks $minimal) - minimal_start ))
game_peak=$(peak_kib $game); minimal_peak=$(peak_kib $minimal)

awk -v s="$seconds" -v t="$ticks" -v gc="$game_cpu" -v mc="$minimal_cpu" -v gp="$game_peak" -v mp="$minimal_peak" 'BEGIN {
  printf "%d seconds at the prompt               CPU time      peak RSS\n", s
  printf "  minimal freeglut program           %7.2f s   %8d KiB\n", mc / t, mp
  printf "  game window                        %7.2f s   %8d KiB\n", gc / t, gp
  printf "  ratio (targets 1.2 and 1.1)        %7.2f     %8.2f\n", (mc ? gc / mc : 0), gp / mp
}'

# The prompt of location 1's turn screen is on row 26; typing starts in column 3.
"$build/benchmarks/echo_latency" 100 26 3
"$build/benchmarks/still_screen_latency" "${STILL_PRESSES:-30}"
