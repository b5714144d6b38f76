#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs each of them:
#   1. replays its kept crash inputs (tests/fuzz/regressions/<harness>/) and
#      its seeds (tests/fuzz/corpus/<harness>/) once;
#   2. fuzzes for SECONDS (default 60), starting from the seeds.
# A crash, sanitizer report, leak or hang is a finding: its input is kept in
# build/fuzz/findings/<harness>/ and the script exits non-zero. Copy such an
# input into tests/fuzz/regressions/<harness>/ once the reader is mended.
#
# Usage: scripts/fuzz.sh [SECONDS] [HARNESS...]   (all harnesses by default)
# FS_FUZZ_JOBS sets how many harnesses run at once (default: the cores).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SECONDS_EACH="${1:-60}"
shift || true
if ! [[ "$SECONDS_EACH" =~ ^[0-9]+$ ]] || [ "$SECONDS_EACH" -lt 1 ]; then
  echo "usage: $0 [SECONDS] [HARNESS...]" >&2
  exit 2
fi
bash "$ROOT/scripts/install-deps.sh"

BUILD="$ROOT/build/fuzz"
JOBS="${FS_FUZZ_JOBS:-$(nproc)}"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS=-O1 -DCMAKE_CXX_FLAGS=-O1 \
  -DFS_SANITIZE=ON -DFS_FUZZ=ON -DFS_BUILD_TESTS=OFF -DFS_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD" --target fuzz_targets --parallel "$(nproc)"

if [ $# -gt 0 ]; then
  HARNESSES=("$@")
else
  HARNESSES=()
  for bin in "$BUILD"/fuzz/fuzz_*; do
    HARNESSES+=("$(basename "$bin" | sed 's/^fuzz_//')")
  done
fi

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
FINDINGS="$BUILD/findings"
LOGS="$BUILD/logs"
mkdir -p "$FINDINGS" "$LOGS"

# One harness: replay, then fuzz; the log keeps libFuzzer's report.
run_harness() {
  local name="$1"
  local bin="$BUILD/fuzz/fuzz_$name"
  local seeds="$ROOT/tests/fuzz/corpus/$name"
  local kept="$ROOT/tests/fuzz/regressions/$name"
  local work="$BUILD/corpus/$name"
  local log="$LOGS/$name.log"
  mkdir -p "$work" "$FINDINGS/$name"
  local replay=()
  for dir in "$kept" "$seeds"; do
    if [ -d "$dir" ]; then replay+=("$dir"); fi
  done
  local options=(-timeout=25 -rss_limit_mb=2048 -close_fd_mask=1 -print_final_stats=1
                 "-artifact_prefix=$FINDINGS/$name/")
  if [ ! -x "$bin" ]; then
    echo "no harness $name" >"$log"
    return 1
  fi
  if [ ${#replay[@]} -gt 0 ] && ! "$bin" "${options[@]}" -runs=0 "${replay[@]}" >"$log" 2>&1; then
    return 1
  fi
  "$bin" "${options[@]}" -max_total_time="$SECONDS_EACH" "$work" "${replay[@]}" >>"$log" 2>&1
}

failed=()
declare -A PIDS=()
for name in "${HARNESSES[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do
    wait -n || true
  done
  run_harness "$name" &
  PIDS[$name]=$!
done
for name in "${HARNESSES[@]}"; do
  if ! wait "${PIDS[$name]}"; then
    failed+=("$name")
  fi
done

# The coverage libFuzzer reached: the figures of its last status line.
printf '%-14s %8s %8s %8s %12s  %s\n' harness seconds cov ft runs result
for name in "${HARNESSES[@]}"; do
  log="$LOGS/$name.log"
  status="$(grep -E '^#[0-9]+.*cov: ' "$log" 2>/dev/null | tail -n 1 || true)"
  cov="$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$status")"
  ft="$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$status")"
  runs="$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log" 2>/dev/null | tail -n 1 || true)"
  result=ok
  if [[ " ${failed[*]:-} " == *" $name "* ]]; then
    result="FINDING (see $log and $FINDINGS/$name/)"
  fi
  printf '%-14s %8s %8s %8s %12s  %s\n' "$name" "$SECONDS_EACH" "${cov:--}" "${ft:--}" "${runs:--}" "$result"
done

if [ ${#failed[@]} -gt 0 ]; then
  for name in "${failed[@]}"; do
    echo "=== $name" >&2
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written|^==[0-9]+==' "$LOGS/$name.log" | head -n 20 >&2 || true
  done
  exit 1
fi
