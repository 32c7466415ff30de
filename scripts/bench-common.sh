# Sourced by the benchmark scripts: builds the programs they run and starts a
# virtual X server of the given size for them; whatever they start and add to
# `pids` is ended on exit. Sets `build`, `work` and DISPLAY.
#   bench_setup <screen size> <build targets>...
bench_setup() {
  local screen=$1; shift
  build=build
  cmake --preset default >/dev/null
  cmake --build --preset default --target "$@" >/dev/null

  work=$(mktemp -d)
  pids=()
  trap bench_cleanup EXIT
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$work/display")"
}

bench_cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
