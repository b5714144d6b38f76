#!/usr/bin/env bash
# Measures the Release simulator in a virtual X server of its own: time from exec to the first
# frame in its window; then, FLY_AFTER seconds after that frame, closes the start-up dialog
# with OK (pilot, elevation, QNH, summary) and flies the demo glider with the keys of the
# README: 20 x keypad + (100 km/h), 25 x 6 (banked 25 degrees right) and 2 x 8 (pitched 2 degrees
# up), a climbing circle on the main page; after 2 s of settling, the CPU share of one core
# and the wake-ups per second over the measured seconds of that flight, and the peak memory
# (VmHWM) at their end. Prints every run and the min / median of each figure.
# One unmeasured run first fills the page cache and the simulator's storage folders.
# Usage: measure-window.sh [RUNS (5)] [SECONDS measured per run (20)]
# The X server takes the first free display from MEASURE_DISPLAY_FROM (200) up.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
RUNS="${1:-5}"
PERIOD="${2:-20}"
# The start-up dialog opens at the fourth second of the start page.
FLY_AFTER=5
FLY_KEYS="Return*4 KP_Add*20 6*25 8*2"
BUILD="$ROOT/build/release"
bash "$ROOT/scripts/install-deps.sh"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFS_BUILD_TESTS=OFF -DFS_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$BUILD" --parallel "${MEASURE_JOBS:-6}" --target simulator simulator_window_probe > /dev/null
SIM="$BUILD/simulator/simulator"
PROBE="$BUILD/tools/simulator_window_probe"

WORK="$(mktemp -d)"
server=0
cleanup() {
  if [ "$server" -ne 0 ]; then
    kill "$server" 2> /dev/null || true
    wait "$server" 2> /dev/null || true
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

# A black root (-br): the probe takes the first non-black pixels as the first frame. No reset
# when the last client leaves (-noreset), so no run pays for the server's own restart.
display=""
for n in $(seq "${MEASURE_DISPLAY_FROM:-200}" 1 "$((${MEASURE_DISPLAY_FROM:-200} + 99))"); do
  : > "$WORK/ready"
  Xvfb ":$n" -displayfd 3 -screen 0 640x640x24 -br -noreset -nolisten tcp 3> "$WORK/ready" 2> "$WORK/xvfb.log" &
  server=$!
  for _ in $(seq 100); do
    [ -s "$WORK/ready" ] && break
    kill -0 "$server" 2> /dev/null || break
    sleep 0.1
  done
  if [ -s "$WORK/ready" ]; then
    display="$n"
    break
  fi
  kill "$server" 2> /dev/null || true
  wait "$server" 2> /dev/null || true
  server=0
done
[ -n "$display" ] || { echo "no virtual X server could be started" >&2; cat "$WORK/xvfb.log" >&2; exit 1; }

# The display lies at (25, 24) in the skin (simulator/main.cpp).
probe() {
  (cd "$WORK" && DISPLAY=":$display" "$PROBE" --rect 25,24,320,320 "$@" "$SIM")
}
echo "load: $(uptime)"
probe --settle 0 --period 1 > /dev/null
for run in $(seq "$RUNS"); do
  line="$(probe --keys "$FLY_KEYS" --keys-after "$FLY_AFTER" --settle 2 --period "$PERIOD")"
  echo "run $run: $line"
  echo "$line" >> "$WORK/results"
done
echo "load: $(uptime)"

python3 - "$WORK/results" <<'PY'
import statistics, sys
runs = [dict(f.split('=') for f in line.split()) for line in open(sys.argv[1]) if line.strip()]
names = [('first_frame_ms', 'first frame after exec', 'ms'), ('mapped_ms', 'window shown after exec', 'ms'),
         ('start_cpu_ms', 'CPU time to the first frame', 'ms'),
         ('cpu_percent', 'CPU while flying', '% of one core'), ('wakeups_per_s', 'wake-ups while flying', 'per second'),
         ('vm_hwm_kib', 'peak memory after flying', 'KiB (VmHWM)')]
for key, label, unit in names:
    values = [float(r[key]) for r in runs]
    print(f'{label:28} min {min(values):8.1f}  median {statistics.median(values):8.1f}  {unit}')
PY
