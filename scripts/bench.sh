#!/usr/bin/env bash
# Builds the Release benchmarks (tests off), runs every benchmark program the build makes and
# prints each figure beside its goal from bench-goals.tsv: the real time per iteration and the
# CPU time beside it (on a busy machine the CPU time is the steadier one), or, for a benchmark
# that times one frame of each iteration itself (manual time: a knob turn, an overlay laid on
# or taken away), that frame's CPU time alone; the CPU time of its whole iteration counts the
# frames that only set it up, so it is not printed.
# Programs that need a window run under a virtual X server when no display is set.
# Usage: bench.sh [extra Google Benchmark arguments, e.g. --benchmark_filter=FullRedraw]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build/release-bench"
GOALS="$ROOT/scripts/bench-goals.tsv"
OUT="$BUILD/bench-results"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFS_BUILD_TESTS=OFF -DFS_BUILD_BENCHMARKS=ON > /dev/null
cmake --build "$BUILD" --parallel "${BENCH_JOBS:-6}"

rm -rf "$OUT"
mkdir -p "$OUT"
RUN=()
if [ -z "${DISPLAY:-}" ] && command -v Xvfb > /dev/null; then
  RUN=(bash "$ROOT/tests/support/with-own-display.sh" "$(command -v Xvfb)" 640x480x24)
fi
echo "load: $(uptime)"
mapfile -t PROGRAMS < <(find "$BUILD" -maxdepth 2 -type f -executable \( -name '*_benchmark' -o -name '*_bench' \) | sort)
for program in "${PROGRAMS[@]}"; do
  name="$(basename "$program")"
  echo "running $name"
  (cd "$BUILD" && "${RUN[@]}" "$program" --benchmark_format=json --benchmark_out="$OUT/$name.json" \
     --benchmark_out_format=json "$@" > "$OUT/$name.log" 2>&1) || echo "  $name failed: see $OUT/$name.log"
done

python3 - "$GOALS" "$OUT" <<'PY'
import glob, json, os, sys
goals = {}
with open(sys.argv[1]) as f:
    for line in f:
        if line.startswith('#') or not line.strip():
            continue
        name, goal, unit = line.rstrip('\n').split('\t')[:3]
        goals[name] = (float(goal), unit)
scale = {'ns': 1e-3, 'us': 1.0, 'ms': 1e3, 's': 1e6}
rows = []
for path in sorted(glob.glob(os.path.join(sys.argv[2], '*.json'))):
    try:
        data = json.load(open(path))
    except ValueError:
        continue
    for b in data.get('benchmarks', []):
        if b.get('run_type') == 'aggregate' and b.get('aggregate_name') != 'mean':
            continue
        name = b.get('run_name', b['name'])
        if 'error_message' in b:
            rows.append((name, None, None, None, 'skipped: ' + b['error_message']))
            continue
        us = b['real_time'] * scale[b.get('time_unit', 'ns')]
        # A manual time is the one frame that counts; the iteration's CPU time is not.
        cpu = None if name.endswith('/manual_time') else b['cpu_time'] * scale[b.get('time_unit', 'ns')]
        key = name if name in goals else name.split('/')[0]
        goal = goals.get(key)
        if goal is None:
            rows.append((name, us, cpu, None, ''))
            continue
        value = us / scale[goal[1]]
        rows.append((name, value, None if cpu is None else cpu / scale[goal[1]], goal,
                     'ok' if value <= goal[0] else 'MISSED'))
def figure(value, unit):
    return '%12s' % '-' if value is None else '%9.1f %2s' % (value, unit)
print('%-40s %12s %12s %12s  %s' % ('benchmark', 'figure', 'cpu', 'goal', ''))
for name, value, cpu, goal, verdict in rows:
    if value is None:
        print('%-40s %12s %12s %12s  %s' % (name, '-', '-', '-', verdict))
    elif goal is None:
        print('%-40s %s %s %12s' % (name, figure(value, 'us'), figure(cpu, 'us'), '-'))
    else:
        u = goal[1]
        print('%-40s %s %s %s  %s' % (name, figure(value, u), figure(cpu, u), figure(goal[0], u), verdict))
print('figure: real time per iteration; for /manual_time, the CPU time of the one frame measured')
PY
