#!/usr/bin/env bash
# The window test (SimulatorWindowTest.sh) with a stand-in program (support/stand-in.sh) that
# misbehaves at one of its starts, so that one of the test's waits is never met: at the first
# wait for a program to end, to show its window, to make a screenshot, to write its settings, to
# start the voice player, within a display of the test's own and after its server is killed.
# Each time the test ends by itself at that wait, with status 1 and its reason as its last
# failure, well within its bounds, and starts the program no more. With its time run out, it
# ends at its first wait. The bounds are shortened
# for this; all runs together end within 200 s (the window test's own end), and a guard 30 s
# later ends what still runs, well within the 300 s that ctest gives this test.
# Usage: SimulatorWindowLateStartTest.sh <cases: starts or stalls> <simulator> <sendkeys helper>
#        <output folder> <X error injector> <Xvfb> <default-signals helper> <voice stand-in>
set -u
HERE="$(cd "$(dirname "$0")" && pwd)"
CASES="$1"
shift
XVFB="$5"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export WINDOW_TEST_ENDS_WITHIN=3 WINDOW_TEST_WINDOW_WITHIN=5
export WINDOW_TEST_END=$(($(date +%s) + 200))
GUARD_END=$((WINDOW_TEST_END + 30))

# The cases: the start that misbehaves, how, the reason the test must end with, and, where
# given, the seconds left of the test's time.
starts=(
  "1|stall|FAIL: the test's time ran out|0"
  "1|stall|FAIL: without a display the program did not end in time"
  "4|stall|FAIL: with a display that refuses it the program did not end in time"
  "5|stall|FAIL: no window to send keys to"
  "5|elsewhere|FAIL: no F3 screenshot"
  "6|outlive|FAIL: after a close request: the program did not end in time"
  "10|outlive|FAIL: with its X server killed: the program did not end in time"
)
stalls=(
  "14|elsewhere|FAIL: before a hang-up: the start wrote no settings"
  "16|elsewhere|FAIL: with unreadable settings the start tried no read"
  "20|elsewhere|FAIL: with a hang-up ignored the program made no screenshot after it"
  "21|elsewhere|FAIL: the FLARM alarm started no voice player"
)
if [ "$CASES" = starts ]; then
  cases=("${starts[@]}")
else
  cases=("${stalls[@]}")
fi

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

for c in "${cases[@]}"; do
  IFS='|' read -r at mode reason left <<< "$c"
  what="start $at ($mode${left:+, ${left} s left})"
  end="$WINDOW_TEST_END"
  [ -z "$left" ] || end=$(($(date +%s) + left))
  export LATE_PROGRAM="$1" LATE_STARTS="$WORK/starts-$at-$mode" LATE_AT="$at" LATE_MODE="$mode"
  : > "$LATE_STARTS"
  # In a process group of its own, so that the guard and the end of the case can end all of it.
  set -m
  WINDOW_TEST_END="$end" bash "$HERE/../support/with-own-display.sh" "$XVFB" 640x640x24 \
    bash "$HERE/SimulatorWindowTest.sh" "$HERE/support/stand-in.sh" "$2" "$WORK/screens" "${@:4}" \
    > "$WORK/said" 2>&1 &
  run=$!
  set +m
  while [ "$(date +%s)" -lt "$GUARD_END" ] && kill -0 "$run" 2> /dev/null; do
    sleep 0.1
  done
  if kill -0 "$run" 2> /dev/null; then
    kill -KILL -- "-$run"
    wait "$run" 2> /dev/null
    fail "$what: the window test still ran after its end; it said:"
    cat "$WORK/said"
    break
  fi
  wait "$run"
  rc=$?
  last="$(tail -n 1 "$LATE_STARTS")"
  # A program the stand-in left running (its simulator) is ended with the case.
  kill -KILL -- "-$run" 2> /dev/null
  [ "$rc" -eq 1 ] || fail "$what: the window test ended with status $rc, not 1"
  [ "$(grep '^FAIL: ' "$WORK/said" | tail -n 1)" = "$reason" ] ||
    { fail "$what: the window test did not end with the reason \"$reason\"; it said:"; cat "$WORK/said"; }
  [ -n "$left" ] || [ "${last%% *}" = "$at" ] ||
    { fail "$what: the program was started after the start that misbehaves, or never got to it:"; cat "$LATE_STARTS"; }
done
[ "$failed" -eq 0 ] && echo "window test with a program that misbehaves ($CASES): passed"
exit "$failed"
