#!/usr/bin/env bash
# What the game window costs on each kind of screen: on one virtual X server
# of 3840x2160, the game waits in turn on the introduction, at the prompt
# (the countdown running), on the help screen and at the end prompt, first in
# its window and then in full screen (stretched), while two yardsticks run
# beside it: a freeglut program showing a 640x480 texture 30 times a second
# and a freeglut window drawn once and then idle. Prints, as medians over
# several runs, each program's CPU time over the same seconds and the ratios
# to the 30 fps program, then over those seconds the wake-ups per second (the
# times a thread was put on a processor) of all the game's threads and of each:
# the window thread (dorwick), the game and display threads and any other
# (such as the driver's), and of both yardsticks. Targets, in the window and in
# full screen alike: CPU on a still screen at most 0.1 of the 30 fps program
# (aim: the idle window), at the prompt at most 0.33; wake-ups per second of
# all threads at most 150 on the introduction and on the help screen, 200 at
# the prompt and 45 at the end prompt.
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

# snapshot <label> <pid>...: a line per thread of each process: label, thread id,
# kind (the game's own threads by name, the main one being "dorwick"), then
# /proc's schedstat: nanoseconds on a processor, nanoseconds waiting for one and
# the times it was put on one.
snapshot() {
  local label pid task comm stat kind
  while [ $# -gt 0 ]; do
    label=$1 pid=$2
    shift 2
    for task in /proc/"$pid"/task/*; do
      { read -r comm <"$task/comm" && read -r stat <"$task/schedstat"; } 2>/dev/null || continue
      case $comm in game | display) kind=$comm ;; *) kind=other ;; esac
      [ "${task##*/}" = "$pid" ] && kind=dorwick
      echo "$label ${task##*/} $kind $stat"
    done
  done
}

# measure <mode> <screen>: one line of the CPU nanoseconds of the game and both
# yardsticks, then the wake-ups of the game (all, dorwick, game, display, other)
# and of both yardsticks. Threads are compared one by one; one started in the
# meantime counts from nothing.
measure() {
  snapshot game "$game" minimal "$minimal" idle "$idle" >"$work/before"
  sleep "$seconds"
  snapshot game "$game" minimal "$minimal" idle "$idle" >"$work/after"
  awk -v mode="$1" -v screen="$2" '
    NR == FNR { cpu0[$1 " " $2] = $4; wake0[$1 " " $2] = $6; next }
    {
      wake = $6 - wake0[$1 " " $2]
      cpu[$1] += $4 - cpu0[$1 " " $2]; woken[$1] += wake
      if ($1 == "game") part[$3] += wake
    }
    END {
      printf "%s %s %.0f %.0f %.0f %.0f %.0f %.0f %.0f %.0f %.0f %.0f\n", mode, screen, cpu["game"], cpu["minimal"],
        cpu["idle"], woken["game"], part["dorwick"], part["game"], part["display"], part["other"], woken["minimal"],
        woken["idle"]
    }' "$work/before" "$work/after" >>"$work/figures"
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
    for (i = 6; i <= 12; i++) woken[key, i] = woken[key, i] " " $i / s
  }
  END {
    printf "CPU, %% of one core, medians of %d runs of %d s per screen; ratios to the 30 fps program in the same seconds\n", runs, s
    printf "%-12s %-12s %8s %8s %8s %10s %10s\n", "mode", "screen", "game", "30 fps", "idle", "game/30fps", "idle/30fps"
    for (k = 1; k <= keys; k++) {
      key = order[k]; split(key, part, " ")
      printf "%-12s %-12s %7.2f%% %7.2f%% %7.2f%% %10.3f %10.3f\n", part[1], part[2], median(game[key]),
        median(minimal[key]), median(idle[key]), median(ratio[key]), median(idle_ratio[key])
    }
    printf "\nWake-ups per second, medians of %d runs over the same seconds: the game (all threads, then each) and the yardsticks\n", runs
    printf "%-12s %-12s %8s %8s %8s %8s %8s %8s %8s\n", "mode", "screen", "all", "dorwick", "game", "display", "other",
      "30 fps", "idle"
    for (k = 1; k <= keys; k++) {
      key = order[k]; split(key, part, " ")
      printf "%-12s %-12s", part[1], part[2]
      for (i = 6; i <= 12; i++) printf " %8.1f", median(woken[key, i])
      printf "\n"
    }
  }' "$work/figures"
