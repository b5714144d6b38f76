#!/usr/bin/env bash
# Measures the Release simulator in a virtual X server of its own: time from exec to the first
# frame in its window; then, FLY_AFTER seconds after that frame, closes the start-up dialog
# with OK (pilot, elevation, QNH, summary) and flies the demo glider with the keys of the
# README: 20 x keypad + (100 km/h), 25 x 6 (banked 25 degrees right) and 2 x 8 (pitched 2 degrees
# up), a climbing circle on the main page; after 2 s of settling, the CPU share of one core
# and the wake-ups per second over the measured seconds of that flight, and the peak memory
# (VmHWM) at their end.
# Each run measures, right after the simulator and in the same way (same keys, same times), a
# bare SDL2 window of the skin's size paced as the simulator's (a frame every 16 ms that finds
# nothing to redraw; tests/simulator/support/BareWindow.c), so that the machine's load weighs
# on both alike. Prints every run and, for each figure, the median of the simulator, of
# the bare window and of the per-run ratios simulator / bare window (with their min and max).
# One unmeasured run of each first fills the page cache and the simulator's storage folders.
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
cmake --build "$BUILD" --parallel "${MEASURE_JOBS:-6}" --target simulator simulator_window_probe simulator_bare_window > /dev/null
SIM="$BUILD/simulator/simulator"
PROBE="$BUILD/tools/simulator_window_probe"
BARE="$BUILD/tools/simulator_bare_window"
# The simulator's window takes the size of its skin (a PNG: width and height in its header).
read -r SKIN_W SKIN_H < <(python3 -c 'import struct, sys; print(*struct.unpack(">II", open(sys.argv[1], "rb").read(24)[16:24]))' "$BUILD/simulator/l.dat")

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
# Started on the exact number, the server's own lock file decides whether it is free; started
# with SIGUSR1 ignored, it sends one to this script when it accepts clients.
display=""
ready=0
trap 'ready=1' USR1
for n in $(seq "${MEASURE_DISPLAY_FROM:-200}" 1 "$((${MEASURE_DISPLAY_FROM:-200} + 99))"); do
  ready=0
  (trap '' USR1 && exec Xvfb ":$n" -screen 0 640x640x24 -br -noreset -nolisten tcp 2> "$WORK/xvfb.log") &
  server=$!
  for _ in $(seq 100); do
    [ "$ready" -eq 1 ] && break
    kill -0 "$server" 2> /dev/null || break
    sleep 0.1
  done
  if [ "$ready" -eq 1 ]; then
    display="$n"
    break
  fi
  kill "$server" 2> /dev/null || true
  wait "$server" 2> /dev/null || true
  server=0
done
[ -n "$display" ] || { echo "no virtual X server could be started" >&2; cat "$WORK/xvfb.log" >&2; exit 1; }

# The display lies at (25, 24) in the skin (simulator/main.cpp). Arguments: the probe's
# options, then the program with its arguments.
probe() {
  (cd "$WORK" && DISPLAY=":$display" "$PROBE" --rect 25,24,320,320 "$@")
}
echo "load: $(uptime)"
probe --settle 0 --period 1 "$SIM" > /dev/null
probe --settle 0 --period 1 "$BARE" "$SKIN_W" "$SKIN_H" > /dev/null
for run in $(seq "$RUNS"); do
  line="$(probe --keys "$FLY_KEYS" --keys-after "$FLY_AFTER" --settle 2 --period "$PERIOD" "$SIM")"
  bare="$(probe --keys "$FLY_KEYS" --keys-after "$FLY_AFTER" --settle 2 --period "$PERIOD" "$BARE" "$SKIN_W" "$SKIN_H")"
  echo "run $run: simulator    $line"
  echo "run $run: bare window  $bare"
  echo "$line" >> "$WORK/results"
  echo "$bare" >> "$WORK/baseline"
done
echo "load: $(uptime)"

python3 - "$WORK/results" "$WORK/baseline" <<'PY'
import statistics, sys
def read(path):
    return [dict(f.split('=') for f in line.split()) for line in open(path) if line.strip()]
runs, bare = read(sys.argv[1]), read(sys.argv[2])
names = [('first_frame_ms', 'first frame after exec', 'ms'), ('mapped_ms', 'window shown after exec', 'ms'),
         ('start_cpu_ms', 'CPU time to the first frame', 'ms'),
         ('cpu_percent', 'CPU while flying', '% of one core'), ('wakeups_per_s', 'wake-ups while flying', 'per second'),
         ('vm_hwm_kib', 'peak memory after flying', 'KiB (VmHWM)')]
print(f'{"median of":28} {"simulator":>10} {"bare":>10}  {"ratio":>6} {"(min .. max)":>16}  unit')
for key, label, unit in names:
    sim = [float(r[key]) for r in runs]
    base = [float(r[key]) for r in bare]
    ratios = [s / b for s, b in zip(sim, base) if b > 0]
    ratio = f'{statistics.median(ratios):6.2f} ({min(ratios):6.2f} .. {max(ratios):6.2f})' if ratios else f'{"-":>6} {"":16}'
    print(f'{label:28} {statistics.median(sim):10.1f} {statistics.median(base):10.1f}  {ratio}  {unit}')
PY
