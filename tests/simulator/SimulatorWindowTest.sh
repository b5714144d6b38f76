#!/usr/bin/env bash
# The simulator program end to end in a virtual X server (with-own-display.sh): it starts with
# its skin, takes keys (knob, FLARM alarm, F3 screenshot) and ends with status 0 when Escape is
# released or it is asked to close (also by a hang-up, SIGHUP, unless the caller ignores it),
# also when an X error comes while its window closes, and with status 2 when it cannot save
# the settings then (also when they could not be read, and when the connection is lost as the
# window closes after that); without a display, or with one named that does not answer, it
# ends with status 1 (with one that answers but refuses it, saying SDL's reason); without a
# skin beside it, it says so and runs.
# An X error of the run is reported (status 1), also one read only as the window closes. When
# the window system goes away under it (its X server killed, its connection closed by the
# server) it ends with status 1 and Xlib's report once; when another program destroys its
# window, it ends as when the window is closed and says nothing. An output whose reader has
# gone changes no status. A voice announcement starts the voice player with a broken pipe at its
# default disposition (the program catches SIGPIPE, it does not ignore it).
# Every wait is bounded by the clock: the first bound that passes (a program that shows no
# window, takes no key, writes nothing or does not end in time: a slow start, a loaded host, a
# hang, a helper whose X request is not answered) ends the program and the test with it, saying
# why; every helper runs under the same clock. No wait lasts beyond the test's own time
# (WINDOW_TEST_WITHIN, 200 s), and a wait cut by it says that the test's time ran out. The
# bounds are generous, as a loaded host needs; only a program that misbehaves on purpose (the
# test of the test) shortens those of the waits it marks as defeated (WINDOW_TEST_MARKS).
# With the display's own search (at most 30 s, and 5 s to end a server that hung) and its end
# (5 s), a run lasts at most about 240 s of the clock however loaded the host: well within the
# 300 s that ctest gives it.
# The cases come in groups, one run of this script each, so that each run ends well within its
# time also on a loaded host with slow starts:
#   nodisplay  without a display, with one named but not running or refusing the program
#   keys       keys and a screenshot; a copy without a skin
#   xerrors    X errors of the program's own requests
#   lost       the window system gone under the program, or its window destroyed
#   settings   the save at the end of the run
#   signals    output into a dead pipe, a hang-up ignored, the voice player's broken pipe
# Usage: SimulatorWindowTest.sh <group> <simulator> <sendkeys helper> <output folder>
#        <X error injector> <Xvfb> <default-signals helper> <voice stand-in>
#   (inside: SimulatorWindowTest.sh --server-killed <simulator> <sendkeys helper> <log>
#            SimulatorWindowTest.sh --bounded command...)
set -u

# How long a program may take to end once its end is decided, or to write a file; only a safety
# net against a hang.
ENDS_WITHIN=${WINDOW_TEST_ENDS_WITHIN:-60}
# How long a program may take to show its window.
WINDOW_WITHIN=${WINDOW_TEST_WINDOW_WITHIN:-30}
# How long a virtual X server of the test's own may take to start.
DISPLAY_WITHIN=${WINDOW_TEST_DISPLAY_WITHIN:-30}
# How long one run of the keys helper may take, its X requests answered.
HELPER_WITHIN=20
# A program that misbehaves on purpose marks the kinds of wait it defeats (window, end, files)
# by the files $WINDOW_TEST_MARKS.<kind>: a wait of a marked kind lasts at most MARKED_WITHIN
# seconds after it sees the mark. No other wait is shortened, so that a slow but sound start is
# never taken for the one that misbehaves.
MARKED_WITHIN=${WINDOW_TEST_MARKED_WITHIN:-5}
# The clock time (s) by which the whole test ends; inner runs keep the outer run's.
export WINDOW_TEST_END="${WINDOW_TEST_END:-$(($(date +%s) + ${WINDOW_TEST_WITHIN:-200}))}"

# Waits until the command holds, turn by turn, at most $1 seconds by the clock and never past
# the test's end; a wait of the kind $2 (window, end, files, or - for none) once marked at most
# MARKED_WITHIN seconds more. Status 1 when the command did not hold in time.
# Usage: within <seconds> <kind> command...
within() {
  local now=${EPOCHREALTIME//[!0-9]/} kind="$2" until end=$((WINDOW_TEST_END * 1000000))
  until=$((now + $1 * 1000000))
  [ "$until" -le "$end" ] || until=$end
  shift 2
  until "$@"; do
    now=${EPOCHREALTIME//[!0-9]/}
    if [ -n "${WINDOW_TEST_MARKS:-}" ] && [ -e "$WINDOW_TEST_MARKS.$kind" ] &&
      [ $((now + MARKED_WITHIN * 1000000)) -lt "$until" ]; then
      until=$((now + MARKED_WITHIN * 1000000))
    fi
    [ "$now" -lt "$until" ] || return 1
    sleep 0.1
  done
}

# Whether the process $1 has ended.
gone() {
  ! kill -0 "$1" 2> /dev/null
}

# Waits until the process $1 has ended (at most ENDS_WITHIN seconds, a wait of the kind $3, "end"
# when not given; then it is killed, with its process group when $2 is "group", and $killed is
# 1); its exit status is in $rc, 124 for a hang.
wait_ended() {
  killed=0
  if ! within "$ENDS_WITHIN" "${3:-end}" gone "$1"; then
    if [ "${2:-}" = group ]; then
      kill -KILL -- "-$1" 2> /dev/null
    else
      kill -KILL "$1" 2> /dev/null
    fi
    wait "$1"
    rc=124
    killed=1
    return
  fi
  wait "$1"
  rc=$?
}

# Runs a command in the background and waits for it as wait_ended does; its status in $rc.
bounded() {
  "$@" &
  wait_ended $!
}

# One run of the keys helper, waiting for the window a second at most: true when it ended
# otherwise than finding no window, its status in $sent (4 when it did not end in time: it is
# killed, as when an X request of its is not answered).
keys_once() {
  "$KEYS" MorlaS --wait 1 "$@" &
  local helper=$!
  if ! within "$HELPER_WITHIN" - gone "$helper"; then
    kill -KILL "$helper" 2> /dev/null
    wait "$helper"
    sent=4
    return 0
  fi
  wait "$helper"
  sent=$?
  [ "$sent" -ne 3 ]
}

# Sends keys to the program's window once it is shown (no key: only waits for it), a run of the
# keys helper after the other until the window has come or WINDOW_WITHIN has passed. Status 0
# when sent, 3 when no window came in time, 4 when a run of the helper did not end in time, 2
# without a display.
# Usage: send_keys [key or option of the sendkeys helper...]
send_keys() {
  sent=3
  within "$WINDOW_WITHIN" window keys_once "$@"
  return "$sent"
}

# Inside a display of its own: a command run bounded; the status is the command's, 124 for a
# hang.
if [ "${1:-}" = "--bounded" ]; then
  shift
  bounded "$@"
  exit "$rc"
fi

# Inside a display of its own: the program runs until its X server is killed; the status is
# the program's, 3 when it showed no window.
if [ "${1:-}" = "--server-killed" ]; then
  KEYS="$3"
  "$2" > "$4" 2>&1 &
  pid=$!
  if ! send_keys; then
    kill -KILL "$pid"
    wait "$pid"
    exit 3
  fi
  # The lock and socket the killed server leaves are removed by with-own-display.sh.
  kill -KILL "$OWN_DISPLAY_SERVER"
  wait_ended "$pid"
  exit "$rc"
fi

GROUP="$1"
SIM="$2"
KEYS="$3"
OUT="$4"
INJECT="$5"
XVFB="$6"
DEFAULT_SIGNALS="$7"
VOICE="$8"
SELF="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
pid=""
SUPPORT="$(cd "$(dirname "$0")/../support" && pwd)"
OWN_DISPLAY="$SUPPORT/with-own-display.sh"
. "$SUPPORT/display-lock.sh"
WORK="$(mktemp -d)"
dead=""
trap 'rm -rf "$WORK"; [ -z "$dead" ] || rm -f "/tmp/.X$dead-lock"' EXIT
mkdir -p "$OUT"
cd "$WORK"
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# Ends the test. The screenshot is kept for looking at only when something failed.
finish() {
  if [ "$failed" -ne 0 ] && [ -s screenshots/img_0001.png ]; then
    cp screenshots/img_0001.png "$OUT/alarm.png"
  fi
  [ "$failed" -eq 0 ] && echo "simulator window: passed"
  exit "$failed"
}

# The program running in the background ($pid) showed no window or took no key in time: it is
# ended, and the test with it, with the reason $1 and the program's output (the file $2),
# rather than running the next cases into the same wait.
# Usage: give_up <reason> [log]
give_up() {
  fail "$1"
  kill -KILL "$pid" 2> /dev/null
  wait "$pid" 2> /dev/null
  [ ! -f "${2:-}" ] || cat "$2"
  finish
}

# Gives up once the test's time has run out: no wait starts after it.
in_time() {
  [ "$EPOCHSECONDS" -lt "$WINDOW_TEST_END" ] || give_up "the test's time ran out"
}

# Gives up on a wait that was not met in time, with the reason $1 and the log $2; when the
# test's end is what cut the wait, it says so.
# Usage: late <reason> [log]
late() {
  [ "$EPOCHSECONDS" -lt "$WINDOW_TEST_END" ] || give_up "the test's time ran out (the wait cut short: $1)" "${2:-}"
  give_up "$1" "${2:-}"
}

# Sends keys to the program's window once it is shown (no key: only waits for it); gives up
# with the reason $1 when the window does not come in time or the keys cannot be sent.
# Usage: keys <reason> <log> [key or option of the sendkeys helper...]
keys() {
  local reason="$1" log="$2"
  shift 2
  in_time
  send_keys "$@"
  case $? in
    0) ;;
    4) late "$reason: the keys helper did not end in time" "$log" ;;
    *) late "$reason" "$log" ;;
  esac
}

# Waits for the program ($1, normally $pid) to end, as wait_ended does; gives up with the reason
# "$2: the program did not end in time" and the log $3 when it does not. Its status in $rc.
# Usage: ended <process id> <what> [log]
ended() {
  in_time
  wait_ended "$1"
  [ "$rc" -ne 124 ] || late "$2: the program did not end in time" "${3:-}"
}

# Waits until a file the program writes is there (a command holds), at most $1 seconds; gives up
# with the reason $2 and the log $3 when it is not in time.
# Usage: poll <seconds> <reason> <log> command...
poll() {
  local seconds="$1" reason="$2" log="$3"
  in_time
  shift 3
  within "$seconds" files "$@" || late "$reason" "$log"
}

# Runs a command that brings up a display of its own (its server and all it runs there) in a
# process group of its own, its output into the file $2 ("-": the test's), bounded as a start
# of the server, a window, a helper and two ends; the group is ended with it when it does not
# end in time, and the test with it. Without a server, the test ends saying so. Its status in
# $rc.
# Usage: own_display <what> <output or -> command...
own_display() {
  local what="$1" out="$2"
  shift 2
  in_time
  set -m
  if [ "$out" = - ]; then
    OWN_DISPLAY_WITHIN="$DISPLAY_WITHIN" "$@" &
  else
    OWN_DISPLAY_WITHIN="$DISPLAY_WITHIN" "$@" > "$out" 2>&1 &
  fi
  local run=$!
  set +m
  local ENDS_WITHIN=$((DISPLAY_WITHIN + WINDOW_WITHIN + HELPER_WITHIN + 2 * ENDS_WITHIN))
  wait_ended "$run" group -
  [ "$killed" -eq 0 ] || late "$what: the display or the program did not end in time" "$out"
  [ "$rc" -ne 125 ] || give_up "$what: no virtual X server could be started" "$out"
}

# No display: the window system cannot start. The program says so in its own words alone and
# leaves the working folder as it found it.
# Usage: no_display <what> <display or "-" for none>
no_display() {
  local what="$1" display=(-u DISPLAY)
  in_time
  [ "$2" = "-" ] || display=(DISPLAY="$2")
  (cd nodisplay && bounded env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "${display[@]}" "$SIM" > ../nodisplay.log 2>&1
    exit "$rc")
  local rc=$?
  [ "$rc" -ne 124 ] || late "$what the program did not end in time" nodisplay.log
  [ "$rc" -eq 1 ] || fail "$what the exit status is $rc, not 1"
  [ "$(cat nodisplay.log)" = "SDL_Init failed: no display to show the window on" ] ||
    { fail "$what the program says more or other than its own line:"; cat nodisplay.log; }
  [ -z "$(ls -A nodisplay)" ] || fail "$what the program created: $(ls -A nodisplay)"
}
# Starts the program in the background as a terminal starts it (a hang-up and a broken pipe at
# their default dispositions, whatever the caller of the test ignores), its id in $pid, its
# output into the file $1 or, for $1 "dead-pipe", into a pipe whose reader has gone (the shell
# holds it open until the program has opened it). With a mode $2, an X request of the
# program's own fails at a chosen moment (the injector preloaded; the sanitizer runtime then is
# not the first library, which it is told to accept).
# Usage: start <log or dead-pipe> [injector mode]
start() {
  local inject=()
  [ -z "${2:-}" ] ||
    inject=(LD_PRELOAD="$INJECT" XERROR_INJECT="$2" ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0")
  if [ "$1" = dead-pipe ]; then
    rm -f pipe
    mkfifo pipe
    exec 7<> pipe
    "$DEFAULT_SIGNALS" env "${inject[@]}" "$SIM" > pipe 2>&1 7<&- &
    pid=$!
    exec 7<&-
  else
    "$DEFAULT_SIGNALS" env "${inject[@]}" "$SIM" > "$1" 2>&1 &
    pid=$!
  fi
}
# Usage: injected <mode> <log>; starts the program in the background, its id in $pid.
injected() {
  start "$2" "$1"
}
# No foreign report of a crash or of a sanitizer in the log $1.
no_crash() {
  ! grep -q -E "Segmentation|AddressSanitizer|runtime error|Aborted" "$1"
}

# The window system goes away under the running program: it ends with status 1, Xlib's report
# of the lost connection once, and no crash.
# Usage: connection_lost <what> <log>
connection_lost() {
  [ "$rc" -eq 1 ] || { fail "$1: the exit status is $rc, not 1"; cat "$2"; }
  [ "$(grep -c -E '^XIO: |^X connection to .* broken' "$2")" -eq 1 ] ||
    { fail "$1: not one report of the lost connection:"; cat "$2"; }
  no_crash "$2" || { fail "$1: the program crashed:"; cat "$2"; }
}

# Another program destroys the window: the program ends as when it is closed, with status 0,
# and says nothing. Also when it learns of it only from the errors of its requests about the
# window (its DestroyNotify hidden from it); the driver's test holds the DestroyNotify alone.
# Usage: destroyed <what> <log>; the program runs in the background, its id in $pid.
destroyed() {
  keys "$1: no window to destroy" "$2" --destroy
  ended "$pid" "$1" "$2"
  [ "$rc" -eq 0 ] || { fail "$1: the exit status is $rc, not 0"; cat "$2"; }
  [ ! -s "$2" ] || { fail "$1: the program says something:"; cat "$2"; }
}

# The end of the run saves the settings: a settings file taken away while the program runs is
# written again then. The program keeps its files alone while it runs without keys.
# Usage: fresh_start <what> <log or dead-pipe> [injector mode]; starts the program on storage
# of its own making, its id in $pid, and returns once the start has written the settings (the
# glider list comes last); gives up when it does not in time.
fresh_start() {
  rm -rf internal external
  start "$2" "${3:-}"
  poll "$ENDS_WITHIN" "$1: the start wrote no settings" "$2" test -e internal/GLIDERS/glider.lis
}


# Takes the system settings away for a folder while the program runs: its save at the end fails.
fail_the_save() {
  rm internal/SYSTEM/system.set
  mkdir internal/SYSTEM/system.set
}

# Without a display, with one named but not running, without one for the x11 driver, and
# with one that refuses it.
group_nodisplay() {
  mkdir nodisplay
  no_display "without a display" -
  # A display named where no X server runs: the first number from 55 up (or of OWN_DISPLAYS)
  # without a socket or lock, locked by the test (with its own process id, as a server does) so
  # that no server starts there meanwhile, and set free again after.
  for n in ${OWN_DISPLAYS:-$(seq 55 199)}; do
    if lock_display "$n" "$$"; then
      dead="$n"
      break
    fi
  done
  [ -n "$dead" ] || give_up "no free display number to name"
  no_display "with the display :$dead named but not running" ":$dead"
  rm -f "/tmp/.X$dead-lock"
  dead=""
  # A display driver that cannot start ends it with 1 as well.
  in_time
  (cd nodisplay && bounded env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$SIM" > /dev/null 2>&1
    exit "$rc")
  rc=$?
  [ "$rc" -ne 124 ] || late "without an X display for the x11 driver the program did not end in time"
  [ "$rc" -eq 1 ] || fail "without an X display for the x11 driver the exit status is $rc, not 1"
  [ -z "$(ls -A nodisplay)" ] || fail "without an X display the program created: $(ls -A nodisplay)"

  # A display that answers but refuses the program (it holds no cookie of the server's): SDL's
  # reason, not that there is no display; status 1 and nothing created.
  { printf '\001\000\000\001x\000\0010\000\022MIT-MAGIC-COOKIE-1\000\020'; head -c 16 /dev/urandom; } > cookies
  printf '#!/bin/sh\nexec "%s" "$@" -auth "%s"\n' "$XVFB" "$WORK/cookies" > refusing-server
  chmod +x refusing-server
  cd nodisplay
  own_display "with a display that refuses it" ../refused.log \
    bash "$OWN_DISPLAY" "$WORK/refusing-server" 640x480x24 \
    bash "$SELF" --bounded env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER XAUTHORITY=/dev/null "$SIM"
  cd ..
  [ "$rc" -ne 124 ] || late "with a display that refuses it the program did not end in time" refused.log
  [ "$rc" -eq 1 ] || fail "with a display that refuses it the exit status is $rc, not 1"
  tail -n 1 refused.log | grep -q -E '^SDL_Init failed: ' && ! grep -q "no display to show" refused.log ||
    { fail "with a display that refuses it the program does not say SDL's reason:"; cat refused.log; }
  [ -z "$(ls -A nodisplay)" ] || fail "with a display that refuses it the program created: $(ls -A nodisplay)"
}

# Keys, a screenshot and a close request; a copy without a skin.
group_keys() {
  # Keys: one knob step, the FLARM alarm, a screenshot, then Escape.
  "$SIM" > run1.log 2>&1 &
  pid=$!
  keys "no window to send keys to" run1.log s 1
  sleep 1
  keys "the screenshot key could not be sent" run1.log F3
  poll "$ENDS_WITHIN" "no F3 screenshot" run1.log test -s screenshots/img_0001.png
  keys "Escape could not be sent" run1.log Escape
  ended "$pid" "after Escape" run1.log
  [ "$rc" -eq 0 ] || { fail "after Escape the exit status is $rc, not 0"; cat run1.log; }
  grep -q "Unable to load skin" run1.log && fail "the skin beside the program was not loaded"

  # No skin beside a copy of the program; a close request ends it with 0.
  cp "$SIM" "$WORK/simcopy"
  "$WORK/simcopy" > run2.log 2>&1 &
  pid=$!
  keys "the copy without a skin opened no window" run2.log
  kill -TERM "$pid"
  ended "$pid" "after a close request" run2.log
  [ "$rc" -eq 0 ] || { fail "after a close request the exit status is $rc, not 0"; cat run2.log; }
  grep -q "Unable to load skin image from $WORK/l.dat" run2.log || fail "no message about the missing skin"
}

# X errors of the program's own requests.
group_xerrors() {
  # While the window closes, an event sent to it after it was destroyed fails (BadWindow): Escape
  # still ends the program with 0, and the error is at most one line of its own.
  injected teardown run3.log
  keys "no window to send keys to (error while closing)" run3.log s Escape
  ended "$pid" "with an X error while the window closes" run3.log
  [ "$rc" -eq 0 ] || { fail "with an X error while the window closes the exit status is $rc, not 0"; cat run3.log; }
  no_crash run3.log || { fail "with an X error while the window closes the program crashed:"; cat run3.log; }
  own='^X error while closing the window \(ignored\): BadWindow.*, request 25$'
  [ "$(wc -l < run3.log)" -le 1 ] && { [ ! -s run3.log ] || grep -q -E "$own" run3.log; } ||
    { fail "with an X error while the window closes the program says more or other than one line of its own:"; cat run3.log; }

  # An X error while the program runs is not hidden: Xlib's report and status 1, and no crash
  # from closing the window inside the error's exit.
  injected run run4.log
  ended "$pid" "with an X error while running" run4.log
  [ "$rc" -eq 1 ] || { fail "with an X error while running the exit status is $rc, not 1"; cat run4.log; }
  grep -q "X Error of failed request" run4.log || { fail "the X error while running was not reported:"; cat run4.log; }
  no_crash run4.log || { fail "with an X error while running the program crashed:"; cat run4.log; }

  # An error of the last request before the window closes, read only as it closes, is still one
  # of the run: it is not hidden.
  injected last run8.log
  keys "no window to send keys to (error of the last request)" run8.log s Escape
  ended "$pid" "with an X error of the last request" run8.log
  [ "$rc" -eq 1 ] || { fail "with an X error of the last request the exit status is $rc, not 1"; cat run8.log; }
  grep -q "X Error of failed request" run8.log || { fail "the X error of the last request was not reported:"; cat run8.log; }
  no_crash run8.log || { fail "with an X error of the last request the program crashed:"; cat run8.log; }
}

# The window system gone under the program, or its window destroyed.
group_lost() {
  # Its X server killed.
  own_display "with its X server killed" - \
    bash "$OWN_DISPLAY" "$XVFB" 640x640x24 bash "$SELF" --server-killed "$SIM" "$KEYS" "$WORK/run5.log"
  [ "$rc" -ne 3 ] || late "no window before its X server was killed" run5.log
  [ "$rc" -ne 124 ] || late "with its X server killed: the program did not end in time" run5.log
  connection_lost "with its X server killed" run5.log

  # The server closes the program's connection (as a window manager's kill does).
  "$SIM" > run6.log 2>&1 &
  pid=$!
  keys "no window to close the connection of" run6.log --kill-client
  ended "$pid" "with its connection closed by the server" run6.log
  connection_lost "with its connection closed by the server" run6.log

  "$SIM" > run7.log 2>&1 &
  pid=$!
  destroyed "with the window destroyed" run7.log
  injected hidden-destroy run9.log
  destroyed "with the window destroyed and its DestroyNotify hidden" run9.log
}

# The save at the end of the run.
group_settings() {
  # A hang-up (the terminal that started the program closed) ends it as a close request does:
  # the settings saved, status 0, nothing said.
  fresh_start "before a hang-up" run10.log
  rm internal/SYSTEM/system.set
  kill -HUP "$pid"
  ended "$pid" "after a hang-up" run10.log
  [ "$rc" -eq 0 ] || { fail "after a hang-up the exit status is $rc, not 0"; cat run10.log; }
  [ ! -s run10.log ] || { fail "after a hang-up the program says something:"; cat run10.log; }
  cmp -s internal/SYSTEM/system.set internal/SYSTEM/system.setb || fail "after a hang-up the settings were not saved"

  # The settings cannot be saved at the end (a folder stands at the name of the system settings):
  # the program says so and ends with status 2, not as a success.
  fresh_start "before a failing save" run11.log
  rm internal/SYSTEM/system.set
  mkdir internal/SYSTEM/system.set
  kill -TERM "$pid"
  ended "$pid" "with the save at the end failing" run11.log
  [ "$rc" -eq 2 ] || { fail "with the save at the end failing the exit status is $rc, not 2"; cat run11.log; }
  [ "$(cat run11.log)" = "The settings could not be saved" ] ||
    { fail "with the save at the end failing the program does not say so alone:"; cat run11.log; }

  # Settings that cannot be read (a FIFO, which the store refuses, at the system settings and at
  # their backup): they cannot be saved either, which the end of the run says as for a failed
  # save, with status 2. The end waits until the start has tried to read them (the read makes
  # the folder APT first); an end before that saves nothing and says nothing (front-end test).
  rm -rf internal external
  mkdir -p internal/SYSTEM
  mkfifo internal/SYSTEM/system.set internal/SYSTEM/system.setb
  start run12.log
  poll "$ENDS_WITHIN" "with unreadable settings the start tried no read" run12.log test -d internal/APT
  kill -TERM "$pid"
  ended "$pid" "with unreadable settings" run12.log
  [ "$rc" -eq 2 ] || { fail "with unreadable settings the exit status is $rc, not 2"; cat run12.log; }
  [ "$(cat run12.log)" = "The settings could not be saved" ] ||
    { fail "with unreadable settings the program does not say that they could not be saved alone:"; cat run12.log; }
  [ -p internal/SYSTEM/system.set ] && [ -p internal/SYSTEM/system.setb ] ||
    fail "with unreadable settings the program replaced them"

  # The save at the end fails, then the connection is lost as the window closes: the status is
  # still the run's, 2, and the loss is one line of its own after the failure.
  fresh_start "before a failing save and a lost connection" run13.log cut-at-close
  fail_the_save
  kill -TERM "$pid"
  ended "$pid" "with a lost connection after a failing save" run13.log
  [ "$rc" -eq 2 ] || { fail "with a lost connection after a failing save the exit status is $rc, not 2"; cat run13.log; }
  [ "$(cat run13.log)" = "The settings could not be saved
X connection lost while closing the window (ignored)" ] ||
    { fail "with a lost connection after a failing save the program does not say the two alone:"; cat run13.log; }
}

# Output into a dead pipe, a hang-up ignored, and the voice player's broken pipe.
group_signals() {
  # Its output goes into a pipe whose reader has gone (a log viewer quit): what it cannot say
  # changes no status. A failing save ends it with 2, a lost display with 1.
  fresh_start "before a failing save into a dead pipe" dead-pipe
  fail_the_save
  kill -TERM "$pid"
  ended "$pid" "with a failing save told into a dead pipe"
  [ "$rc" -eq 2 ] || fail "with a failing save told into a dead pipe the exit status is $rc, not 2"
  start dead-pipe
  keys "no window to close the connection of (dead pipe)" - --kill-client
  ended "$pid" "with a lost display told into a dead pipe"
  [ "$rc" -eq 1 ] || fail "with a lost display told into a dead pipe the exit status is $rc, not 1"

  # A hang-up the caller chose to ignore (nohup) stays ignored: after one the program still
  # takes keys (two screenshots, the second asked for once the first is there) and ends as
  # usual.
  mkdir hangup
  (cd hangup && trap '' HUP && exec "$SIM" > ../run14.log 2>&1) &
  pid=$!
  keys "no window to send keys to (hang-up ignored)" run14.log
  kill -HUP "$pid"
  for n in 1 2; do
    keys "with a hang-up ignored the program took no key after it" run14.log F3
    poll "$ENDS_WITHIN" "with a hang-up ignored the program made no screenshot after it" run14.log \
      test -s "hangup/screenshots/img_000$n.png"
  done
  keys "with a hang-up ignored Escape could not be sent" run14.log Escape
  ended "$pid" "with a hang-up ignored" run14.log
  [ "$rc" -eq 0 ] || { fail "with a hang-up ignored the exit status is $rc, not 0"; cat run14.log; }
  [ ! -s run14.log ] || { fail "with a hang-up ignored the program says something:"; cat run14.log; }

  # A voice announcement (the FLARM alarm) starts the voice player with a broken pipe at its
  # default disposition: the program catches SIGPIPE, so the player gets the default. The
  # stand-in player tells what it got.
  mkdir -p voice/internal/AUDIO
  cp "$VOICE" voice/internal/AUDIO/voice
  (cd voice && exec "$DEFAULT_SIGNALS" "$SIM" > ../run15.log 2>&1) &
  pid=$!
  keys "no window to send keys to (voice)" run15.log 1
  poll "$ENDS_WITHIN" "the FLARM alarm started no voice player" run15.log test -e voice/voice-signals.txt
  keys "Escape could not be sent (voice)" run15.log Escape
  ended "$pid" "after a voice announcement" run15.log
  [ "$rc" -eq 0 ] || { fail "after a voice announcement the exit status is $rc, not 0"; cat run15.log; }
  [ "$(cat voice/voice-signals.txt)" = "SIGPIPE default" ] ||
    fail "the voice player was started with $(cat voice/voice-signals.txt), not SIGPIPE default"
}

case "$GROUP" in
  nodisplay | keys | xerrors | lost | settings | signals) "group_$GROUP" ;;
  *) fail "no group $GROUP" ;;
esac
finish
