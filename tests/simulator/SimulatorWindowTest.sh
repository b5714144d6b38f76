#!/usr/bin/env bash
# The simulator program end to end in a virtual X server (with-own-display.sh): it starts with
# its skin, takes keys (knob, FLARM alarm, F3 screenshot) and ends with status 0 when Escape is
# released or it is asked to close; without a display it ends with status 1; without a skin
# beside it, it says so and runs.
# Usage: SimulatorWindowTest.sh <simulator> <sendkeys helper> <output folder>
set -u
SIM="$1"
KEYS="$2"
OUT="$3"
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
mkdir nodisplay
(cd nodisplay && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$SIM" > ../nodisplay.log 2>&1)
rc=$?
[ "$rc" -eq 1 ] || fail "without a display the exit status is $rc, not 1"
[ "$(cat nodisplay.log)" = "SDL_Init failed: no display to show the window on" ] ||
  { fail "without a display the program says more or other than its own line:"; cat nodisplay.log; }
[ -z "$(ls -A nodisplay)" ] || fail "without a display the program created: $(ls -A nodisplay)"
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

# The screenshot is kept for looking at only when something failed.
if [ "$failed" -ne 0 ] && [ -s screenshots/img_0001.png ]; then
  cp screenshots/img_0001.png "$OUT/alarm.png"
fi
[ "$failed" -eq 0 ] && echo "simulator window: passed"
exit "$failed"
