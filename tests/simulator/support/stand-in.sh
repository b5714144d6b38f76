#!/bin/sh
# Stand-in for the simulator that misbehaves at one of its starts and is the simulator at every
# other. Each start adds a line to the file LATE_STARTS: its number, its process id, and
# "started" or the way it misbehaves. The start that misbehaves marks the kinds of the window
# test's waits that it defeats (the files $WINDOW_TEST_MARKS.<kind>), and those alone.
# Environment: LATE_PROGRAM (the simulator), LATE_STARTS, LATE_AT (the number of the start that
# misbehaves, from 1), LATE_SLOW (when set, the number of a start that first sleeps LATE_SLOW_BY
# seconds: a slow but sound start; "all": every start), LATE_GRABBER (a program that grabs the X server and stalls),
# LATE_MODE, one of
#   stall     shows no window and never ends (until it is killed)
#   hang      as stall, but marks nothing: only the test's own bounds or its end end it
#   grab      grabs the X server and stalls with it (until it is killed)
#   outlive   the simulator as its child, but it ignores a close request (SIGTERM), a hang-up and
#             an interrupt, and does not end when the simulator has ended (until it is killed)
#   elsewhere the simulator in a folder of its own (LATE_STARTS with ".elsewhere"): it writes no
#             file where it is started
# A copy of the stand-in (another name than stand-in.sh) runs a copy of the simulator beside
# itself, so that it finds no skin as a copy of the simulator would not.
n=$(($(wc -l < "$LATE_STARTS") + 1))
program="$LATE_PROGRAM"
if [ "$(basename "$0")" != stand-in.sh ]; then
  program="$0.program"
  cp "$LATE_PROGRAM" "$program" || exit 127
fi
if [ "$n" = "${LATE_SLOW:-}" ] || [ "${LATE_SLOW:-}" = all ]; then
  sleep "$LATE_SLOW_BY"
fi
if [ "$n" -ne "$LATE_AT" ]; then
  echo "$n $$ started" >> "$LATE_STARTS"
  exec "$program" "$@"
fi
echo "$n $$ $LATE_MODE" >> "$LATE_STARTS"
# Marks the waits of the kinds given as defeated from now on.
mark() {
  for kind in "$@"; do
    : > "$WINDOW_TEST_MARKS.$kind"
  done
}
case "$LATE_MODE" in
  stall)
    mark window end files
    exec sleep 600
    ;;
  hang)
    exec sleep 600
    ;;
  grab)
    mark window end files
    exec "$LATE_GRABBER"
    ;;
  outlive)
    mark end
    trap '' TERM HUP INT
    "$program" "$@" &
    wait
    exec sleep 600
    ;;
  elsewhere)
    mark files
    mkdir -p "$LATE_STARTS.elsewhere"
    cd "$LATE_STARTS.elsewhere" || exit 127
    exec "$program" "$@"
    ;;
esac
exit 127
