#!/bin/sh
# Stand-in for a virtual X server that never becomes ready: it says so on its error output, adds
# its display to the file STAND_IN_SERVER_STARTS, never tells its parent that it is ready (no
# SIGUSR1) and ignores a request to end (only a kill ends it).
# Usage: stand-in-server.sh :<display> [Xvfb options...]
echo "$1" >> "$STAND_IN_SERVER_STARTS"
echo "stand-in X server $1: never ready" >&2
trap '' TERM HUP INT
exec sleep 600
