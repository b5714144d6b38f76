#!/usr/bin/env bash
# The display script (with-own-display.sh), every wait bounded by the clock:
# - run twice at once with the same display numbers, the first of them locked by a program that
#   runs no server there (as the window test locks the display it names but does not run): each
#   run gets a display of its own, neither the locked one, and its server holds that display's
#   lock; the locked number stays locked by its owner;
# - a server that fails for another reason than a taken number (an invalid screen): the search
#   ends at the first number, saying that the server failed, with its log; a number whose
#   socket a server without a lock holds is passed over as taken;
# - a caller that ignores or blocks SIGUSR1: the command runs on a display that accepts
#   clients, its server holding the lock;
# - options given for the server (OWN_DISPLAY_OPTIONS) are on its command;
# - a command that kills its server with SIGKILL and locks its number for another live
#   process: after the run the lock still names that process.
# Usage: OwnDisplayTest.sh <Xvfb>
#   (inside: OwnDisplayTest.sh --hold <file> <file to wait for> | --ready <file>
#    | --relock <process id> <file>)
set -u
HERE="$(cd "$(dirname "$0")" && pwd)"
. "$HERE/display-lock.sh"

# Whether the X server $2 holds the lock of the display $1.
holds_lock() {
  local owner=""
  read -r owner 2> /dev/null < "/tmp/.X$1-lock"
  [ "$owner" = "$2" ]
}

# Waits until the command holds, at most $1 seconds by the clock; status 1 when it did not.
within() {
  local until=$((EPOCHSECONDS + $1))
  shift
  until "$@"; do
    [ "$EPOCHSECONDS" -lt "$until" ] || return 1
    sleep 0.1
  done
}

# Whether the process $1 has ended.
gone() {
  ! kill -0 "$1" 2> /dev/null
}

# Inside a display: tells its number, and whether its server holds its lock, in the file $2,
# and keeps the display until the file $3 is there (at most 30 s).
if [ "${1:-}" = --hold ]; then
  n="${DISPLAY#:}"
  held="not locked by its server"
  holds_lock "$n" "$OWN_DISPLAY_SERVER" && held="locked by its server"
  echo "$n $held" > "$2.part"
  mv "$2.part" "$2"
  within 30 test -e "$3"
  exit 0
fi

# Inside a display: tells its number, and whether its server holds its lock and accepts a
# client's connection setup there, in the file $2.
if [ "${1:-}" = --ready ]; then
  n="${DISPLAY#:}"
  said="not locked by its server"
  holds_lock "$n" "$OWN_DISPLAY_SERVER" && said="locked by its server"
  if python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.settimeout(10)
s.connect("/tmp/.X11-unix/X" + sys.argv[1])
s.sendall(b"l\0\x0b\0\0\0\0\0\0\0\0\0")
sys.exit(0 if s.recv(1) == b"\x01" else 1)
' "$n" 2> /dev/null; then
    said="$said, accepts clients"
  else
    said="$said, refuses clients"
  fi
  echo "$n $said" > "$2"
  exit 0
fi

# Inside a display: kills its server with SIGKILL and, once it has ended, locks its number for
# the process $2 in place of the killed server's lock and socket; tells the number in the file
# $3 when it is locked so.
if [ "${1:-}" = --relock ]; then
  n="${DISPLAY#:}"
  kill -KILL "$OWN_DISPLAY_SERVER"
  within 10 gone "$OWN_DISPLAY_SERVER" || exit 1
  rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
  lock_display "$n" "$2" || exit 1
  echo "$n" > "$3"
  exit 0
fi

XVFB="$1"
WORK="$(mktemp -d)"
locked=""
live=""
relocked=""
trap 'rm -rf "$WORK"; [ -z "$locked" ] || rm -f "/tmp/.X$locked-lock"
  [ -z "$relocked" ] || ! holds_lock "$relocked" "$live" || rm -f "/tmp/.X$relocked-lock"
  [ -z "$live" ] || kill "$live"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# The numbers as the display script takes them: separated by blanks or lines.
read -r -d '' -a numbers <<< "${OWN_DISPLAYS:-$(seq 200 299)}"
for n in "${numbers[@]}"; do
  if lock_display "$n" "$$"; then
    locked="$n"
    break
  fi
done
[ -n "$locked" ] || { echo "FAIL: no display number to lock"; exit 1; }
list="$locked"
for n in "${numbers[@]}"; do
  [ "$n" = "$locked" ] || list="$list $n"
done

runs=(a b)
pids=()
displays=()
for run in "${runs[@]}"; do
  OWN_DISPLAYS="$list" bash "$HERE/with-own-display.sh" "$XVFB" 64x64x24 \
    bash "$0" --hold "$WORK/$run" "$WORK/done" > "$WORK/$run.said" 2>&1 &
  pids+=($!)
done
within 60 test -e "$WORK/a" -a -e "$WORK/b" || fail "the two runs did not both have a display within 60 s"
: > "$WORK/done"
for i in 0 1; do
  run="${runs[$i]}"
  if ! within 20 gone "${pids[$i]}"; then
    kill -KILL "${pids[$i]}"
    fail "run $run did not end in time"
  fi
  wait "${pids[$i]}"
  rc=$?
  [ "$rc" -eq 0 ] && [ ! -s "$WORK/$run.said" ] ||
    { fail "run $run ended with status $rc; it said:"; cat "$WORK/$run.said"; }
  display=""
  held="not told"
  [ ! -e "$WORK/$run" ] || read -r display held < "$WORK/$run"
  [ -n "$display" ] && [ "$display" != "$locked" ] ||
    fail "run $run had the display \"$display\" (:$locked is locked by another program)"
  [ "$held" = "locked by its server" ] || fail "run $run: the display :$display is $held"
  displays+=("$display")
done
[ "${displays[0]}" != "${displays[1]}" ] || fail "both runs had the display :${displays[0]}"
holds_lock "$locked" "$$" || fail "the lock of :$locked no longer names its owner"
rm -f "/tmp/.X$locked-lock"
locked=""

# Waits at most 60 s for the run $1 ($2 tells which) to end; its status in $rc.
ended() {
  if ! within 60 gone "$1"; then
    kill -KILL "$1"
    fail "$2: the run did not end within 60 s"
  fi
  wait "$1"
  rc=$?
}

# A server that fails at its start: the first number only, the reason and the server's log.
printf '#!/bin/sh\necho "$1" >> "%s"\nexec "%s" "$@"\n' "$WORK/starts" "$XVFB" > "$WORK/xvfb"
chmod +x "$WORK/xvfb"
OWN_DISPLAYS="${numbers[*]}" bash "$HERE/with-own-display.sh" "$WORK/xvfb" 640x480xBAD true > "$WORK/bad.said" 2>&1 &
ended $! "an invalid screen"
[ "$rc" -eq 125 ] &&
  [ "$(head -n 1 "$WORK/bad.said")" = "no virtual X server could be started: the server on :${numbers[0]} failed (status 1), its number not taken; the server's log:" ] &&
  grep -q '^Invalid screen configuration 640x480xBAD$' "$WORK/bad.said" ||
  { fail "an invalid screen: status $rc, not the server's failure (125) with its log; it said:"; head -n 5 "$WORK/bad.said"; }
[ "$(wc -l < "$WORK/starts")" -eq 1 ] || fail "an invalid screen: $(wc -l < "$WORK/starts") servers were started, not one"

# A number whose socket a server without a lock holds is passed over as taken.
for n in "${numbers[@]}"; do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
"$XVFB" ":$n" -nolock -screen 0 64x64x24 -nolisten tcp 2> /dev/null &
unlocked=$!
if within 10 test -S "/tmp/.X11-unix/X$n"; then
  OWN_DISPLAYS="$n ${numbers[*]}" bash "$HERE/with-own-display.sh" "$XVFB" 64x64x24 \
    bash "$0" --ready "$WORK/passed" > "$WORK/passed.said" 2>&1 &
  ended $! "a socket without a lock"
  had=""
  [ ! -e "$WORK/passed" ] || read -r had _ < "$WORK/passed"
  [ "$rc" -eq 0 ] && [ -n "$had" ] && [ "$had" != "$n" ] ||
    { fail "a number whose socket a server without a lock holds: status $rc, the display \"$had\"; it said:"; cat "$WORK/passed.said"; }
else
  fail "the server without a lock on :$n had no socket within 10 s"
fi
kill "$unlocked"
wait "$unlocked"

# A caller that ignores SIGUSR1 and one that blocks it, at once.
callers=(ignores blocks)
pids=()
for caller in "${callers[@]}"; do
  if [ "$caller" = ignores ]; then
    with=(bash -c 'trap "" USR1 && exec "$@"' -)
  else
    with=(python3 -c '
import os, signal, sys
signal.signal(signal.SIGPIPE, signal.SIG_DFL)
signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
signal.pthread_sigmask(signal.SIG_BLOCK, [signal.SIGUSR1])
os.execvp(sys.argv[1], sys.argv[1:])
')
  fi
  "${with[@]}" env OWN_DISPLAYS="${numbers[*]}" bash "$HERE/with-own-display.sh" "$XVFB" 64x64x24 \
    bash "$0" --ready "$WORK/$caller" > "$WORK/$caller.said" 2>&1 &
  pids+=($!)
done
for i in 0 1; do
  caller="${callers[$i]}"
  ended "${pids[$i]}" "a caller that $caller SIGUSR1"
  told="the command was not run"
  [ ! -e "$WORK/$caller" ] || told="the display is $(cut -d ' ' -f 2- "$WORK/$caller")"
  [ "$rc" -eq 0 ] && [ ! -s "$WORK/$caller.said" ] && [ "$told" = "the display is locked by its server, accepts clients" ] ||
    { fail "a caller that $caller SIGUSR1: status $rc, $told; it said:"; cat "$WORK/$caller.said"; }
done

# Options for the server: on its command, as given.
OWN_DISPLAYS="${numbers[*]}" OWN_DISPLAY_OPTIONS="-br  -dpi 50" bash "$HERE/with-own-display.sh" "$XVFB" 64x64x24 \
  bash -c 'tr "\0" " " < "/proc/$OWN_DISPLAY_SERVER/cmdline" > "$1"' - "$WORK/options" > "$WORK/options.said" 2>&1 &
ended $! "options for the server"
command=""
[ ! -e "$WORK/options" ] || command="$(cat "$WORK/options")"
[ "$rc" -eq 0 ] && [[ "$command" == *" 64x64x24 -br -dpi 50 "* ]] ||
  { fail "options for the server: status $rc, the server's command \"$command\"; it said:"; cat "$WORK/options.said"; }

# A command that kills its server and locks its number for another live process.
sleep 120 &
live=$!
OWN_DISPLAYS="${numbers[*]}" bash "$HERE/with-own-display.sh" "$XVFB" 64x64x24 \
  bash "$0" --relock "$live" "$WORK/relocked" > "$WORK/relock.said" 2>&1 &
ended $! "the command that kills its server"
[ ! -e "$WORK/relocked" ] || read -r relocked < "$WORK/relocked"
if [ "$rc" -ne 0 ] || [ -z "$relocked" ]; then
  fail "the command that kills its server and locks its number: status $rc, not locked; it said:"
  cat "$WORK/relock.said"
else
  holds_lock "$relocked" "$live" || fail "the lock of :$relocked no longer names the process the command locked it for"
fi
[ "$failed" -eq 0 ] && echo "own display: passed"
exit "$failed"
