# Sourced: takes an X display number as an X server does, by its lock file /tmp/.X<n>-lock
# naming a live process, so that no server starts there while that process lives.
# The lock is written whole before it takes its name (a server takes a short lock for a stale
# one and removes it). False when the number is taken: a lock or a server's socket there.
# Usage: lock_display <display number> <process id>
lock_display() {
  local lock="/tmp/.X$1-lock" part taken
  [ ! -e "/tmp/.X11-unix/X$1" ] && [ ! -e "$lock" ] || return 1
  part="$(mktemp /tmp/.own-display-lock.XXXXXX)" || return 1
  printf '%10d\n' "$2" > "$part"
  chmod 444 "$part"
  ln "$part" "$lock" 2> /dev/null
  taken=$?
  rm -f "$part"
  return "$taken"
}
