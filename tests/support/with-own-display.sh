#!/usr/bin/env bash
# Runs a command under a virtual X server of its own. The server takes the first free display
# number from 200 up: the server's own lock file (/tmp/.X<n>-lock, naming a live process)
# decides, so two runs started at the same moment, or given the same numbers, get two
# displays, and a number locked by another server or program is passed over. The next number
# is tried only when the server's log says that its number is taken; a server that fails
# otherwise (an invalid screen, say) ends the search at once. The server tells when it accepts
# clients (started with SIGUSR1 ignored, it sends one to the script). A caller may have
# ignored or blocked SIGUSR1, and bash cannot trap a signal ignored at its start: then the
# server is ready once it holds the number's lock and answers a client's connection setup
# (python3 connects). The command's exit status is returned. The command finds the server's
# process id in OWN_DISPLAY_SERVER.
# OWN_DISPLAYS, when set, lists the display numbers to try instead; OWN_DISPLAY_OPTIONS adds
# options to the server's command (separated by blanks, e.g. -br for a black root).
# The whole search is bounded by the clock (OWN_DISPLAY_WITHIN seconds, 30 by default): a server
# that is still not ready then has hung, and no further number is tried. Without a server the
# script says "no virtual X server could be started", why, and the last server's log, and ends
# with status 125. A server is asked to end, and killed after 5 s; the lock and socket of a
# killed server are removed while the lock still names it.
# Usage: with-own-display.sh <Xvfb program> <screen, e.g. 640x480x24> command...
set -u
XVFB="$1"
SCREEN="$2"
shift 2
WITHIN=${OWN_DISPLAY_WITHIN:-30}
read -r -a OPTIONS <<< "${OWN_DISPLAY_OPTIONS:-}"
WORK="$(mktemp -d)"
server=0
number=""
ready=0
ended=0
trap 'ready=1' USR1

# The clock in microseconds.
clock() {
  echo "${EPOCHREALTIME//[!0-9]/}"
}

# Whether the clock has passed the time $1 (microseconds).
past() {
  [ "${EPOCHREALTIME//[!0-9]/}" -ge "$1" ]
}

# Ends the server that was started, if any: asked first, killed when it has not ended in 5 s.
stop_server() {
  [ "$server" -ne 0 ] || return 0
  kill "$server" 2> /dev/null
  local until=$(($(clock) + 5000000))
  while kill -0 "$server" 2> /dev/null && ! past "$until"; do
    sleep 0.1
  done
  kill -KILL "$server" 2> /dev/null
  wait "$server" 2> /dev/null
  local owner=""
  read -r owner 2> /dev/null < "/tmp/.X$number-lock"
  [ "$owner" != "$server" ] || rm -f "/tmp/.X11-unix/X$number" "/tmp/.X$number-lock"
  server=0
}
trap 'stop_server; rm -rf "$WORK"' EXIT

DEADLINE=$(($(clock) + WITHIN * 1000000))

# Whether SIGUSR1 reaches this shell: neither ignored since its start nor blocked.
usr1_reaches() {
  local key mask seen=0
  while read -r key mask; do
    case $key in
      SigIgn: | SigBlk:)
        (((16#$mask >> 9) & 1)) && return 1
        seen=$((seen + 1))
        ;;
    esac
  done 2> /dev/null < "/proc/$$/status"
  [ "$seen" -eq 2 ]
}

# Whether the server holds the lock of display $number and answers a client's connection setup
# on its socket there (the socket's owner checked), waiting for its answer until the search's
# deadline.
answers() {
  local owner=""
  read -r owner 2> /dev/null < "/tmp/.X$number-lock"
  [ "$owner" = "$server" ] || return 1
  local left=$((DEADLINE - $(clock)))
  [ "$left" -gt 0 ] || return 1
  python3 -c '
import socket, struct, sys
s = socket.socket(socket.AF_UNIX)
s.settimeout(float(sys.argv[2]))
s.connect("/tmp/.X11-unix/X" + sys.argv[1])
cred = s.getsockopt(socket.SOL_SOCKET, socket.SO_PEERCRED, struct.calcsize("3i"))
if struct.unpack("3i", cred)[0] != int(sys.argv[3]):
    sys.exit(1)
s.sendall(b"l\0\x0b\0\0\0\0\0\0\0\0\0")
sys.exit(0 if s.recv(1) else 1)
' "$number" "$((left / 1000000)).$(printf '%06d' $((left % 1000000)))" "$server" 2> /dev/null
}

by_signal=1
usr1_reaches || by_signal=0
if [ "$by_signal" -eq 0 ] && ! command -v python3 > /dev/null; then
  echo "no virtual X server could be started: the caller ignores or blocks SIGUSR1, so the server" \
    "cannot tell when it is ready, and python3, to connect to it instead, was not found" >&2
  exit 125
fi

# Whether the server's log says that its display number is taken: locked by a live process,
# or its socket in use.
taken() {
  grep -q -e 'Server is already active for display' -e 'server already running' "$WORK/xvfb.log" 2> /dev/null
}

# Starts the server on display $1 and waits for it until the search's deadline. Status 0 once
# it accepts clients, 1 when it ended because the number is taken, 2 when it is still not ready
# at the deadline (it is ended then), 3 when it ended otherwise (its status in $ended).
start() {
  ready=0
  number="$1"
  (trap '' USR1 && exec "$XVFB" ":$1" -screen 0 "$SCREEN" "${OPTIONS[@]}" -nolisten tcp -noreset 2> "$WORK/xvfb.log") &
  server=$!
  until [ "$ready" -eq 1 ]; do
    if ! kill -0 "$server" 2> /dev/null; then
      wait "$server" 2> /dev/null
      ended=$?
      server=0
      taken && return 1
      return 3
    fi
    if past "$DEADLINE"; then
      stop_server
      return 2
    fi
    if [ "$by_signal" -eq 0 ] && answers; then
      return 0
    fi
    sleep 0.1
  done
}

display=""
why="no display number was free"
for n in ${OWN_DISPLAYS:-$(seq 200 299)}; do
  if past "$DEADLINE"; then
    why="no display was free within $WITHIN s"
    break
  fi
  start "$n"
  case $? in
    0)
      display="$n"
      break
      ;;
    2)
      why="the server on :$n was not ready within $WITHIN s"
      [ "$by_signal" -eq 1 ] ||
        why="$why (it never answered a connection; the caller ignores or blocks SIGUSR1)"
      break
      ;;
    3)
      why="the server on :$n failed (status $ended), its number not taken"
      break
      ;;
  esac
done
if [ -z "$display" ]; then
  echo "no virtual X server could be started: $why; the server's log:" >&2
  cat "$WORK/xvfb.log" >&2 2> /dev/null
  exit 125
fi

DISPLAY=":$display" OWN_DISPLAY_SERVER="$server" "$@"
rc=$?
exit "$rc"
