#!/usr/bin/env bash
# Starts tools/run on a build's programs with a window on SDL's dummy video driver, so that the client would run until
# its window closed, then sends the script a TERM, and after a second start an INT: each time the script ends with
# the signal's status, and the client and the back end end with it.
set -euo pipefail
run=$1
build=$2
# With job control the script starts in a process group of its own and does not ignore INT, as from a terminal.
set -m
home=$(mktemp -d)
run_pid=""
children=()
cleanup() {
  # Only what this test started, by its id.
  for pid in "$run_pid" "${children[@]}"; do
    [[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null || true
  done
  rm -rf "$home"
}
trap cleanup EXIT

# The time allowed stretches on a slow machine (BH_TIME_SCALE, as for the window tests).
seconds() { awk -v s="$1" -v k="${BH_TIME_SCALE:-1}" 'BEGIN { t = s * k; print (t > s ? int(t + 0.999) : s) }'; }
deadline() { echo $((SECONDS + $(seconds "$1"))); }
alive() {
  local state=""
  kill -0 "$1" 2>/dev/null || return 1
  read -r _ _ state _ <"/proc/$1/stat" 2>/dev/null || return 1
  [[ "$state" != Z ]]
}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for signal in TERM INT; do
  case $signal in
    TERM) expected=143 ;;
    INT) expected=130 ;;
  esac
  rm -rf "$home/$signal"
  mkdir -p "$home/$signal"/{data,cache,config}
  env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS HOME="$home/$signal" \
    XDG_DATA_HOME="$home/$signal/data" XDG_CACHE_HOME="$home/$signal/cache" XDG_CONFIG_HOME="$home/$signal/config" \
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BH_RUN_BUILD="$build" "$run" >"$home/$signal/output" 2>&1 &
  run_pid=$!

  # The back end and then the client, both children of the script.
  client="" backend=""
  until_time=$(deadline 120)
  while [[ -z "$client" || -z "$backend" ]]; do
    alive "$run_pid" || fail "tools/run ended before the client started: $(cat "$home/$signal/output")"
    ((SECONDS < until_time)) || fail "the client did not start within $(seconds 120) s"
    for pid in $(pgrep -P "$run_pid" || true); do
      case $(cat "/proc/$pid/comm" 2>/dev/null) in
        brimholt) client=$pid ;;
        brimholt-backen*) backend=$pid ;;
      esac
    done
    sleep 0.2
  done
  children=("$client" "$backend")
  # The window stays open: the client runs on until it is told to end.
  sleep 3
  alive "$client" || fail "the client ended by itself: $(cat "$home/$signal/output")"

  kill -"$signal" "$run_pid"
  until_time=$(deadline 60)
  while alive "$run_pid"; do
    ((SECONDS < until_time)) || fail "tools/run still runs $(seconds 60) s after a $signal"
    sleep 0.2
  done
  status=0
  wait "$run_pid" || status=$?
  run_pid=""
  [[ $status -eq $expected ]] || fail "tools/run ended with $status after a $signal, not $expected"
  for pid in "$client" "$backend"; do
    if alive "$pid"; then
      fail "$(cat "/proc/$pid/comm") still runs after tools/run ended on a $signal"
    fi
  done
  children=()
  echo "$signal: tools/run, the client and the back end ended"
done
