#!/usr/bin/env bash
# Installs what is missing, builds the simulator and starts it.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
bash "$ROOT/scripts/install-deps.sh"

BUILD="$ROOT/build/release"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFS_BUILD_TESTS=OFF -DFS_BUILD_BENCHMARKS=OFF
cmake --build "$BUILD" --parallel

SIM="$BUILD/simulator/simulator"
# The simulator keeps its storage volumes (internal/, external/) in its working directory.
mkdir -p "$ROOT/run"
cd "$ROOT/run"
exec "$SIM" "$@"
