#!/bin/sh
# Stand-in for the simulator that misbehaves at one of its starts and is the simulator at every
# other. Each start adds a line to the file LATE_STARTS: its number, its process id, and
# "started" or the way it misbehaves.
# Environment: LATE_PROGRAM (the simulator), LATE_STARTS, LATE_AT (the number of the start that
# misbehaves, from 1), LATE_MODE, one of
#   stall     shows no window and never ends (until it is killed)
#   outlive   the simulator as its child, but it ignores a close request (SIGTERM), a hang-up and
#             an interrupt, and does not end when the simulator has ended (until it is killed)
#   elsewhere the simulator in a folder of its own (LATE_STARTS with ".elsewhere"): it writes no
#             file where it is started
n=$(($(wc -l < "$LATE_STARTS") + 1))
if [ "$n" -ne "$LATE_AT" ]; then
  echo "$n $$ started" >> "$LATE_STARTS"
  exec "$LATE_PROGRAM" "$@"
fi
echo "$n $$ $LATE_MODE" >> "$LATE_STARTS"
case "$LATE_MODE" in
  stall)
    exec sleep 600
    ;;
  outlive)
    trap '' TERM HUP INT
    "$LATE_PROGRAM" "$@" &
    wait
    exec sleep 600
    ;;
  elsewhere)
    mkdir -p "$LATE_STARTS.elsewhere"
    cd "$LATE_STARTS.elsewhere" || exit 127
    exec "$LATE_PROGRAM" "$@"
    ;;
esac
exit 127
