#!/usr/bin/env bash
# Starts the local back end on a free loopback port, then the real client window under Xvfb (the X11 video driver,
# the software renderer) pointed at it, twice with one data folder: the first start is signed in as a guest by a
# click on the sign-in screen, the second must reach the main menu by itself. Each saves the window at the menu.
#     desktop_smoke.sh BRIMHOLT BRIMHOLT_BACKEND FIRST_SCREENSHOT SECOND_SCREENSHOT
set -euo pipefail
client=$1 backend=$2 first=$3 second=$4
here=$(cd "$(dirname "$0")" && pwd)
runtime=$(mktemp -d)
backend_pid=""
cleanup() {
  if [[ -n "$backend_pid" ]] && kill -0 "$backend_pid" 2>/dev/null; then
    kill -TERM "$backend_pid" 2>/dev/null || true
    wait "$backend_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT

"$backend" --port 0 --port-file "$runtime/port" --data "$runtime/backend" >"$runtime/backend.log" 2>&1 &
backend_pid=$!
for _ in $(seq 300); do
  [[ -s "$runtime/port" ]] && break
  sleep 0.1
done
url=$(cat "$runtime/port")

# The client's data folder is the test's own. The X11 and GL libraries that SDL loads at run time keep allocations
# to the end that the leak checker cannot name; the client's own code is leak-checked by the headless tests.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
HOME="$runtime/home" XDG_DATA_HOME="$runtime/home/data" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  timeout 180 xvfb-run -a -s "-screen 0 1280x720x24" \
  bash "$here/desktop_session.sh" "$client" "$url" "$first" "$second" "$runtime"
