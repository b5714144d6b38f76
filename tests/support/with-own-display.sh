#!/usr/bin/env bash
# Runs a command under a virtual X server of its own. The server takes the first free display
# number from 200 up (its lock file decides, so two runs started at the same moment get two
# displays) and tells when it accepts clients; the command's exit status is returned. The
# command finds the server's process id in OWN_DISPLAY_SERVER.
# OWN_DISPLAYS, when set, lists the display numbers to try instead.
# Usage: with-own-display.sh <Xvfb program> <screen, e.g. 640x480x24> command...
set -u
XVFB="$1"
SCREEN="$2"
shift 2
WORK="$(mktemp -d)"
server=0
cleanup() {
  if [ "$server" -ne 0 ]; then
    kill "$server" 2> /dev/null
    wait "$server" 2> /dev/null
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

# Starts the server on display $1; true once it accepts clients, false when the display is
# taken or the server does not come up within 20 s.
start() {
  : > "$WORK/ready"
  "$XVFB" ":$1" -displayfd 3 -screen 0 "$SCREEN" -nolisten tcp 3> "$WORK/ready" 2> "$WORK/xvfb.log" &
  server=$!
  for _ in $(seq 200); do
    [ -s "$WORK/ready" ] && return 0
    if ! kill -0 "$server" 2> /dev/null; then
      wait "$server" 2> /dev/null
      server=0
      return 1
    fi
    sleep 0.1
  done
  kill "$server" 2> /dev/null
  wait "$server" 2> /dev/null
  server=0
  return 1
}

display=""
for n in ${OWN_DISPLAYS:-$(seq 200 299)}; do
  if start "$n"; then
    display="$n"
    break
  fi
done
if [ -z "$display" ]; then
  echo "no virtual X server could be started" >&2
  cat "$WORK/xvfb.log" >&2
  exit 1
fi

DISPLAY=":$display" OWN_DISPLAY_SERVER="$server" "$@"
rc=$?
exit "$rc"
