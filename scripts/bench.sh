#!/usr/bin/env bash
# Builds the Release benchmarks (tests off), runs every benchmark program the build makes and
# prints each figure (real time per iteration, and the CPU time beside it: on a busy machine
# the CPU time is the steadier one) beside its goal from bench-goals.tsv.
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
        cpu = b['cpu_time'] * scale[b.get('time_unit', 'ns')]
        key = name if name in goals else name.split('/')[0]
        goal = goals.get(key)
        if goal is None:
            rows.append((name, us, cpu, None, ''))
            continue
        value = us / scale[goal[1]]
        rows.append((name, value, cpu / scale[goal[1]], goal, 'ok' if value <= goal[0] else 'MISSED'))
print('%-40s %12s %12s %12s  %s' % ('benchmark', 'figure', 'cpu', 'goal', ''))
for name, value, cpu, goal, verdict in rows:
    if value is None:
        print('%-40s %12s %12s %12s  %s' % (name, '-', '-', '-', verdict))
    elif goal is None:
        print('%-40s %9.1f us %9.1f us %12s' % (name, value, cpu, '-'))
    else:
        u = goal[1]
        print('%-40s %9.1f %s %9.1f %s %9.1f %s  %s' % (name, value, u, cpu, u, goal[0], u, verdict))
PY
