#!/usr/bin/env bash
# The simulator program under a file size limit (ulimit -f 8: 8 KiB, four times its largest
# settings file, less than half of any screenshot of its display), in a virtual X server (with-own-display.sh), started as a terminal starts it (the signal of a
# write past the limit at its default). A screenshot (F3) is refused as any screenshot the
# system refuses: the program says "Unable to write <name>: File too large" and nothing else,
# leaves no part of the file, takes keys after it, and ends with status 0 when Escape is
# released, the settings saved by the end of the run.
# Every wait is bounded by the clock: none lasts beyond the test's own time (WINDOW_TEST_WITHIN,
# 200 s), well within the 300 s that ctest gives it; a program that is not there in time is
# ended, and the test with it, saying why.
# Usage: SimulatorFileSizeLimitTest.sh <simulator> <sendkeys helper> <default-signals helper>
set -u
SIM="$1"
KEYS="$2"
DEFAULT_SIGNALS="$3"
END=$(($(date +%s) + ${WINDOW_TEST_WITHIN:-200}))
WORK="$(mktemp -d)"
pid=""
trap '[ -z "$pid" ] || kill -KILL "$pid" 2> /dev/null; rm -rf "$WORK"' EXIT
cd "$WORK"
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# Ends the test with the reason $1 and what the program said.
give_up() {
  fail "$1; the program said:"
  cat run.log
  exit 1
}

# Waits until the command holds, at most until the test's end; status 1 when it did not.
until_end() {
  until "$@"; do
    [ "$(date +%s)" -lt "$END" ] || return 1
    sleep 0.1
  done
}

# Sends keys to the program's window once it is shown; the helper is ended at the test's end.
keys() {
  local left=$((END - $(date +%s)))
  [ "$left" -gt 0 ] && timeout -s KILL "$left" "$KEYS" MorlaS --wait "$left" "$@" ||
    give_up "the keys $* could not be sent"
}

# Whether the program has said exactly the line $1.
said() {
  [ "$(cat run.log)" = "$1" ]
}

running() {
  kill -0 "$pid" 2> /dev/null
}

# Whether the program has said something or has ended.
told_or_ended() {
  [ -s run.log ] || ! running
}

(ulimit -f 8 && exec "$DEFAULT_SIGNALS" "$SIM") > run.log 2>&1 &
pid=$!
# The start has written the settings (the glider list comes last); the end must write them again.
until_end test -e internal/GLIDERS/glider.lis || give_up "the start wrote no settings in time"
rm internal/SYSTEM/system.set

refused="Unable to write screenshots/img_0001.png: File too large"
keys F3
until_end told_or_ended
running || { wait "$pid"; give_up "the screenshot ended the program with status $?"; }
[ -s run.log ] || give_up "the screenshot was not refused in time ($(ls -l screenshots))"

keys Escape
until_end eval '! running' || give_up "the program did not end in time after Escape"
wait "$pid"
rc=$?
pid=""
[ "$rc" -eq 0 ] || fail "after the refused screenshot and Escape the exit status is $rc, not 0"
[ ! -e screenshots/img_0001.png ] ||
  fail "a part of $(stat -c %s screenshots/img_0001.png) bytes of the refused screenshot is left"
said "$refused" || { fail "the program says more or other than that the screenshot was refused:"; cat run.log; }
cmp -s internal/SYSTEM/system.set internal/SYSTEM/system.setb || fail "the end of the run saved no settings"
[ "$failed" -eq 0 ] && echo "simulator under a file size limit: passed"
exit "$failed"
