#!/usr/bin/env bash
# The window test (SimulatorWindowTest.sh) with a program whose start stalls on a display for
# longer than the test waits for its window, as on a loaded host: the test ends by itself at the
# first case that waits for a window, with status 1 and that reason as all it says; the stalled
# program is ended and started no more. The wait for the test is bounded only as a guard
# against a hang, well below the test's own timeout; the guard passes nothing.
# Usage: SimulatorWindowLateStartTest.sh <simulator> <sendkeys helper> <output folder>
#        <X error injector> <Xvfb> <default-signals helper> <voice stand-in>
set -u
HERE="$(cd "$(dirname "$0")" && pwd)"
XVFB="$5"
GUARD=240
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

export LATE_PROGRAM="$1" LATE_KEYS="$2" LATE_STARTS="$WORK/starts"
: > "$LATE_STARTS"
# In a process group of its own, so that the guard can end all of it.
set -m
bash "$HERE/../support/with-own-display.sh" "$XVFB" 640x640x24 \
  bash "$HERE/SimulatorWindowTest.sh" "$HERE/support/late-start.sh" "$2" "$WORK/screens" "${@:4}" \
  > "$WORK/said" 2>&1 &
run=$!
set +m
SECONDS=0
while [ "$SECONDS" -lt "$GUARD" ] && kill -0 "$run" 2> /dev/null; do
  sleep 0.1
done
if kill -0 "$run" 2> /dev/null; then
  kill -KILL -- "-$run"
  wait "$run" 2> /dev/null
  echo "FAIL: the window test still ran after $GUARD s; it said:"
  cat "$WORK/said"
  exit 1
fi
wait "$run"
rc=$?

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
[ "$rc" -eq 1 ] || fail "the window test ended with status $rc, not 1"
[ "$(cat "$WORK/said")" = "FAIL: no window to send keys to" ] ||
  { fail "the window test did not say its reason alone:"; cat "$WORK/said"; }
last="$(tail -n 1 "$LATE_STARTS")"
[ "${last#* }" = stalled ] ||
  { fail "the program was started after the stalled start (or never stalled):"; cat "$LATE_STARTS"; }
if [ -n "$last" ] && kill -0 "${last% *}" 2> /dev/null; then
  fail "the stalled program was not ended"
  kill -KILL "${last% *}"
fi
[ "$failed" -eq 0 ] && echo "window test with a late start: passed"
exit "$failed"
