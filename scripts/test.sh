#!/usr/bin/env bash
# Installs what is missing, replays the kept fuzz inputs and fuzzes every reader
# briefly, then builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
bash "$ROOT/scripts/install-deps.sh"

bash "$ROOT/scripts/fuzz.sh" 15

BUILD="$ROOT/build/test"
JOBS="$(nproc)"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFS_SANITIZE=ON
cmake --build "$BUILD" --parallel "$JOBS"

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$BUILD"
ctest --output-on-failure --parallel "$JOBS" --timeout 600
