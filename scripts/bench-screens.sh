#!/usr/bin/env bash
# What the game window costs on each kind of screen: on one virtual X server
# of 3840x2160, the game waits in turn on the introduction, at the prompt
# (the countdown running), on the help screen and at the end prompt, first in
# its window and then in full screen (stretched), while two yardsticks run
# beside it: a freeglut program showing a 640x480 texture 30 times a second
# and a freeglut window drawn once and then idle. Prints each program's CPU
# time over the same seconds and the ratios to the 30 fps program, as medians
# over several runs. Targets: still screens at most 0.1 (aim: the idle
# window), the prompt at most 0.33; in full screen a still screen costs what
# it costs in the window and the prompt at most twice that.
#   scripts/bench-screens.sh [path of the game program to measure]
# BENCH_SECONDS (default 8) sets the seconds per screen, BENCH_RUNS (default 3)
# the number of runs. Not run by CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${BENCH_SECONDS:-8}
runs=${BENCH_RUNS:-3}
source scripts/bench-common.sh
bench_setup 3840x2160 dorwick minimal_window
game_program=${1:-$build/app/dorwick}

"$build/benchmarks/minimal_window" &
minimal=$!
pids+=($minimal)
"$build/benchmarks/minimal_window" idle &
idle=$!
pids+=($idle)

# Nanoseconds on a processor, over all of a process's threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%.0f", sum }'; }

# measure <mode> <screen>: one line of CPU seconds for the game and both yardsticks.
measure() {
  local g0 m0 i0
  g0=$(cpu_ns "$game"); m0=$(cpu_ns "$minimal"); i0=$(cpu_ns "$idle")
  sleep "$seconds"
  echo "$1 $2 $(( $(cpu_ns "$game") - g0 )) $(( $(cpu_ns "$minimal") - m0 )) $(( $(cpu_ns "$idle") - i0 ))" \
    >>"$work/figures"
}

keys() { xdotool key --delay 120 "$@"; }

for run in $(seq "$runs"); do
  for mode in window full-screen; do
    "$game_program" 2>"$work/game.log" &
    game=$!
    pids+=($game)
    window=
    for _ in $(seq 100); do
      window=$(xdotool search --pid "$game" --name '^Untitled$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
      sleep 0.1
    done
    xdotool windowfocus --sync "$window"
    sleep 1
    if [ "$mode" = full-screen ]; then
      keys alt+Return
      for _ in $(seq 100); do
        xdotool getwindowgeometry "$window" | grep -q 'Geometry: 3840x2160' && break
        sleep 0.1
      done
      # Keep the yardsticks in sight: freeglut does not redraw a covered window.
      xdotool windowraise "$(xdotool search --name "^Minimal$" | head -n1)"
      xdotool windowraise "$(xdotool search --name "^Idle$" | head -n1)"
    fi
    sleep 1
    measure "$mode" introduction
    keys space space
    sleep 2
    measure "$mode" prompt
    xdotool type --delay 120 help
    keys Return
    sleep 1.5
    measure "$mode" help
    keys space  # the help screen takes two keys
    sleep 0.5
    keys space
    sleep 1
    xdotool type --delay 120 quit
    keys Return
    sleep 1.5
    measure "$mode" end-prompt
    kill "$game"
    wait "$game" 2>/dev/null || true
  done
  echo "run $run of $runs done" >&2
done

awk -v s="$seconds" -v runs="$runs" '
  function median(list,    n, a, i, j, t) {
    n = split(list, a, " ")
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  {
    key = $1 " " $2
    if (!(key in game)) order[++keys] = key
    game[key] = game[key] " " $3 / 1e7 / s; minimal[key] = minimal[key] " " $4 / 1e7 / s
    idle[key] = idle[key] " " $5 / 1e7 / s
    ratio[key] = ratio[key] " " ($4 ? $3 / $4 : 0); idle_ratio[key] = idle_ratio[key] " " ($4 ? $5 / $4 : 0)
  }
  END {
    printf "CPU, %% of one core, medians of %d runs of %d s per screen; ratios to the 30 fps program in the same seconds\n", runs, s
    printf "%-12s %-12s %8s %8s %8s %10s %10s\n", "mode", "screen", "game", "30 fps", "idle", "game/30fps", "idle/30fps"
    for (k = 1; k <= keys; k++) {
      key = order[k]; split(key, part, " ")
      printf "%-12s %-12s %7.2f%% %7.2f%% %7.2f%% %10.3f %10.3f\n", part[1], part[2], median(game[key]),
        median(minimal[key]), median(idle[key]), median(ratio[key]), median(idle_ratio[key])
    }
  }' "$work/figures"
