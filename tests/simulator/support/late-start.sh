#!/bin/sh
# Stand-in for the simulator whose start stalls on a display that takes it, for longer than any
# wait of the window test (10 minutes); without such a display it is the simulator. Each start
# adds a line to the file LATE_STARTS: its process id, then "stalled" or "started".
# Environment: LATE_PROGRAM (the simulator), LATE_KEYS (the sendkeys helper, which tells
# whether the display takes a client: status 3 when no window has the title), LATE_STARTS.
"$LATE_KEYS" "no window has this title" --wait 0 2> /dev/null
if [ $? -eq 3 ]; then
  echo "$$ stalled" >> "$LATE_STARTS"
  exec sleep 600
fi
echo "$$ started" >> "$LATE_STARTS"
exec "$LATE_PROGRAM" "$@"
