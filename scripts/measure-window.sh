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
# The measuring runs in a virtual X server of its own (tests/support/with-own-display.sh), this
# script called again there with --on-display first. The server takes the first free display
# from MEASURE_DISPLAY_FROM (200) up; without one the script says why, with the server's log,
# and ends with status 125.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
ON_DISPLAY=0
if [ "${1:-}" = --on-display ]; then
  ON_DISPLAY=1
  shift
fi
RUNS="${1:-5}"
PERIOD="${2:-20}"
# The start-up dialog opens at the fourth second of the start page.
FLY_AFTER=5
FLY_KEYS="Return*4 KP_Add*20 6*25 8*2"
BUILD="$ROOT/build/release"

if [ "$ON_DISPLAY" -eq 0 ]; then
  bash "$ROOT/scripts/install-deps.sh"
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFS_BUILD_TESTS=OFF -DFS_BUILD_BENCHMARKS=OFF > /dev/null
  cmake --build "$BUILD" --parallel "${MEASURE_JOBS:-6}" --target simulator simulator_window_probe simulator_bare_window > /dev/null
  # A black root (-br): the probe takes the first non-black pixels as the first frame. The
  # server is not reset when the last client leaves, so no run pays for its restart.
  FROM="${MEASURE_DISPLAY_FROM:-200}"
  OWN_DISPLAYS="$(seq "$FROM" "$((FROM + 99))")" OWN_DISPLAY_OPTIONS=-br \
    exec bash "$ROOT/tests/support/with-own-display.sh" Xvfb 640x640x24 bash "$0" --on-display "$RUNS" "$PERIOD"
fi

SIM="$BUILD/simulator/simulator"
PROBE="$BUILD/tools/simulator_window_probe"
BARE="$BUILD/tools/simulator_bare_window"
# The simulator's window takes the size of its skin (a PNG: width and height in its header).
read -r SKIN_W SKIN_H < <(python3 -c 'import struct, sys; print(*struct.unpack(">II", open(sys.argv[1], "rb").read(24)[16:24]))' "$BUILD/simulator/l.dat")

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# The display lies at (25, 24) in the skin (simulator/main.cpp). Arguments: the probe's
# options, then the program with its arguments.
probe() {
  (cd "$WORK" && "$PROBE" --rect 25,24,320,320 "$@")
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
