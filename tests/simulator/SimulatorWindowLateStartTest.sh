#!/usr/bin/env bash
# The window test (SimulatorWindowTest.sh) with a stand-in program (support/stand-in.sh) that
# misbehaves at one of its starts, so that one of the test's waits is never met: at the first
# wait for a program to end, to show its window, to make a screenshot, to write its settings, to
# start the voice player, within a display of the test's own and after its server is killed;
# with a program that grabs the X server and stalls, so that the keys helper gets no answer;
# with a virtual X server that never becomes ready (support/stand-in-server.sh), for the test's
# own display or for the displays it starts itself.
# Each time the test ends by itself at that wait, with status 1 and its reason as its first and
# only failure, and starts the program no more. The misbehaving start marks the waits it
# defeats, and those alone are shortened: a start before it, however slow, is waited for as in
# any run, and a group of the window test whose every start is slow passes. With its time run
# out, the test ends at its first wait or with the wait that time cut. Each case runs the group
# of the window test that holds its wait. The cases come in groups, one run of this script
# each; all runs of a group together end within 200 s (the window test's own end), and a guard
# 30 s later ends what still runs, well within the 300 s that ctest gives this test.
# Usage: SimulatorWindowLateStartTest.sh <group of cases> <simulator> <sendkeys helper>
#        <output folder> <X error injector> <Xvfb> <default-signals helper> <voice stand-in>
#        <X server grabber>
set -u
HERE="$(cd "$(dirname "$0")" && pwd)"
GROUP="$1"
shift
XVFB="$5"
export LATE_GRABBER="$8"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export WINDOW_TEST_END=$(($(date +%s) + 200))
GUARD_END=$((WINDOW_TEST_END + 30))
# The short bound of a marked wait, and how much longer a slow start takes.
export WINDOW_TEST_MARKED_WITHIN=5
export LATE_SLOW_BY=$((WINDOW_TEST_MARKED_WITHIN + 3))
NEVER_READY="$HERE/support/stand-in-server.sh"

# The cases: their group, the window test's group, the start in it that misbehaves (for
# "sound", the last start there is), how, the reason the test must end with (for a run that
# passes, "passed"), and an option: the seconds left of the test's time (left=), a slow sound
# start (slow=, "all" for every start), or a server that never becomes ready for the test's
# display (never-ready) or for those the test starts itself (never-ready-inside).
all=(
  "first|nodisplay|1|stall|FAIL: the test's time ran out|left=0"
  "first|nodisplay|1|hang|FAIL: the test's time ran out (the wait cut short: without a display the program did not end in time)|left=20"
  "first|nodisplay|1|stall|FAIL: without a display the program did not end in time"
  "first|nodisplay|4|stall|FAIL: with a display that refuses it the program did not end in time"
  "later|keys|1|stall|FAIL: no window to send keys to"
  "later|keys|1|elsewhere|FAIL: no F3 screenshot"
  "later|keys|2|outlive|FAIL: after a close request: the program did not end in time"
  "killed|lost|1|outlive|FAIL: with its X server killed: the program did not end in time"
  "settings|settings|1|elsewhere|FAIL: before a hang-up: the start wrote no settings"
  "unreadable|settings|3|elsewhere|FAIL: with unreadable settings the start tried no read"
  "hangup|signals|3|elsewhere|FAIL: with a hang-up ignored the program made no screenshot after it"
  "voice|signals|4|elsewhere|FAIL: the FLARM alarm started no voice player"
  "servers|keys|0|sound|no virtual X server could be started|never-ready"
  "servers|nodisplay|3|sound|FAIL: with a display that refuses it: no virtual X server could be started|never-ready-inside"
  "servers|keys|1|grab|FAIL: no window to send keys to: the keys helper did not end in time"
  "slow|keys|2|stall|FAIL: the copy without a skin opened no window|slow=1"
  "slow|keys|1|elsewhere|FAIL: no F3 screenshot|slow=1"
  "slow|lost|4|sound|passed|slow=all"
)
cases=()
for c in "${all[@]}"; do
  [ "${c%%|*}" != "$GROUP" ] || cases+=("${c#*|}")
done
[ "${#cases[@]}" -gt 0 ] || { echo "FAIL: no case in the group $GROUP"; exit 1; }

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

i=0
for c in "${cases[@]}"; do
  IFS='|' read -r group at mode reason option <<< "$c"
  i=$((i + 1))
  what="$group start $at ($mode${option:+, $option})"
  end="$WINDOW_TEST_END"
  [ "${option#left=}" = "$option" ] || end=$(($(date +%s) + ${option#left=}))
  # A server that never becomes ready is the start that misbehaves: its bound is short.
  outer="$XVFB"
  outer_within=30
  inner="$XVFB"
  inner_within=30
  [ "$option" != never-ready ] || { outer="$NEVER_READY"; outer_within=5; }
  [ "$option" != never-ready-inside ] || { inner="$NEVER_READY"; inner_within=5; }
  slow=""
  [ "${option#slow=}" = "$option" ] || slow="${option#slow=}"
  late_at="$at"
  [ "$mode" != sound ] || late_at=0
  export LATE_PROGRAM="$1" LATE_STARTS="$WORK/$i.starts" LATE_AT="$late_at" LATE_MODE="$mode" LATE_SLOW="$slow"
  export WINDOW_TEST_MARKS="$WORK/$i.marks" STAND_IN_SERVER_STARTS="$WORK/$i.servers"
  : > "$LATE_STARTS"
  : > "$STAND_IN_SERVER_STARTS"
  started=$(date +%s)
  # In a process group of its own, so that the guard and the end of the case can end all of it.
  set -m
  WINDOW_TEST_END="$end" OWN_DISPLAY_WITHIN="$outer_within" WINDOW_TEST_DISPLAY_WITHIN="$inner_within" \
    bash "$HERE/../support/with-own-display.sh" "$outer" 640x640x24 \
    bash "$HERE/SimulatorWindowTest.sh" "$group" "$HERE/support/stand-in.sh" "$2" "$WORK/screens" "$4" "$inner" "$6" "$7" \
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
  echo "$what: ended in $(($(date +%s) - started)) s"
  last="$(tail -n 1 "$LATE_STARTS")"
  # A program the stand-in left running (its simulator) is ended with the case.
  kill -KILL -- "-$run" 2> /dev/null
  if [ "$option" = never-ready ]; then
    # The display's server never became ready: no test, the reason and the server's log.
    [ "$rc" -eq 125 ] || fail "$what: the run ended with status $rc, not 125"
    head -n 1 "$WORK/said" | grep -q "^$reason: the server on :[0-9]* was not ready within $outer_within s" &&
      grep -q '^stand-in X server :[0-9]*: never ready$' "$WORK/said" && ! grep -q '^FAIL: ' "$WORK/said" ||
      { fail "$what: the run did not end with the reason \"$reason\" and the server's log; it said:"; cat "$WORK/said"; }
    [ ! -s "$LATE_STARTS" ] || { fail "$what: the program was started:"; cat "$LATE_STARTS"; }
  elif [ "$reason" = passed ]; then
    [ "$rc" -eq 0 ] && [ "$(tail -n 1 "$WORK/said")" = "simulator window: passed" ] && ! grep -q '^FAIL: ' "$WORK/said" ||
      { fail "$what: the window test ended with status $rc, not as passed; it said:"; cat "$WORK/said"; }
    [ "${last%% *}" = "$at" ] || { fail "$what: the program was not started $at times:"; cat "$LATE_STARTS"; }
  else
    [ "$rc" -eq 1 ] || fail "$what: the window test ended with status $rc, not 1"
    # The wait proved is the first failure and the only one.
    [ "$(grep '^FAIL: ' "$WORK/said")" = "$reason" ] ||
      { fail "$what: the window test did not end with the reason \"$reason\" alone; it said:"; cat "$WORK/said"; }
    [ "${option#left=}" != "$option" ] || [ "${last%% *}" = "$at" ] ||
      { fail "$what: the program was started after the start that misbehaves, or never got to it:"; cat "$LATE_STARTS"; }
  fi
  # A server that never becomes ready is tried once: no further display number.
  [ "$option" != never-ready ] && [ "$option" != never-ready-inside ] || [ "$(wc -l < "$STAND_IN_SERVER_STARTS")" -eq 1 ] ||
    { fail "$what: not one server start:"; cat "$STAND_IN_SERVER_STARTS"; }
done
[ "$failed" -eq 0 ] && echo "window test with a program that misbehaves ($GROUP): passed"
exit "$failed"
