#!/usr/bin/env bash
# The simulator program end to end in a virtual X server (with-own-display.sh): it starts with
# its skin, takes keys (knob, FLARM alarm, F3 screenshot) and ends with status 0 when Escape is
# released or it is asked to close, also when an X error comes while its window closes; without
# a display, or with one named that does not answer, it ends with status 1; without a skin
# beside it, it says so and runs.
# Usage: SimulatorWindowTest.sh <simulator> <sendkeys helper> <output folder> <X error injector>
set -u
SIM="$1"
KEYS="$2"
OUT="$3"
INJECT="$4"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"
cd "$WORK"
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# No display: the window system cannot start. The program says so in its own words alone and
# leaves the working folder as it found it.
# Usage: no_display <what> <display or "-" for none>
no_display() {
  local what="$1" display=(-u DISPLAY)
  [ "$2" = "-" ] || display=(DISPLAY="$2")
  (cd nodisplay && env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "${display[@]}" "$SIM" > ../nodisplay.log 2>&1)
  local rc=$?
  [ "$rc" -eq 1 ] || fail "$what the exit status is $rc, not 1"
  [ "$(cat nodisplay.log)" = "SDL_Init failed: no display to show the window on" ] ||
    { fail "$what the program says more or other than its own line:"; cat nodisplay.log; }
  [ -z "$(ls -A nodisplay)" ] || fail "$what the program created: $(ls -A nodisplay)"
}
mkdir nodisplay
no_display "without a display" -
# A display named where no X server runs (the first number from 55 up without a socket or lock).
dead=55
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done
no_display "with the display :$dead named but not running" ":$dead"
# A display driver that cannot start ends it with 1 as well.
(cd nodisplay && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$SIM" > /dev/null 2>&1)
rc=$?
[ "$rc" -eq 1 ] || fail "without an X display for the x11 driver the exit status is $rc, not 1"
[ -z "$(ls -A nodisplay)" ] || fail "without an X display the program created: $(ls -A nodisplay)"

# Keys: one knob step, the FLARM alarm, a screenshot, then Escape.
"$SIM" > run1.log 2>&1 &
pid=$!
"$KEYS" MorlaS --wait 30 s 1 || fail "no window to send keys to"
sleep 1
"$KEYS" MorlaS F3
for _ in $(seq 50); do
  [ -s screenshots/img_0001.png ] && break
  sleep 0.1
done
[ -s screenshots/img_0001.png ] || fail "no F3 screenshot"
"$KEYS" MorlaS Escape
wait "$pid"
rc=$?
[ "$rc" -eq 0 ] || { fail "after Escape the exit status is $rc, not 0"; cat run1.log; }
grep -q "Unable to load skin" run1.log && fail "the skin beside the program was not loaded"

# No skin beside a copy of the program; a close request ends it with 0.
cp "$SIM" "$WORK/simcopy"
"$WORK/simcopy" > run2.log 2>&1 &
pid=$!
"$KEYS" MorlaS --wait 30 || fail "the copy without a skin opened no window"
kill -TERM "$pid"
wait "$pid"
rc=$?
[ "$rc" -eq 0 ] || { fail "after a close request the exit status is $rc, not 0"; cat run2.log; }
grep -q "Unable to load skin image from $WORK/l.dat" run2.log || fail "no message about the missing skin"

# An X request of the program's own fails at a chosen moment (the injector preloaded; the
# sanitizer runtime then is not the first library, which it is told to accept).
# Usage: injected <mode> <log>; starts the program in the background, its id in $pid.
injected() {
  LD_PRELOAD="$INJECT" XERROR_INJECT="$1" ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" "$SIM" > "$2" 2>&1 &
  pid=$!
}
# No foreign report of a crash or of a sanitizer in the log $1.
no_crash() {
  ! grep -q -E "Segmentation|AddressSanitizer|runtime error|Aborted" "$1"
}

# While the window closes, an event sent to it after it was destroyed fails (BadWindow): Escape
# still ends the program with 0, and the error is at most one line of its own.
injected teardown run3.log
"$KEYS" MorlaS --wait 30 s Escape || fail "no window to send keys to (error while closing)"
wait "$pid"
rc=$?
[ "$rc" -eq 0 ] || { fail "with an X error while the window closes the exit status is $rc, not 0"; cat run3.log; }
no_crash run3.log || { fail "with an X error while the window closes the program crashed:"; cat run3.log; }
own='^X error while closing the window \(ignored\): BadWindow.*, request 25$'
[ "$(wc -l < run3.log)" -le 1 ] && { [ ! -s run3.log ] || grep -q -E "$own" run3.log; } ||
  { fail "with an X error while the window closes the program says more or other than one line of its own:"; cat run3.log; }

# An X error while the program runs is not hidden: Xlib's report and status 1, and no crash
# from closing the window inside the error's exit.
injected run run4.log
wait "$pid"
rc=$?
[ "$rc" -eq 1 ] || { fail "with an X error while running the exit status is $rc, not 1"; cat run4.log; }
grep -q "X Error of failed request" run4.log || { fail "the X error while running was not reported:"; cat run4.log; }
no_crash run4.log || { fail "with an X error while running the program crashed:"; cat run4.log; }

# The screenshot is kept for looking at only when something failed.
if [ "$failed" -ne 0 ] && [ -s screenshots/img_0001.png ]; then
  cp screenshots/img_0001.png "$OUT/alarm.png"
fi
[ "$failed" -eq 0 ] && echo "simulator window: passed"
exit "$failed"
