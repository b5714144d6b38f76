#!/usr/bin/env bash
# with-own-display.sh run twice at once with the same display numbers, the first of them locked
# by a program that runs no server there (as the window test locks the display it names but
# does not run): each run gets a display of its own, neither the locked one, and its server
# holds that display's lock; the locked number stays locked by its owner. Every wait is
# bounded by the clock.
# Usage: OwnDisplayTest.sh <Xvfb>
#   (inside: OwnDisplayTest.sh --hold <file> <file to wait for>)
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

XVFB="$1"
WORK="$(mktemp -d)"
locked=""
trap 'rm -rf "$WORK"; [ -z "$locked" ] || rm -f "/tmp/.X$locked-lock"' EXIT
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
[ "$failed" -eq 0 ] && echo "own display: passed"
exit "$failed"
