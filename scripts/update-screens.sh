#!/usr/bin/env bash
# Rewrites the reference images of the screens (tests/screens/images) from the current code:
# builds only the screen test in the test build and runs it with FS_UPDATE_SCREENS set.
# Review the changed images before committing them (git status tests/screens/images).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${FS_SCREENS_BUILD:-$ROOT/build/test}"
JOBS="${FS_JOBS:-6}"

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  bash "$ROOT/scripts/install-deps.sh"
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFS_SANITIZE=ON
fi
cmake --build "$BUILD" --target screen_reference_tests --parallel "$JOBS"

# References of screens that are no longer drawn do not linger.
rm -f "$ROOT"/tests/screens/images/*.png
export FS_UPDATE_SCREENS=1
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
# One process per test, several at a time.
ctest --test-dir "$BUILD" -R 'ScreenReference' --parallel "$JOBS" --output-on-failure
git -C "$ROOT" status --short -- tests/screens/images | head -50
